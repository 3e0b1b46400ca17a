#include "formats/file_access.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hatchlex {
namespace {

[[noreturn]] void ThrowErrno()
{
    throw std::system_error(errno, std::generic_category());
}

// O_NONBLOCK keeps a pipe or device from blocking the open.
int OpenNonBlocking(const std::filesystem::path& path, int flags)
{
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

}  // namespace

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path)
{
    // Checked before opening, so a device is never opened at all.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int fd = OpenNonBlocking(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    return InputFile(fd);
}

InputFile::InputFile(InputFile&& other) noexcept : file_(other.file_)
{
    other.file_ = -1;
}

InputFile::~InputFile()
{
    if (file_ >= 0)
        ::close(file_);
}

std::uint64_t InputFile::Size() const
{
    struct stat info {};
    if (::fstat(file_, &info) != 0)
        ThrowErrno();
    return static_cast<std::uint64_t>(info.st_size);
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

std::optional<OutputFile> OutputFile::Create(const std::filesystem::path& path)
{
    const int fd = OpenNonBlocking(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return std::nullopt;
    // Only a regular file can be an egg; never write into a device.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return OutputFile(fd);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : file_(other.file_), open_(other.open_)
{
    other.open_ = false;
}

OutputFile::~OutputFile()
{
    if (open_)
        ::close(file_);
}

void OutputFile::Write(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(file_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowErrno();
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
}

void OutputFile::Close()
{
    open_ = false;
    if (::close(file_) != 0 && errno != EINTR)
        ThrowErrno();
}

}  // namespace hatchlex
