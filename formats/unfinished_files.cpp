#include "formats/unfinished_files.h"

#include <random>
#include <string>

namespace hatchlex {

namespace {

// The longest name a folder takes on the usual file systems: bytes on POSIX
// systems, UTF-16 units on Windows.
constexpr std::size_t kLongestName = 255;

// Shortened to length without cutting a character in two.
template <typename Char>
void CutAt(std::basic_string<Char>& name, std::size_t length)
{
    if (name.size() <= length)
        return;
    const auto continues = [](Char c) {
        if constexpr (sizeof(Char) == 1)
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        else
            return c >= 0xDC00 && c <= 0xDFFF;
    };
    while (length > 0 && continues(name[length]))
        --length;
    name.resize(length);
}

}  // namespace

std::filesystem::path UnfinishedName(const std::filesystem::path& target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string tail(kUnfinishedMarker);
    for (std::size_t i = 0; i < kUnfinishedSuffixLength; ++i)
        tail += kLetters[random() % (sizeof kLetters - 1)];
    // A name near the longest keeps its start, so the marker still fits.
    auto name = target.filename().native();
    CutAt(name, kLongestName - tail.size());
    std::filesystem::path path = target.parent_path() / name;
    path += tail;
    return path;
}

}  // namespace hatchlex
