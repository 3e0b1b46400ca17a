#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include <QObject>

namespace hatchlex {

// Runs work on threads of their own and hands what each returns to a
// receiver on the UI thread, for as long as the receiver is there: work on a
// hung file system may outlive the window that asked for it.
class Courier {
public:
    explicit Courier(QObject* receiver) : mailbox_(std::make_shared<Mailbox>(receiver)) {}
    ~Courier()
    {
        const std::lock_guard lock(mailbox_->mutex);
        mailbox_->receiver = nullptr;
    }
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    // deliver(work()) runs on the receiver's thread, unless it is gone by then.
    template <typename Work, typename Deliver>
    void offThread(Work work, Deliver deliver)
    {
        std::thread([mailbox = mailbox_, work = std::move(work), deliver = std::move(deliver)]() mutable {
            auto result = work();
            const std::lock_guard lock(mailbox->mutex);
            if (mailbox->receiver)
                QMetaObject::invokeMethod(
                    mailbox->receiver,
                    [deliver = std::move(deliver), result = std::move(result)]() mutable {
                        deliver(std::move(result));
                    },
                    Qt::QueuedConnection);
        }).detach();
    }

private:
    struct Mailbox {
        explicit Mailbox(QObject* to) : receiver(to) {}
        std::mutex mutex;
        QObject* receiver;
    };
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace hatchlex
