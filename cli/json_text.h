#pragma once

#include <string>
#include <string_view>

namespace hatchlex {

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

}  // namespace hatchlex
