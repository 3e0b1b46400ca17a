#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "formats/words.h"

namespace hatchlex {

#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// Why a name that is there cannot be used: it is no regular file (a pipe, a
// device, a socket).
std::error_code NotARegularFile();

// The words of the reasons the format layer gives itself, beside the
// system's; in the reserved name's, %1 is kUnfinishedMarker.
inline constexpr Words kNotRegularFileWords = HATCHLEX_WORDS("FileAccess", "It is not a regular file");
inline constexpr Words kReservedNameWords = HATCHLEX_WORDS(
    "FileAccess", "Names ending in \"%1\" and eight letters or digits are kept for files still being written");
// The words of a reason of the format layer's own; none for the system's.
const Words* OwnReasonWords(const std::error_code& reason);

// Whether target's name is one that only unfinished files have, which a
// later write would take for a write cut short; why then says so.
bool IsReservedName(const std::filesystem::path& target, std::error_code& why);

// A regular file open for reading. On Windows it is opened without sharing,
// so nothing can change it while it is held.
class InputFile {
public:
    // Empty when the path names no regular file or it cannot be opened; why
    // then says which. Never waits: folders, pipes and devices are refused.
    static std::optional<InputFile> Open(const std::filesystem::path& path, std::error_code& why);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    ~InputFile();

    // Its size when it was opened.
    std::uint64_t Size() const { return size_; }
    // Fills as much of buffer as the file still holds; returns 0 only at its end.
    // Throws std::system_error when reading fails.
    std::size_t Read(std::span<std::byte> buffer);
    // Moves to the byte at offset; throws std::system_error.
    void Seek(std::uint64_t offset);

private:
    friend class OutputFile;
    explicit InputFile(NativeFile file) : file_(file) {}
    NativeFile file_;
    std::uint64_t size_ = 0;
};

// Reads the first bytes of the file of that name (as the system spells it,
// path::c_str()) into buffer with one open, one read and a close, and returns
// how many were read; nothing when it cannot be opened or read. Fewer than asked for means the file ended there, if it
// is a regular file: that is not asked (on POSIX systems a pipe refuses the read, but a device may give bytes), so a
// caller must read the bytes as a file's only where they are whole and right by themselves, and ask InputFile::Open in
// every other case. Where size is asked for, it is the file's size as the system gives it (a device's may be 0).
std::optional<std::size_t> ReadFirstBytes(const std::filesystem::path::value_type* name, std::span<std::byte> buffer,
                                          std::uint64_t* size = nullptr);

// Memory to copy through, taken only when a copy first needs it: where the
// kernel copies between the files, never.
class CopyBuffer {
public:
    std::span<std::byte> Get();

private:
    std::vector<std::byte> bytes_;
};

// What became of a finished file put at its name.
struct Placement {
    bool placed = false;
    // Why it was not placed; std::errc::file_exists when something is there
    // and the name was not to be replaced.
    std::error_code refused;
    // Placed, but the system would not confirm that the name is durable.
    std::error_code unconfirmed;
};

// A new file, created exclusively beside the file it will replace and named
// so that a stray one is plainly ours; on Windows held without sharing.
// Unless placed, it is deleted when this goes away.
class OutputFile {
public:
    // Empty when the folder does not let us create the file; why says why.
    static std::optional<OutputFile> CreateBeside(const std::filesystem::path& target, std::error_code& why);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // Every call below throws std::system_error on failure.
    void Write(std::span<const std::byte> bytes);
    // Appends up to count bytes from input's position on, in one go; returns
    // how many, 0 only at input's end. The kernel copies where it can, and
    // buffer is used only where it cannot.
    std::uint64_t AppendFrom(InputFile& input, std::uint64_t count, CopyBuffer& buffer);
    // Makes the bytes durable and, where a regular file is at target (never
    // followed through a link), gives the file its permissions and, where the
    // system allows, its owner and group.
    void Finish(const std::filesystem::path& target);

    // Puts the finished file at target, replacing what is there (a symbolic
    // link itself, never what it names), and makes the name durable. Once
    // placed, nothing is thrown: a failing sync is told as unconfirmed.
    Placement RenameOver(const std::filesystem::path& target);
    // The same where nothing is at target yet; refused when something is,
    // even a file made meanwhile.
    Placement RenameNew(const std::filesystem::path& target);

private:
    OutputFile(NativeFile file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    Placement Placed(const std::filesystem::path& target);
#ifdef _WIN32
    bool Release();
#endif

    NativeFile file_;
    std::filesystem::path path_;
    bool open_ = true;
    bool kept_ = false;
};

// Whether anything is at path, a dangling link too, looked at without
// following a link there. When the name cannot be looked up (a loop of links
// on the way, a name too long, a folder that may not be searched), why says
// why and this is false; a folder missing on the way is no such failure.
bool NameIsTaken(const std::filesystem::path& path, std::error_code& why);

// Where an egg chosen as path is written: through a symbolic link, dangling
// or not, to the file it names, so the link stays a link.
std::filesystem::path ReplaceTarget(const std::filesystem::path& path);

// Whether a file may be put at path through ReplaceTarget: nothing is there,
// or a regular file that we could open for writing (on Windows: that no one
// else holds). When not, why says why.
bool MayReplace(const std::filesystem::path& path, std::error_code& why);

// Whether a name of our own may be replaced by RenameOver: nothing is there,
// or a regular file or a symbolic link, which is replaced itself.
bool MayReplaceName(const std::filesystem::path& path, std::error_code& why);

#ifndef _WIN32
// Makes the names in the folder that holds target durable: the folder is
// synced, or where it cannot be opened (one that may be written but not
// read) its file system, through file, which is in it. Returns what the
// system would not confirm.
std::error_code SyncFolderOf(const std::filesystem::path& target, int file);
#endif

// Removes the file or link at path and syncs its folder where it can;
// nothing there is no failure. Returns why it could not.
std::error_code RemoveName(const std::filesystem::path& path);

}  // namespace hatchlex
