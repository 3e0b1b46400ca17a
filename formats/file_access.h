#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace hatchlex {

#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// A regular file open for reading. On Windows it is opened without sharing,
// so nothing can change it while it is held.
class InputFile {
public:
    // Empty when the path names no regular file or it cannot be opened.
    // Never waits: folders, pipes and devices are refused before any open.
    static std::optional<InputFile> Open(const std::filesystem::path& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    ~InputFile();

    // Throws std::system_error.
    std::uint64_t Size() const;
    // Fills as much of buffer as the file still holds; returns 0 only at its end.
    // Throws std::system_error when reading fails.
    std::size_t Read(std::span<std::byte> buffer);
    // Moves to the byte at offset; throws std::system_error.
    void Seek(std::uint64_t offset);

private:
    friend class OutputFile;
    explicit InputFile(NativeFile file) : file_(file) {}
    NativeFile file_;
};

// A new file, created exclusively beside the file it will replace and named
// so that a stray one is plainly ours; on Windows held without sharing.
// Unless kept by ReplaceWith, it is deleted when this goes away.
class OutputFile {
public:
    // Empty when the folder does not let us create the file.
    static std::optional<OutputFile> CreateBeside(const std::filesystem::path& target);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // Every call below throws std::system_error on failure.
    void Write(std::span<const std::byte> bytes);
    // Appends up to count bytes from input's position on, in one go; returns
    // how many, 0 only at input's end. The kernel copies where it can.
    std::uint64_t AppendFrom(InputFile& input, std::uint64_t count, std::span<std::byte> buffer);
    // Makes the bytes durable, gives the file target's permissions if target
    // exists, and closes it.
    void Finish(const std::filesystem::path& target);
    // Renames the finished file over target, durably; false when the rename
    // is refused (the file is then deleted as usual).
    bool RenameOver(const std::filesystem::path& target);
    // The same where nothing is at target yet; false when something is, or
    // the rename is refused. Never replaces, not even a file made meanwhile.
    bool RenameNew(const std::filesystem::path& target);

private:
    OutputFile(NativeFile file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    void Close();

    NativeFile file_;
    std::filesystem::path path_;
    bool open_ = true;
    bool kept_ = false;
};

// Where an egg chosen as path is written: through a symbolic link to the file
// it names, so the link stays a link.
std::filesystem::path ReplaceTarget(const std::filesystem::path& path);

// Whether a file may be put at path: nothing is there, or a regular file
// that we could open for writing (on Windows: that no one else holds).
bool MayReplace(const std::filesystem::path& path);

}  // namespace hatchlex
