#include "formats/genetics_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "formats/egg_layout.h"
#include "formats/file_access.h"
#include "formats/file_extension.h"

namespace hatchlex {
namespace {

bool IsGeneticsHead(const std::array<std::byte, 4>& head)
{
    return StartsAsGenetics(std::string_view(reinterpret_cast<const char*>(head.data()), head.size()));
}

bool StartsWithGeneticsMagic(InputFile& file)
{
    std::array<std::byte, 4> head{};
    try {
        return file.Read(head) == head.size() && IsGeneticsHead(head);
    } catch (const std::system_error&) {
        return false;  // a file that cannot be read far enough is not genetics
    }
}

// Genetics, told from the first bytes alone; false leaves the answer open.
bool LooksLikeGenetics(const std::filesystem::path& path)
{
    std::array<std::byte, 4> head{};
    return ReadFirstBytes(path.c_str(), head) == head.size() && IsGeneticsHead(head);
}

GeneticsCheck CheckHeld(const std::filesystem::path& path, std::error_code& why,
                        const std::function<void(GeneticsCheck)>& whileHeld, std::uint64_t* size = nullptr)
{
    auto file = InputFile::Open(path, why);
    const GeneticsCheck check = !file                            ? GeneticsCheck::Unreadable
                                : StartsWithGeneticsMagic(*file) ? GeneticsCheck::Genetics
                                                                 : GeneticsCheck::NotGenetics;
    if (size)
        *size = file ? file->Size() : 0;
    whileHeld(check);
    return check;
}

}  // namespace

// Most files asked about are genetics and take one open, read and close;
// the others are then looked into, to tell a file that is no genetics from a
// name that holds no readable file (a folder, a pipe, a device).
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return IsGeneticsFile(path, ignored);
}

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::error_code& why)
{
    if (LooksLikeGenetics(path))
        return GeneticsCheck::Genetics;
    return CheckHeld(path, why, [](GeneticsCheck) {});
}

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::uint64_t& size)
{
    std::error_code ignored;
    return CheckHeld(
        path, ignored, [](GeneticsCheck) {}, &size);
}

GeneticsCheck CheckGeneticsFileWhileHeld(const std::filesystem::path& path, std::error_code& why,
                                         const std::function<void(GeneticsCheck)>& whileHeld)
{
    return CheckHeld(path, why, whileHeld);
}

bool HasGeneticsExtension(const std::filesystem::path& path)
{
    return HasExtension(path, kGeneticsExtension);
}

}  // namespace hatchlex
