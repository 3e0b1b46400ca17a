#include "formats/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/unfinished_files.h"

namespace hatchlex {
namespace {

[[noreturn]] void ThrowErrno(int error = errno)
{
    throw std::system_error(error, std::generic_category());
}

// O_NONBLOCK keeps a pipe or device from blocking the open.
int OpenNonBlocking(const char* name, int flags)
{
    return ::open(name, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// What a file system says of a call it has no such thing for (FAT through
// FUSE: modes, links).
bool IsUnsupported(int error)
{
    return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EPERM;
}

// Why what is at a name, being no regular file, cannot be used.
std::error_code NotRegular(mode_t mode)
{
    return S_ISDIR(mode) ? std::make_error_code(std::errc::is_a_directory) : NotARegularFile();
}

#ifdef O_TMPFILE
// A file with no name in target's folder, where the file system has them:
// a write cut short by a crash or a power cut then leaves nothing behind.
// Negative with errno where it cannot be made; ENOTSUP where there are none.
int CreateUnnamed(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        errno = ENOTSUP;
    return fd;
}
#endif

// Gives the unnamed file open as fd a name; fails where something has it.
bool LinkUnnamed(int fd, const std::filesystem::path& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // Without /proc, the privileged way.
    return errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The folder that holds path, open for a sync; negative where it cannot be opened.
int OpenFolderOf(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.parent_path();
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::error_code SyncFolderOf(const std::filesystem::path& target, int file)
{
    const int fd = OpenFolderOf(target);
    int result = 0;
    if (fd >= 0) {
        result = ::fsync(fd);
        const int error = errno;
        ::close(fd);
        errno = error;
    } else {
#ifdef __linux__
        result = ::syncfs(file);
#else
        (void)file;
        ::sync();
#endif
    }
    // Some file systems cannot sync a folder at all; theirs is not our failure.
    if (result != 0 && errno != EINVAL && errno != EROFS)
        return LastError();
    return {};
}

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path, std::error_code& why)
{
    // The name is looked up once: what is opened is what is checked.
    // O_NONBLOCK keeps a pipe or device from holding the open, and the check
    // turns them away.
    const int fd = OpenNonBlocking(path.c_str(), O_RDONLY);
    if (fd < 0) {
        why = LastError();
        return std::nullopt;
    }
    InputFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = NotRegular(info.st_mode);
        return std::nullopt;
    }
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    return file;
}

std::optional<std::size_t> ReadFirstBytes(const char* name, std::span<std::byte> buffer, std::uint64_t* size)
{
    const int fd = OpenNonBlocking(name, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    if (size) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            return std::nullopt;
        }
        *size = static_cast<std::uint64_t>(info.st_size);
    }
    // pread, as pipes and sockets refuse it: their bytes could not be read again.
    ssize_t got = 0;
    do
        got = ::pread(fd, buffer.data(), buffer.size(), 0);
    while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got < 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

InputFile::InputFile(InputFile&& other) noexcept : file_(other.file_), size_(other.size_)
{
    other.file_ = -1;
}

InputFile::~InputFile()
{
    if (file_ >= 0)
        ::close(file_);
}

std::size_t InputFile::Read(std::span<std::byte> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(file_, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowErrno();
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void InputFile::Seek(std::uint64_t offset)
{
    if (::lseek(file_, static_cast<off_t>(offset), SEEK_SET) < 0)
        ThrowErrno();
}

std::optional<OutputFile> OutputFile::CreateBeside(const std::filesystem::path& target, std::error_code& why)
{
    if (IsReservedName(target, why))
        return std::nullopt;
    RemoveStaleUnfinishedFiles(target);
#ifdef O_TMPFILE
    if (const int fd = CreateUnnamed(target); fd >= 0) {
        ::flock(fd, LOCK_EX);  // held under the name it takes for a moment before its own
        return OutputFile(fd, {});
    }
    if (errno != ENOTSUP) {
        why = LastError();
        return std::nullopt;
    }
#endif
    int fd = -1;
    const auto create = [&fd](const std::filesystem::path& path, std::error_code& failed) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0)
            failed = LastError();
        return fd >= 0;
    };
    auto path = MakeUnfinished(target, create, why);
    if (!path)
        return std::nullopt;
    // The file stays locked while it is written: a later write removes it only once no one holds it.
    ::flock(fd, LOCK_EX);
    return OutputFile(fd, std::move(*path));
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(other.file_), path_(std::move(other.path_)), open_(other.open_), kept_(other.kept_)
{
    other.open_ = false;
    other.kept_ = true;
}

OutputFile::~OutputFile()
{
    if (open_)
        ::close(file_);
    if (!kept_ && !path_.empty())
        ::unlink(path_.c_str());
}

void OutputFile::Write(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(file_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowErrno();
        if (put == 0)
            ThrowErrno(EIO);  // no progress and no reason: never spin on it
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
}

std::uint64_t OutputFile::AppendFrom(InputFile& input, std::uint64_t count, CopyBuffer& buffer)
{
#ifdef __linux__
    for (;;) {
        const ssize_t copied = ::copy_file_range(input.file_, nullptr, file_, nullptr, count, 0);
        if (copied >= 0)
            return static_cast<std::uint64_t>(copied);
        if (errno == EINTR)
            continue;
        // Where the kernel cannot copy between these two files, copy through memory.
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EBADF)
            ThrowErrno();
        break;
    }
#endif
    const std::span<std::byte> memory = buffer.Get();
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, memory.size()));
    const std::size_t got = input.Read(memory.first(want));
    Write(memory.first(got));
    return got;
}

void OutputFile::Finish(const std::filesystem::path& target)
{
    if (::fsync(file_) != 0)
        ThrowErrno();
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    // As install and rsync do: the owner only where we may give it, then
    // the permissions, which a change of owner may have cleared.
    if (::fchown(file_, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(file_, static_cast<uid_t>(-1), old.st_gid);  // the group too may be out of reach
    // A file system without modes (FAT) has none to give.
    if (::fchmod(file_, old.st_mode & 07777) != 0 && !IsUnsupported(errno))
        ThrowErrno();
}

// The file is kept open until now, so the folder can be synced through it.
Placement OutputFile::Placed(const std::filesystem::path& target)
{
    kept_ = true;
    Placement placement{true};
    placement.unconfirmed = SyncFolderOf(target, file_);
    open_ = false;
    ::close(file_);
    return placement;
}

Placement OutputFile::RenameOver(const std::filesystem::path& target)
{
    // An unnamed file cannot be linked over a name: it takes one of its own first.
    if (path_.empty()) {
        const auto link = [this](const std::filesystem::path& name, std::error_code& failed) {
            if (LinkUnnamed(file_, name))
                return true;
            failed = LastError();
            return false;
        };
        std::error_code why;
        auto name = MakeUnfinished(target, link, why);
        if (!name)
            return {false, why};
        path_ = std::move(*name);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0)
        return {false, LastError()};
    return Placed(target);
}

Placement OutputFile::RenameNew(const std::filesystem::path& target)
{
    if (path_.empty()) {
        if (!LinkUnnamed(file_, target))
            return {false, LastError()};
        return Placed(target);
    }
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return Placed(target);
    if (errno != EINVAL && errno != ENOSYS)
        return {false, LastError()};
#endif
    // Where the file system cannot rename without replacing, a new link
    // refuses an existing name just as well.
    if (::link(path_.c_str(), target.c_str()) == 0) {
        ::unlink(path_.c_str());
        return Placed(target);
    }
    if (!IsUnsupported(errno))
        return {false, LastError()};
    // Neither (FAT): a look and a rename, under the folder's lock, which
    // every write of ours placed there this way takes.
    const int folder = OpenFolderOf(target);
    if (folder < 0 || ::flock(folder, LOCK_EX) != 0) {
        const std::error_code why = LastError();
        if (folder >= 0)
            ::close(folder);
        return {false, why};
    }
    struct stat there {};
    const bool taken = ::lstat(target.c_str(), &there) == 0;
    const bool renamed = !taken && ::rename(path_.c_str(), target.c_str()) == 0;
    const std::error_code why = taken ? std::make_error_code(std::errc::file_exists) : LastError();
    ::close(folder);
    return renamed ? Placed(target) : Placement{false, why};
}

bool NameIsTaken(const std::filesystem::path& path, std::error_code& why)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    if (errno != ENOENT && errno != ENOTDIR)
        why = LastError();
    return false;
}

std::filesystem::path ReplaceTarget(const std::filesystem::path& path)
{
    // As the system follows links, up to its own limit; a loop then stays a
    // link, which MayReplace refuses.
    std::filesystem::path target = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            break;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

bool MayReplace(const std::filesystem::path& path, std::error_code& why)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        why = LastError();
        return errno == ENOENT;
    }
    if (!S_ISREG(info.st_mode)) {
        why = NotRegular(info.st_mode);
        return false;
    }
    const int fd = OpenNonBlocking(path.c_str(), O_WRONLY);
    if (fd < 0) {
        why = LastError();
        return false;
    }
    ::close(fd);
    return true;
}

bool MayReplaceName(const std::filesystem::path& path, std::error_code& why)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        why = LastError();
        return errno == ENOENT;
    }
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
        return true;
    why = NotRegular(info.st_mode);
    return false;
}

std::error_code RemoveName(const std::filesystem::path& path)
{
    if (::unlink(path.c_str()) != 0)
        return errno == ENOENT ? std::error_code() : LastError();
    const int folder = OpenFolderOf(path);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace hatchlex
