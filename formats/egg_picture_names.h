#pragma once

#include <array>
#include <string_view>

namespace hatchlex {

inline constexpr int kEggPictureCount = 17;

// What each egg picture shows, by the index the egg stores (0 is the first
// picture of the window's selector).
inline constexpr std::array<std::string_view, kEggPictureCount> kEggPictureNames = {
    "pale green-white egg with faint blue speckles",
    "sand-coloured egg with fine speckles",
    "glossy golden-yellow egg",
    "dark blue egg with a pale mottled top",
    "cream egg with dark grey blotches",
    "orange and yellow egg speckled with purple",
    "cream egg with red spots",
    "dark teal egg with ring-like bands",
    "deep blue egg with white crackle marbling",
    "plain grey-brown egg",
    "black and cream chequered egg",
    "light blue egg with a bright highlight",
    "pale green marbled egg",
    "mottled green egg",
    "pale lilac egg with mauve spots",
    "red egg with yellow streaks",
    "blue egg paling to white at the top",
};

}  // namespace hatchlex
