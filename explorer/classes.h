#pragma once

#include <windows.h>

namespace hatchlex {

// The classes this server makes, as the installer registers them.
// Draws an egg as its picture in Explorer (IThumbnailProvider).
inline constexpr CLSID kEggThumbnailClass = {
    0x49fe76db, 0xbf83, 0x4845, {0x95, 0x16, 0x47, 0xc4, 0xd3, 0x14, 0xe8, 0xd4}};
// Opens the files selected together in one run of Hatchlex (the open
// verb's drop target).
inline constexpr CLSID kOpenTogetherClass = {
    0x0ef565df, 0x1b66, 0x4e32, {0xb0, 0x9c, 0xde, 0x50, 0xe7, 0x85, 0xed, 0x71}};

}  // namespace hatchlex
