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

std::error_code NotARegularFile()
{
    static const FileAccessCategory category;
    return {1, category};
}

}  // namespace hatchlex
