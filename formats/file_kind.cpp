/*
 * Tells a file's kind from its first four bytes, read through InputFile; a failed open or read
 * gives Unusable and sets why.
 */
#include "formats/file_kind.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "formats/file_access.h"

namespace hatchlex {

FileKind IdentifyFile(const std::filesystem::path& path, std::error_code& why)
{
    auto file = InputFile::Open(path, why);
    if (!file)
        return FileKind::Unusable;
    std::array<char, 4> head{};
    try {
        // A shorter file yields a smaller count, so unread zeros are not judged.
        const std::size_t count = file->Read(std::as_writable_bytes(std::span(head)));
        return KindOfFirstBytes(std::string_view(head.data(), count));
    } catch (const std::system_error& error) {
        why = error.code();
        return FileKind::Unusable;
    }
}

}  // namespace hatchlex
