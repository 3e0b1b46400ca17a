#include "formats/unfinished_files.h"

#include <chrono>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hatchlex {
namespace {

// A writer locks its file the moment it has made it; one changed this
// recently may be in that moment still.
constexpr std::chrono::seconds kSettled{10};

bool ChangedRecently(const struct stat& info)
{
    const auto changed = std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
    return std::chrono::system_clock::now() - changed < kSettled;
}

// Whether another holds a lock on the file of either kind: flock's or
// POSIX's (fcntl, lockf), which other programs use to hold a file.
bool HeldByAnother(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return true;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
    // Sees POSIX locks of this process too.
    const int asked = ::fcntl(fd, F_OFD_GETLK, &lock);
#else
    const int asked = ::fcntl(fd, F_GETLK, &lock);
#endif
    return asked != 0 || lock.l_type != F_UNLCK;
}

// Removes name when it is a regular file that no one holds locked, and still
// the file that was looked at when it goes.
void RemoveIfStale(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && !ChangedRecently(held) && !HeldByAnother(fd)
        && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

}  // namespace

void RemoveStaleUnfinishedFiles(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.parent_path();
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (IsUnfinishedName(std::string_view(entry->d_name)))
            RemoveIfStale(::dirfd(entries.get()), entry->d_name);
    }
}

}  // namespace hatchlex
