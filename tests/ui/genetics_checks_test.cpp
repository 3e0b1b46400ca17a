// One file is checked by one check at a time: on Windows a check holds its
// file unshared, so a second check of it at once finds it unreadable, and
// the field it is for would stay refused.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include <QTest>

#include "ui/genetics_checks.h"

namespace hatchlex {
namespace {

// A test of files as Windows' unshared opens make it: a file another check
// holds is unreadable. The first check of slow.gen holds it until released.
class HeldFiles {
public:
    GeneticsCheck check(const std::filesystem::path& path)
    {
        std::unique_lock lock(mutex_);
        if (held_.contains(path)) {
            ++overlaps_;
            return GeneticsCheck::Unreadable;
        }
        held_.insert(path);
        if (path == "slow.gen" && !slowSeen_) {
            slowSeen_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        }
        held_.erase(path);
        return GeneticsCheck::Genetics;
    }
    void waitForSlow()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return slowSeen_; });
    }
    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int overlaps()
    {
        const std::lock_guard lock(mutex_);
        return overlaps_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::filesystem::path> held_;
    bool slowSeen_ = false;
    bool released_ = false;
    int overlaps_ = 0;
};

}  // namespace

class GeneticsChecksTest : public QObject {
    Q_OBJECT

private slots:
    // A field that names a file again while an older check of it is under
    // way, and the other field naming the same file, wait for it and then
    // get the file's answer.
    void aFileIsCheckedByOneCheckAtATime()
    {
        // Shared with the checks' threads, which may outlive the test; released
        // however the test ends, so that none waits for ever.
        const auto held = std::make_shared<HeldFiles>();
        HeldFiles& files = *held;
        const std::unique_ptr<HeldFiles, void (*)(HeldFiles*)> releasedAtTheEnd(held.get(),
                                                                                [](HeldFiles* it) { it->release(); });
        GeneticsChecks checks(2, nullptr, [held](const std::filesystem::path& path) { return held->check(path); });
        using Answer = GeneticsChecks::Answer;
        checks.check(0, QStringLiteral("slow.gen"));
        files.waitForSlow();
        // Another file meanwhile is not held up.
        checks.check(0, QStringLiteral("other.gen"));
        QTRY_COMPARE(checks.answer(0), Answer::Genetics);
        checks.check(0, QStringLiteral("slow.gen"));
        checks.check(1, QStringLiteral("slow.gen"));
        QTest::qWait(50);
        QVERIFY(checks.isPending());
        files.release();
        QTRY_COMPARE(checks.answer(0), Answer::Genetics);
        QTRY_COMPARE(checks.answer(1), Answer::Genetics);
        QCOMPARE(files.overlaps(), 0);
    }
};

}  // namespace hatchlex

QTEST_MAIN(hatchlex::GeneticsChecksTest)
#include "genetics_checks_test.moc"
