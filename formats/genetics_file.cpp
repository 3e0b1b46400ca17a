#include "formats/genetics_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "formats/file_access.h"
#include "formats/file_extension.h"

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
    return HasExtension(path, ".gen");
}

}  // namespace hatchlex
