#include "formats/egg_text.h"

#include <algorithm>

#include "formats/ansi_text.h"

namespace hatchlex {

std::string EggDescriptionBytes(std::string_view utf8)
{
    std::string crlf;
    crlf.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            crlf.push_back('\r');
        crlf.push_back(c);
        if (c == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))
            crlf.push_back('\n');
    }
    return ToAnsi(crlf);
}

std::size_t EggDescriptionLength(std::string_view utf8)
{
    return EggDescriptionBytes(utf8).size();
}

std::array<char, 4> EggNameField(const std::filesystem::path& path)
{
    const std::string bytes = AnsiFileName(path);
    std::array<char, 4> field{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), field.size()), field.begin());
    return field;
}

}  // namespace hatchlex
