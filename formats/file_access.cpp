#include "formats/file_access.h"

#include <string>

namespace hatchlex {
namespace {

class FileAccessCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "hatchlex file access"; }
    std::string message(int) const override { return "It is not a regular file"; }
};

}  // namespace

std::span<std::byte> CopyBuffer::Get()
{
    if (bytes_.empty())
        bytes_.resize(1 << 20);
    return bytes_;
}

std::error_code NotARegularFile()
{
    static const FileAccessCategory category;
    return {1, category};
}

}  // namespace hatchlex
