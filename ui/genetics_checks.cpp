#include "ui/genetics_checks.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "formats/genetics_file.h"
#include "ui/controls/path_text.h"
#include "ui/messages.h"

namespace hatchlex {

// Where a check hands in its answer. A check may outlive the window (a hung
// network share), so it reaches the window only while the window is there.
struct GeneticsChecks::Mailbox {
    explicit Mailbox(GeneticsChecks* checks) : receiver(checks) {}
    std::mutex mutex;
    GeneticsChecks* receiver;
};

GeneticsChecks::GeneticsChecks(int fieldCount, QObject* parent)
    : QObject(parent),
      mailbox_(std::make_shared<Mailbox>(this)),
      latest_(static_cast<std::size_t>(fieldCount), 0),
      answers_(static_cast<std::size_t>(fieldCount), false)
{
}

GeneticsChecks::~GeneticsChecks()
{
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

void GeneticsChecks::check(int field, const QString& text)
{
    const auto index = static_cast<std::size_t>(field);
    const std::uint64_t request = ++latest_[index];
    if (text == kNoFile) {
        answers_[index] = false;
        return;
    }
    answers_[index].reset();
    std::thread([mailbox = mailbox_, path = toPath(text), field, request] {
        const bool genetics = IsGeneticsFile(path) == GeneticsCheck::Genetics;
        const std::lock_guard lock(mailbox->mutex);
        if (GeneticsChecks* receiver = mailbox->receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver, field, request, genetics] { receiver->receive(field, request, genetics); },
                Qt::QueuedConnection);
    }).detach();
}

bool GeneticsChecks::isPending() const
{
    return std::any_of(answers_.begin(), answers_.end(), [](const auto& answer) { return !answer; });
}

void GeneticsChecks::receive(int field, std::uint64_t request, bool genetics)
{
    const auto index = static_cast<std::size_t>(field);
    if (request != latest_[index])
        return;  // an answer for a text the field no longer holds
    answers_[index] = genetics;
    emit answered();
}

}  // namespace hatchlex
