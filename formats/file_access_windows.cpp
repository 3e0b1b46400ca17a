/*
 * Reads files and writes new ones through Win32 handles opened without sharing. An output starts
 * in CreateBeside under an unfinished name, is filled by Write or AppendFrom, flushed by Finish,
 * then moved to its target by RenameOver or RenameNew. Both close the handle first, so nothing can
 * be written after them. Until Placed sets kept_, the destructor deletes the unfinished file.
 * Opening and placing report failure through an error code, while reading, seeking, writing and
 * flushing throw std::system_error.
 */
#include "formats/file_access.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <windows.h>

#include "formats/unfinished_files.h"

namespace hatchlex {
namespace {

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
}

std::error_code LastError()
{
    const DWORD error = ::GetLastError();
    // Creating a new file and moving one report a taken name with different codes; both become
    // file_exists, so callers can test for one portable error.
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(error), std::system_category()};
}

// Share mode 0: nothing else may open the file while we hold it, and
// opening fails while another program holds it.
std::optional<HANDLE> OpenDiskFile(const std::filesystem::path& path, DWORD access, DWORD disposition,
                                   std::error_code& why)
{
    // Opening a folder this way would fail with a mere access error, so attributes are asked first
    // to name the real reason. A new file has none to ask.
    if (disposition == OPEN_EXISTING) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            why = LastError();
            return std::nullopt;
        }
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            why = std::make_error_code(std::errc::is_a_directory);
            return std::nullopt;
        }
    }
    HANDLE file = ::CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = LastError();
        return std::nullopt;
    }
    // Device names such as NUL open successfully but are not disk files.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        why = NotARegularFile();
        return std::nullopt;
    }
    return file;
}

}  // namespace

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path, std::error_code& why)
{
    const auto file = OpenDiskFile(path, GENERIC_READ, OPEN_EXISTING, why);
    if (!file)
        return std::nullopt;
    // From here input owns the handle, so the early return below closes it too.
    InputFile input(*file);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(*file, &size)) {
        why = LastError();
        return std::nullopt;
    }
    input.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return input;
}

std::optional<std::size_t> ReadFirstBytes(const wchar_t* name, std::span<std::byte> buffer, std::uint64_t* size)
{
    // Opening a disk file already tells what it is here, and its size.
    std::error_code ignored;
    auto file = InputFile::Open(name, ignored);
    if (!file)
        return std::nullopt;
    if (size)
        *size = file->Size();
    // Read throws on failure, but this function reports it as an empty result.
    try {
        return file->Read(buffer);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

InputFile::InputFile(InputFile&& other) noexcept : file_(other.file_), size_(other.size_)
{
    other.file_ = INVALID_HANDLE_VALUE;
}

InputFile::~InputFile()
{
    if (file_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(file_);
}

std::size_t InputFile::Read(std::span<std::byte> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        // ReadFile counts in 32 bits: a remainder of exactly 4 GiB would be cast to 0 and look
        // like the end of the file. Capped at 1 GiB, it takes four full reads instead.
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

void InputFile::Seek(std::uint64_t offset)
{
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(file_, position, nullptr, FILE_BEGIN))
        ThrowLastError();
}

std::optional<OutputFile> OutputFile::CreateBeside(const std::filesystem::path& target, std::error_code& why)
{
    if (IsReservedName(target, why))
        return std::nullopt;
    RemoveStaleUnfinishedFiles(target);
    HANDLE file = INVALID_HANDLE_VALUE;
    // MakeUnfinished hands back only the path, so the open handle comes out through the captured
    // variable.
    const auto create = [&file](const std::filesystem::path& path, std::error_code& failed) {
        const auto created = OpenDiskFile(path, GENERIC_WRITE, CREATE_NEW, failed);
        file = created.value_or(INVALID_HANDLE_VALUE);
        return created.has_value();
    };
    auto path = MakeUnfinished(target, create, why);
    if (!path)
        return std::nullopt;
    return OutputFile(file, std::move(*path));
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(other.file_), path_(std::move(other.path_)), open_(other.open_), kept_(other.kept_)
{
    // Both flags change, so the moved-from object neither closes the handle nor deletes the file.
    other.open_ = false;
    other.kept_ = true;
}

OutputFile::~OutputFile()
{
    if (open_)
        ::CloseHandle(file_);
    // This must follow the close: a file held without sharing cannot be deleted. It also removes
    // the file when a rename has failed.
    if (!kept_)
        ::DeleteFileW(path_.c_str());
}

void OutputFile::Write(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD put = 0;
        if (!::WriteFile(file_, bytes.data(), want, &put, nullptr))
            ThrowLastError();
        // Without this, a write that succeeds but takes nothing would loop forever.
        if (put == 0)
            throw std::system_error(ERROR_WRITE_FAULT, std::system_category());
        bytes = bytes.subspan(put);
    }
}

std::uint64_t OutputFile::AppendFrom(InputFile& input, std::uint64_t count, CopyBuffer& buffer)
{
    const std::span<std::byte> memory = buffer.Get();
    // May append less than count, as one call moves at most one buffer; 0 for a nonzero count
    // means the input has ended.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, memory.size()));
    const std::size_t got = input.Read(memory.first(want));
    Write(memory.first(got));
    return got;
}

void OutputFile::Finish(const std::filesystem::path&)
{
    // The contents must reach the disk before the rename gives them the target's name.
    if (!::FlushFileBuffers(file_))
        ThrowLastError();
}

// Write-through renames are durable when they return.
Placement OutputFile::Placed(const std::filesystem::path&)
{
    kept_ = true;
    return {true};
}

// The file is held until now, so nothing can take it meanwhile; a file held
// without sharing cannot be renamed.
bool OutputFile::Release()
{
    open_ = false;
    return ::CloseHandle(file_);
}

Placement OutputFile::RenameOver(const std::filesystem::path& target)
{
    if (!Release() || !::MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {false, LastError()};
    return Placed(target);
}

Placement OutputFile::RenameNew(const std::filesystem::path& target)
{
    // Without the replace flag an existing target makes the move fail, which LastError turns into
    // file_exists.
    if (!Release() || !::MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return {false, LastError()};
    return Placed(target);
}

bool NameIsTaken(const std::filesystem::path& path, std::error_code& why)
{
    // A link's own attributes: the name is not followed.
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    // A missing file or folder means the name is free and leaves why alone; after any other error,
    // false comes with why set.
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        why = LastError();
    return false;
}

std::filesystem::path ReplaceTarget(const std::filesystem::path& path)
{
    return path;
}

bool MayReplace(const std::filesystem::path& path, std::error_code& why)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        why = LastError();
        // A missing file may be replaced, though why is set even then: the result decides, not
        // why.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    // A trial open for writing, which leaves the contents as they are, fails if the file is
    // read-only or open elsewhere.
    const auto file = OpenDiskFile(path, GENERIC_WRITE, OPEN_EXISTING, why);
    if (!file)
        return false;
    ::CloseHandle(*file);
    return true;
}

bool MayReplaceName(const std::filesystem::path& path, std::error_code& why)
{
    return MayReplace(path, why);
}

std::error_code RemoveName(const std::filesystem::path& path)
{
    // A file already gone counts as removed.
    if (::DeleteFileW(path.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND)
        return {};
    return LastError();
}

}  // namespace hatchlex
