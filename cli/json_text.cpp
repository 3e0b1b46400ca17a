/*
 * Builds JSON string literals by alternating two steps: copy a run of plain ASCII whole, then
 * handle the one character that stopped it. Utf8CharacterLength decides whether that character is
 * copied, escaped or replaced, and each step shortens text, so the loop ends.
 */
#include "cli/json_text.h"

#include <algorithm>
#include <cstdio>

#include "cli/utf8_text.h"

namespace hatchlex {

std::string JsonString(std::string_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    while (!text.empty()) {
        // Printable ASCII that needs no escape goes over in one piece.
        const auto plain = std::find_if(text.begin(), text.end(),
                                        [](char c) { return c < 0x20 || c >= 0x7F || c == '"' || c == '\\'; });
        // Bytes from 0x80 up end the run whether char is signed or not: signed ones are negative
        // and so below 0x20.
        json.append(text.begin(), plain);
        text.remove_prefix(static_cast<std::size_t>(plain - text.begin()));
        if (text.empty())
            break;
        const std::size_t length = Utf8CharacterLength(text);
        const char c = text[0];
        const auto byte = static_cast<unsigned char>(c);
        // One byte is dropped, not a whole sequence, so a good character right after a bad byte is
        // still found.
        if (length == 0) {
            json += "\\ufffd";  // not text: JSON strings are Unicode
            text.remove_prefix(1);
            continue;
        }
        if (length > 1) {
            json.append(text.substr(0, length));
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
        text.remove_prefix(length);
    }
    json += '"';
}

}  // namespace hatchlex
