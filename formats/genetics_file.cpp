#include "genetics_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <system_error>

#include "file_access.h"

namespace hatchlex {

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path)
{
    auto file = InputFile::Open(path);
    if (!file)
        return GeneticsCheck::Unreadable;
    constexpr std::array<std::byte, 4> kMagic{std::byte{'d'}, std::byte{'n'}, std::byte{'a'}, std::byte{'2'}};
    std::array<std::byte, 4> head{};
    try {
        if (file->Read(head) == head.size() && head == kMagic)
            return GeneticsCheck::Genetics;
    } catch (const std::system_error&) {
        // A file that cannot be read far enough is simply not genetics.
    }
    return GeneticsCheck::NotGenetics;
}

}  // namespace hatchlex
