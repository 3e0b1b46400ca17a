#include "genetics_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "file_access.h"

namespace hatchlex {

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path)
{
    auto file = InputFile::Open(path);
    if (!file)
        return GeneticsCheck::Unreadable;
    return StartsWithGeneticsMagic(*file) ? GeneticsCheck::Genetics : GeneticsCheck::NotGenetics;
}

bool StartsWithGeneticsMagic(InputFile& file)
{
    constexpr std::array<std::byte, 4> kMagic{std::byte{'d'}, std::byte{'n'}, std::byte{'a'}, std::byte{'2'}};
    std::array<std::byte, 4> head{};
    try {
        return file.Read(head) == head.size() && head == kMagic;
    } catch (const std::system_error&) {
        return false;  // a file that cannot be read far enough is not genetics
    }
}

bool HasGeneticsExtension(const std::filesystem::path& path)
{
    const auto name = path.filename().native();
    const auto dot = name.find_last_of('.');
    if (dot == name.npos || name.size() - dot != 4)
        return false;
    constexpr std::string_view kExtension = ".gen";
    return std::equal(kExtension.begin(), kExtension.end(), name.begin() + static_cast<std::ptrdiff_t>(dot),
                      [](char wanted, auto c) { return c < 128 && std::tolower(static_cast<int>(c)) == wanted; });
}

}  // namespace hatchlex
