/*
 * Gives the format layer its own error codes, for irregular files and reserved names, with their
 * words, and lends copies a buffer made on first use.
 */
#include "formats/file_access.h"

#include <string>

#include "formats/unfinished_files.h"

namespace hatchlex {
namespace {

// The values start at 1 because an error_code of 0 counts as no error.
constexpr int kNotRegular = 1;
constexpr int kReservedName = 2;

class FileAccessCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "hatchlex file access"; }
    // In English, for what prints a reason without Qt.
    std::string message(int value) const override
    {
        if (value != kReservedName)
            return kNotRegularFileWords.english;
        std::string text = kReservedNameWords.english;
        return text.replace(text.find("%1"), 2, kUnfinishedMarker);
    }
};

const FileAccessCategory& Category()
{
    // Error categories compare by address, so every code must share this one object.
    static const FileAccessCategory category;
    return category;
}

}  // namespace

std::span<std::byte> CopyBuffer::Get()
{
    // 1 MiB, allocated once and handed out again on later calls.
    if (bytes_.empty())
        bytes_.resize(1 << 20);
    return bytes_;
}

std::error_code NotARegularFile()
{
    return {kNotRegular, Category()};
}

const Words* OwnReasonWords(const std::error_code& reason)
{
    if (reason.category() != Category())
        return nullptr;
    return reason.value() == kReservedName ? &kReservedNameWords : &kNotRegularFileWords;
}

bool IsReservedName(const std::filesystem::path& target, std::error_code& why)
{
    // Copied, because filename() returns a temporary that native() only refers into.
    const auto name = target.filename().native();
    if (!IsUnfinishedName(std::basic_string_view<std::filesystem::path::value_type>(name)))
        return false;
    why = {kReservedName, Category()};
    return true;
}

}  // namespace hatchlex
