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

    std::uint64_t Size() const;
    // Fills as much of buffer as the file still holds; returns 0 only at its end.
    // Throws std::system_error when reading fails.
    std::size_t Read(std::span<std::byte> buffer);

private:
    explicit InputFile(NativeFile file) : file_(file) {}
    NativeFile file_;
};

// A regular file created (or truncated) for writing; on Windows without sharing.
class OutputFile {
public:
    static std::optional<OutputFile> Create(const std::filesystem::path& path);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // Writes every byte or throws std::system_error.
    void Write(std::span<const std::byte> bytes);
    // Throws std::system_error when the system reports a failure on closing.
    void Close();

private:
    explicit OutputFile(NativeFile file) : file_(file) {}
    NativeFile file_;
    bool open_ = true;
};

}  // namespace hatchlex
