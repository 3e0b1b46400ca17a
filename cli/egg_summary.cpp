#include "cli/egg_summary.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/json_text.h"
#include "cli/utf8_text.h"
#include "formats/ansi_text.h"
#include "formats/egg_pictures.h"
#include "formats/egg_text.h"

namespace hatchlex {
namespace {

constexpr std::array<std::string_view, 3> kGenderNames = {"random", "male", "female"};

std::string GenderName(int gender)
{
    return gender < static_cast<int>(kGenderNames.size()) ? std::string(kGenderNames[gender]) : "unknown";
}

std::string PictureName(int picture)
{
    return picture < kEggPictureCount ? std::string(kEggPictureNames[picture]) : "unknown";
}

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kLabelWidth = 13;

// Its lines one below the other, in the column of the values.
std::string DescriptionText(const std::string& bytes)
{
    const std::string text = FromAnsi(bytes);
    std::string shown;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != text.npos; start = end + 2)
        shown += TerminalText(std::string_view(text).substr(start, end - start)) + "\n"
                 + std::string(kIndent.size() + kLabelWidth, ' ');
    return shown + TerminalText(std::string_view(text).substr(start));
}

void Field(std::string& text, std::string_view label, const std::string& value)
{
    text.append(kIndent).append(label).append(kLabelWidth - label.size(), ' ').append(value) += '\n';
}

std::string GeneticsText(const std::array<char, 4>& name, const GeneticsBlock& block)
{
    return ReadableSize(block.size) + "; its file's name begins \"" + TerminalText(EggNameFieldText(name)) + "\"";
}

}  // namespace

// In whole numbers, as formatting a floating-point number costs more than
// reading a small egg; rounded as "%.1f" rounds: to the nearest tenth, a tie
// to the even one.
std::string ReadableSize(std::uint64_t bytes)
{
    const std::string exact = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    if (bytes < 1024)
        return exact;
    constexpr std::array<const char*, 3> kUnits = {"KiB", "MiB", "GiB"};
    std::size_t unit = 0;
    while (unit + 1 < kUnits.size() && bytes >> (10 * (unit + 2)) != 0)
        ++unit;
    const unsigned shift = 10 * static_cast<unsigned>(unit + 1);
    const std::uint64_t part = (bytes & ((std::uint64_t{1} << shift) - 1)) * 10;
    std::uint64_t tenths = (bytes >> shift) * 10 + (part >> shift);
    const std::uint64_t rest = part & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && tenths % 2 == 1))
        ++tenths;
    return std::to_string(tenths / 10) + '.' + static_cast<char>('0' + tenths % 10) + ' ' + kUnits[unit] + " ("
           + exact + ")";
}

// Each egg's text is made whole and written at once: many small writes to a
// stream cost more than reading the egg.
void WriteEggText(std::ostream& out, const std::string& file, const EggContents& egg)
{
    std::string text = TerminalText(file);
    text += '\n';
    Field(text, "Gender:", GenderName(egg.gender) + " (" + std::to_string(egg.gender) + ")");
    Field(text, "Picture:", std::to_string(egg.eggPicture) + ", " + PictureName(egg.eggPicture));
    Field(text, "Description:", egg.description.empty() ? "none" : DescriptionText(egg.description));
    Field(text, "Mother:", GeneticsText(egg.motherName, egg.mother));
    Field(text, "Father:", egg.father ? GeneticsText(egg.fatherName, *egg.father) : "none");
    Field(text, "Egg size:", ReadableSize(egg.fileSize));
    for (const auto& warning : egg.warnings)
        Field(text, "Warning:", warning);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

namespace {

std::string JsonGenetics(const std::array<char, 4>& name, const GeneticsBlock& block)
{
    return "{\"name\":" + JsonString(EggNameFieldText(name)) + ",\"size\":" + std::to_string(block.size) + "}";
}

}  // namespace

void WriteEggJson(std::ostream& out, const std::string& file, const EggContents& egg)
{
    std::string warnings;
    for (const auto& warning : egg.warnings) {
        if (!warnings.empty())
            warnings += ',';
        warnings += JsonString(warning);
    }
    const std::string json = "{\"file\":" + JsonString(file) + ",\"ok\":true"
        + ",\"gender\":" + std::to_string(egg.gender) + ",\"genderName\":" + JsonString(GenderName(egg.gender))
        + ",\"picture\":" + std::to_string(egg.eggPicture) + ",\"pictureName\":" + JsonString(PictureName(egg.eggPicture))
        + ",\"description\":" + JsonString(FromAnsi(egg.description))
        + ",\"descriptionBytes\":" + std::to_string(egg.description.size())
        + ",\"mother\":" + JsonGenetics(egg.motherName, egg.mother)
        + ",\"father\":" + (egg.father ? JsonGenetics(egg.fatherName, *egg.father) : "null")
        + ",\"fileSize\":" + std::to_string(egg.fileSize) + ",\"warnings\":[" + warnings + "]}\n";
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
}

void WriteEggJsonError(std::ostream& out, const std::string& file, const std::string& error)
{
    out << "{\"file\":" << JsonString(file) << ",\"ok\":false,\"error\":" << JsonString(error) << "}\n";
}

}  // namespace hatchlex
