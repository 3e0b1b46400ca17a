#include "formats/unfinished_files.h"

#include <random>
#include <string>

namespace hatchlex {

std::filesystem::path UnfinishedName(const std::filesystem::path& target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string tail(kUnfinishedMarker);
    for (std::size_t i = 0; i < kUnfinishedSuffixLength; ++i)
        tail += kLetters[random() % (sizeof kLetters - 1)];
    std::filesystem::path path = target;
    path += tail;
    return path;
}

}  // namespace hatchlex
