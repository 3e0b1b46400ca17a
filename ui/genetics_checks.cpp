/*
 * Tracks one answer per field while the tests run off the thread. check() numbers each request and
 * either starts a test or leaves the field waiting for one of the same file; receive() ends a
 * test, starts the next waiter and stores the answer if it is still wanted. The worker gets copies
 * of the test and the path, so it touches none of the shared vectors.
 */
#include "ui/genetics_checks.h"

#include <algorithm>
#include <utility>

#include "formats/genetics_file.h"
#include "ui/files/path_text.h"
#include "ui/messages.h"

namespace hatchlex {
namespace {

GeneticsChecks::Answer answerOf(GeneticsCheck check)
{
    switch (check) {
        case GeneticsCheck::Genetics: return GeneticsChecks::Answer::Genetics;
        case GeneticsCheck::TooLarge: return GeneticsChecks::Answer::TooLargeForEgg;
        case GeneticsCheck::NotGenetics: return GeneticsChecks::Answer::NotGenetics;
        case GeneticsCheck::Unreadable: break;
    }
    return GeneticsChecks::Answer::Unreadable;
}

}  // namespace

// Fields are numbered from 0 to fieldCount - 1, and no index is checked later. An empty test is
// replaced by IsGeneticsFile.
GeneticsChecks::GeneticsChecks(int fieldCount, QObject* parent, Check test)
    : QObject(parent),
      test_(test ? std::move(test) : [](const std::filesystem::path& path) { return IsGeneticsFile(path); }),
      courier_(this),
      latest_(static_cast<std::size_t>(fieldCount), 0),
      answers_(static_cast<std::size_t>(fieldCount), Answer::NoFile),
      waiting_(static_cast<std::size_t>(fieldCount))
{
}

GeneticsChecks::~GeneticsChecks() = default;

void GeneticsChecks::check(int field, const QString& text)
{
    const auto index = static_cast<std::size_t>(field);
    // Raised even for a text that names no file: if request 1 is still running, latest_ becomes 2
    // and receive() drops the late answer.
    ++latest_[index];
    waiting_[index].reset();
    if (text == noFileText()) {
        answers_[index] = Answer::NoFile;
        return;
    }
    answers_[index] = Answer::Pending;
    const std::filesystem::path path = toPath(text);
    if (checking_.contains(path))
        waiting_[index] = path;
    else
        start(field, path);
}

void GeneticsChecks::start(int field, const std::filesystem::path& path)
{
    checking_.insert(path);
    courier_.offThread([test = test_, path] { return answerOf(test(path)); },
                       [this, field, request = latest_[static_cast<std::size_t>(field)], path](Answer answer) {
                           receive(field, request, path, answer);
                       });
}

bool GeneticsChecks::isPending() const
{
    return std::any_of(answers_.begin(), answers_.end(), [](Answer answer) { return answer == Answer::Pending; });
}

void GeneticsChecks::receive(int field, std::uint64_t request, const std::filesystem::path& path, Answer answer)
{
    // Must come before start() below, which inserts the same path again for the next waiter.
    checking_.erase(path);
    // The next field waiting for this file has it checked now; any others wait on.
    for (std::size_t waiter = 0; waiter < waiting_.size(); ++waiter) {
        if (waiting_[waiter] == path) {
            waiting_[waiter].reset();
            start(static_cast<int>(waiter), path);
            break;
        }
    }
    const auto index = static_cast<std::size_t>(field);
    // Tested only after the waiters are served, since an outdated answer also ends the check they
    // wait for.
    if (request != latest_[index])
        return;  // an answer for a text the field no longer holds
    answers_[index] = answer;
    emit answered();
}

}  // namespace hatchlex
