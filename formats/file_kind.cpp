/*
 * Tells eggs from genetics files by their first four bytes, whatever the file's extension, and
 * keeps files that cannot be opened or read apart as unusable.
 */
#include "formats/file_kind.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "formats/egg_layout.h"
#include "formats/file_access.h"

namespace hatchlex {

FileKind IdentifyFile(const std::filesystem::path& path, std::error_code& why)
{
    auto file = InputFile::Open(path, why);
    if (!file)
        return FileKind::Unusable;
    std::array<char, 4> head{};
    try {
        // Read fills the buffer unless the file ends, so a short count means under four bytes: a
        // readable file of another kind, with why untouched.
        if (file->Read(std::as_writable_bytes(std::span(head))) < head.size())
            return FileKind::Other;
    } catch (const std::system_error& error) {
        why = error.code();
        return FileKind::Unusable;
    }
    const std::string_view start(head.data(), head.size());
    return start == kEggMagic ? FileKind::Egg : StartsAsGenetics(start) ? FileKind::Genetics : FileKind::Other;
}

}  // namespace hatchlex
