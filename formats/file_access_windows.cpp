#include "formats/file_access.h"

#include <algorithm>
#include <system_error>

#include <windows.h>

namespace hatchlex {
namespace {

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
}

// Share mode 0: nothing else may open the file while we hold it, and
// opening fails while another program holds it.
std::optional<HANDLE> OpenDiskFile(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (disposition == OPEN_EXISTING
        && (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)))
        return std::nullopt;
    HANDLE file = ::CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    return file;
}

}  // namespace

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path)
{
    const auto file = OpenDiskFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    return InputFile(*file);
}

InputFile::InputFile(InputFile&& other) noexcept : file_(other.file_)
{
    other.file_ = INVALID_HANDLE_VALUE;
}

InputFile::~InputFile()
{
    if (file_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(file_);
}

std::uint64_t InputFile::Size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file_, &size))
        ThrowLastError();
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t InputFile::Read(std::span<std::byte> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - done, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file_, buffer.data() + done, want, &got, nullptr))
            ThrowLastError();
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

std::optional<OutputFile> OutputFile::Create(const std::filesystem::path& path)
{
    const auto file = OpenDiskFile(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file)
        return std::nullopt;
    return OutputFile(*file);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : file_(other.file_), open_(other.open_)
{
    other.open_ = false;
}

OutputFile::~OutputFile()
{
    if (open_)
        ::CloseHandle(file_);
}

void OutputFile::Write(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD put = 0;
        if (!::WriteFile(file_, bytes.data(), want, &put, nullptr))
            ThrowLastError();
        bytes = bytes.subspan(put);
    }
}

void OutputFile::Close()
{
    open_ = false;
    if (!::CloseHandle(file_))
        ThrowLastError();
}

}  // namespace hatchlex
