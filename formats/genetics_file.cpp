#include "formats/genetics_file.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "formats/file_access.h"

namespace hatchlex {
namespace {

std::string_view AsText(const std::array<std::byte, 4>& head, std::size_t count)
{
    return {reinterpret_cast<const char*>(head.data()), count};
}

GeneticsCheck CheckRead(InputFile& file)
{
    std::array<std::byte, 4> head{};
    try {
        return CheckGeneticsBytes(AsText(head, file.Read(head)), file.Size());
    } catch (const std::system_error&) {
        return GeneticsCheck::NotGenetics;  // a file that cannot be read far enough is not genetics
    }
}

GeneticsCheck CheckHeld(const std::filesystem::path& path, std::error_code& why,
                        const std::function<void(GeneticsCheck)>& whileHeld)
{
    auto file = InputFile::Open(path, why);
    const GeneticsCheck check = file ? CheckRead(*file) : GeneticsCheck::Unreadable;
    whileHeld(check);
    return check;
}

}  // namespace

// Most files asked about are genetics and take one open, read, size and
// close; the others are then looked into, to tell a file that is no genetics
// from a name that holds no readable file (a folder, a pipe, a device).
GeneticsCheck IsGeneticsFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return IsGeneticsFile(path, ignored);
}

GeneticsCheck IsGeneticsFile(const std::filesystem::path& path, std::error_code& why)
{
    std::array<std::byte, 4> head{};
    std::uint64_t size = 0;
    if (const auto count = ReadFirstBytes(path.c_str(), head, &size)) {
        const GeneticsCheck check = CheckGeneticsBytes(AsText(head, *count), size);
        if (check != GeneticsCheck::NotGenetics)
            return check;
    }
    return CheckHeld(path, why, [](GeneticsCheck) {});
}

GeneticsCheck CheckGeneticsFileWhileHeld(const std::filesystem::path& path, std::error_code& why,
                                         const std::function<void(GeneticsCheck)>& whileHeld)
{
    return CheckHeld(path, why, whileHeld);
}

}  // namespace hatchlex
