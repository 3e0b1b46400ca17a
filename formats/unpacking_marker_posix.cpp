#include "formats/unpacking_marker.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hatchlex {
namespace {

// A marker taken between another's making and locking, or removed between
// being opened and locked, is looked for again; this many times at most.
constexpr int kAttempts = 100;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

UnpackingMarker::UnpackingMarker(std::filesystem::path path, bool takeLeft) : path_(std::move(path))
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool made = true;
        int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno == EEXIST) {
            made = false;
            // A link at the name is not followed: it is in the way.
            fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd < 0 && errno == ENOENT)
                continue;
            if (fd < 0 && errno == ELOOP) {
                state_ = State::InTheWay;
                reason_ = NotARegularFile();
                return;
            }
        }
        if (fd < 0) {
            reason_ = LastError();
            return;
        }
        file_ = fd;
        open_ = true;
        struct stat held {};
        if (::fstat(fd, &held) != 0) {
            reason_ = LastError();
            LetGo();
            return;
        }
        if (!S_ISREG(held.st_mode)) {
            state_ = State::InTheWay;
            reason_ = S_ISDIR(held.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotARegularFile();
            LetGo();
            return;
        }
        // Locked the moment it is made, a marker may yet be locked first by
        // another that takes it for a crash's: made here, it is waited for.
        // Where the file system has no locks, a marker found is a crash's.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            if (!made) {
                state_ = State::HeldByAnother;
                LetGo();
                return;
            }
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
        // Only a holder removes a marker: the one held is still at the name,
        // or it went meanwhile and the name is looked at again.
        struct stat named {};
        if (::lstat(path_.c_str(), &named) != 0 || !SameFile(named, held)) {
            LetGo();
            continue;
        }
        if (!made && !takeLeft) {
            state_ = State::Left;
            LetGo();
            return;
        }
        // Durable before any file takes its name; a sync the system would not
        // confirm leaves the marker as good as it can be.
        if (made && ::fsync(fd) == 0)
            (void)SyncFolderOf(path_, fd);
        state_ = made ? State::Made : State::TakenOver;
        return;
    }
    state_ = State::HeldByAnother;
}

void UnpackingMarker::LetGo()
{
    if (open_)
        ::close(file_);
    open_ = false;
}

std::error_code UnpackingMarker::Remove()
{
    struct stat held {};
    struct stat named {};
    std::error_code why;
    // Never another's: a name that no longer holds this marker is left alone.
    if (open_ && ::fstat(file_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(held, named))
        why = RemoveName(path_);
    LetGo();
    return why;
}

}  // namespace hatchlex
