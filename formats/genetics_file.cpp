#include "formats/genetics_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "formats/file_access.h"

namespace hatchlex {
namespace {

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

GeneticsCheck CheckHeld(const std::filesystem::path& path, std::error_code& why,
                        const std::function<void(GeneticsCheck)>& whileHeld, std::uint64_t* size = nullptr)
{
    auto file = InputFile::Open(path, why);
    const GeneticsCheck check = !file                           ? GeneticsCheck::Unreadable
        : StartsWithGeneticsMagic(*file) ? GeneticsCheck::Genetics
                                         : GeneticsCheck::NotGenetics;
    if (size)
        *size = file ? file->Size() : 0;
    whileHeld(check);
    return check;
}

}  // namespace

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return CheckHeld(path, ignored, [](GeneticsCheck) {});
}

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::error_code& why)
{
    return CheckHeld(path, why, [](GeneticsCheck) {});
}

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::uint64_t& size)
{
    std::error_code ignored;
    return CheckHeld(path, ignored, [](GeneticsCheck) {}, &size);
}

GeneticsCheck CheckGeneticsFileWhileHeld(const std::filesystem::path& path,
                                         const std::function<void(GeneticsCheck)>& whileHeld)
{
    std::error_code ignored;
    return CheckHeld(path, ignored, whileHeld);
}

bool HasGeneticsExtension(const std::filesystem::path& path)
{
    const auto name = path.filename().native();
    const auto dot = name.find_last_of('.');
    if (dot == name.npos || name.size() - dot != 4)
        return false;
    constexpr std::string_view kExtension = ".gen";
    // Only ASCII letters fold; the locale has no say, and bytes above 0x7F never match.
    const auto sameLetter = [](char wanted, auto c) {
        const auto code = static_cast<std::make_unsigned_t<decltype(c)>>(c);
        const auto lower = code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
        return lower == static_cast<unsigned char>(wanted);
    };
    return std::equal(kExtension.begin(), kExtension.end(), name.begin() + static_cast<std::ptrdiff_t>(dot),
                      sameLetter);
}

}  // namespace hatchlex
