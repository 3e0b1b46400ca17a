#pragma once

#include <string>
#include <string_view>

namespace hatchlex {

// A JSON string literal of UTF-8 text; a byte that is not UTF-8 becomes
// U+FFFD, the replacement character, so the JSON is always valid UTF-8.
std::string JsonString(std::string_view text);
// The same, added to the end of json.
void AppendJsonString(std::string& json, std::string_view text);

}  // namespace hatchlex
