#include "cli/egg_summary.h"

#include <algorithm>
#include <array>
#include <cstdio>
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

void Field(std::ostream& out, std::string_view label, const std::string& value)
{
    out << kIndent << label << std::string(kLabelWidth - label.size(), ' ') << value << '\n';
}

std::string GeneticsText(const std::array<char, 4>& name, const GeneticsBlock& block)
{
    return ReadableSize(block.size) + "; its file's name begins \"" + TerminalText(EggNameFieldText(name)) + "\"";
}

}  // namespace

std::string ReadableSize(std::uint64_t bytes)
{
    const std::string exact = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    if (bytes < 1024)
        return exact;
    constexpr std::array<const char*, 3> kUnits = {"KiB", "MiB", "GiB"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    for (; value >= 1024 && unit + 1 < kUnits.size(); ++unit)
        value /= 1024;
    char readable[32];
    std::snprintf(readable, sizeof readable, "%.1f %s", value, kUnits[unit]);
    return std::string(readable) + " (" + exact + ")";
}

void WriteEggText(std::ostream& out, const std::string& file, const EggContents& egg)
{
    out << TerminalText(file) << '\n';
    Field(out, "Gender:", GenderName(egg.gender) + " (" + std::to_string(egg.gender) + ")");
    Field(out, "Picture:", std::to_string(egg.eggPicture) + ", " + PictureName(egg.eggPicture));
    Field(out, "Description:", egg.description.empty() ? "none" : DescriptionText(egg.description));
    Field(out, "Mother:", GeneticsText(egg.motherName, egg.mother));
    Field(out, "Father:", egg.father ? GeneticsText(egg.fatherName, *egg.father) : "none");
    Field(out, "Egg size:", ReadableSize(egg.fileSize));
    for (const auto& warning : egg.warnings)
        Field(out, "Warning:", warning);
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
    out << "{\"file\":" << JsonString(file) << ",\"ok\":true"
        << ",\"gender\":" << egg.gender << ",\"genderName\":" << JsonString(GenderName(egg.gender))
        << ",\"picture\":" << egg.eggPicture << ",\"pictureName\":" << JsonString(PictureName(egg.eggPicture))
        << ",\"description\":" << JsonString(FromAnsi(egg.description))
        << ",\"descriptionBytes\":" << egg.description.size()
        << ",\"mother\":" << JsonGenetics(egg.motherName, egg.mother)
        << ",\"father\":" << (egg.father ? JsonGenetics(egg.fatherName, *egg.father) : "null")
        << ",\"fileSize\":" << egg.fileSize << ",\"warnings\":[" << warnings << "]}\n";
}

void WriteEggJsonError(std::ostream& out, const std::string& file, const std::string& error)
{
    out << "{\"file\":" << JsonString(file) << ",\"ok\":false,\"error\":" << JsonString(error) << "}\n";
}

}  // namespace hatchlex
