#include "cli/egg_summary.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/english_words.h"
#include "cli/json_text.h"
#include "cli/utf8_text.h"
#include "formats/ansi_text.h"
#include "formats/egg_layout.h"
#include "formats/egg_picture_names.h"
#include "formats/egg_text.h"

// Each egg's text is made whole in one string, appended to in place, and
// written at once: for a small egg, many small strings and writes to a
// stream cost more than reading the egg.
namespace hatchlex {
namespace {

std::string_view GenderName(int gender)
{
    return gender < static_cast<int>(kGenderNames.size()) ? std::string_view(kGenderNames[gender]) : "unknown";
}

std::string_view PictureName(int picture)
{
    return picture < kEggPictureCount ? kEggPictureNames[picture] : "unknown";
}

void AppendNumber(std::string& text, std::uint64_t number)
{
    // The largest 64-bit number, 18446744073709551615, has 20 digits, so to_chars cannot run out
    // of room. It writes no ending zero; ptr, one past the last digit, marks the end.
    std::array<char, 20> digits;
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

// Bytes in the game's code page, as text for the terminal and for JSON.
// Plain ASCII, as names and descriptions mostly are, needs no conversion.
void AppendTerminalAnsi(std::string& text, std::string_view bytes)
{
    if (IsPrintableAscii(bytes))
        text += bytes;
    else
        AppendTerminalText(text, FromAnsi(bytes));
}

void AppendJsonAnsi(std::string& json, std::string_view bytes)
{
    // Both ways go through AppendJsonString, because printable ASCII still includes the quote and
    // the backslash, which JSON must escape.
    if (IsPrintableAscii(bytes))
        AppendJsonString(json, bytes);
    else
        AppendJsonString(json, FromAnsi(bytes));
}

// Each label indented and padded to the column of the values.
constexpr std::string_view kGenderLabel = "  Gender:      ";
constexpr std::string_view kPictureLabel = "  Picture:     ";
// The labels are all 15 characters wide. AppendDescription indents its further lines by this one's
// size, so a new width has to be given to every label.
constexpr std::string_view kDescriptionLabel = "  Description: ";
constexpr std::string_view kMotherLabel = "  Mother:      ";
constexpr std::string_view kFatherLabel = "  Father:      ";
constexpr std::string_view kEggSizeLabel = "  Egg size:    ";
constexpr std::string_view kWarningLabel = "  Warning:     ";

// Its lines one below the other, in the column of the values.
void AppendDescription(std::string& text, const std::string& bytes)
{
    // This way out skips the search for line breaks, so it relies on IsPrintableAscii refusing
    // text that holds them.
    if (IsPrintableAscii(bytes)) {
        text += bytes;
        return;
    }
    const std::string description = FromAnsi(bytes);
    const std::string_view lines(description);
    std::size_t start = 0;
    // For "one\r\ntwo" the break is found at 3: "one" is written, then a newline and 15 spaces,
    // and start moves to 5. No further break is found, so the loop ends and "two" is left for the
    // call after it. A break at the very end leaves an indented empty line.
    for (std::size_t end; (end = lines.find("\r\n", start)) != lines.npos; start = end + 2) {
        AppendTerminalText(text, lines.substr(start, end - start));
        text.append(1, '\n').append(kDescriptionLabel.size(), ' ');
    }
    AppendTerminalText(text, lines.substr(start));
}

// parent: 0 the mother, 1 the father.
void AppendGenetics(std::string& text, std::size_t parent, const std::array<char, 4>& name, const GeneticsBlock& block)
{
    std::string start;
    AppendTerminalAnsi(start, EggNameFieldBytes(name));
    AppendEnglish(text, kGeneticsWords[parent], {EnglishSize(block.size).text(), start});
}

// A warning as scripts have read it since the first release (1.0.0), in its
// English then: they compare these texts, so the words people read may
// change and these do not. A new kind is given its text here.
std::string ReleasedWarningText(const EggWarning& warning)
{
    const std::string number = std::to_string(warning.value);
    switch (warning.kind) {
        case EggWarning::Kind::UnknownGender:
            return "gender " + number + " is none of random (0), male (1), female (2)";
        case EggWarning::Kind::UnknownPicture: return "egg picture " + number + " is past the last one (16)";
        case EggWarning::Kind::ReservedNotZero: return "the reserved bytes 6 to 13 are not zero";
        case EggWarning::Kind::LongDescription:
            return "the description of " + number + " bytes is longer than the window writes ("
                   + std::to_string(kDescriptionLimit) + ")";
        case EggWarning::Kind::MotherNotGenetics: return "the mother's genetics do not start with \"dna2\"";
        case EggWarning::Kind::FatherNotGenetics: return "the father's genetics do not start with \"dna2\"";
        case EggWarning::Kind::FatherUnnamed: break;
    }
    return "the father's name is empty, so the game may not see the father";
}

// A JSON array of one string for each warning.
template <typename Text>
void AppendJsonArray(std::string& json, const std::vector<EggWarning>& warnings, const Text& text)
{
    json += '[';
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        if (i > 0)
            json += ',';
        AppendJsonString(json, text(warnings[i]));
    }
    json += ']';
}

void AppendJsonGenetics(std::string& json, const std::array<char, 4>& name, const GeneticsBlock& block)
{
    json += "{\"name\":";
    AppendJsonAnsi(json, EggNameFieldBytes(name));
    json += ",\"size\":";
    AppendNumber(json, block.size);
    json += '}';
}

// One buffer for every egg's text: taking memory anew for each costs more than reading it.
std::string& EmptyBuffer()
{
    // Each call on a thread returns the same string, emptied. A writer must therefore be done with
    // its text before anything it calls asks for the buffer again.
    thread_local std::string buffer;
    buffer.clear();
    return buffer;
}

}  // namespace

void WriteEggText(std::ostream& out, const std::string& file, const EggContents& egg, bool afterAnother)
{
    std::string& text = EmptyBuffer();
    if (afterAnother)
        text += '\n';
    AppendTerminalText(text, file);
    text += '\n';
    text += kGenderLabel;
    text.append(GenderName(egg.gender)).append(" (");
    AppendNumber(text, static_cast<std::uint64_t>(egg.gender));
    text += ")\n";
    // Counted as the window counts them, from 1; the stored number beside.
    text += kPictureLabel;
    if (egg.eggPicture < kEggPictureCount) {
        AppendNumber(text, static_cast<std::uint64_t>(egg.eggPicture) + 1);
        text.append(" of 17, ").append(PictureName(egg.eggPicture));
    } else {
        text += "none of the 17";
    }
    text += " (stored as ";
    AppendNumber(text, static_cast<std::uint64_t>(egg.eggPicture));
    text += ")\n";
    text += kDescriptionLabel;
    if (egg.description.empty())
        text += "none";
    else
        AppendDescription(text, egg.description);
    text += '\n';
    text += kMotherLabel;
    AppendGenetics(text, 0, egg.motherName, egg.mother);
    text += '\n';
    text += kFatherLabel;
    if (egg.father)
        AppendGenetics(text, 1, egg.fatherName, *egg.father);
    else
        text += "none";
    text += '\n';
    text += kEggSizeLabel;
    text += EnglishSize(egg.fileSize).text();
    text += '\n';
    for (const auto& warning : egg.warnings) {
        text += kWarningLabel;
        text.append(EnglishText(warning)) += '\n';
    }
    WriteOutput(out, text);
}

void WriteEggJson(std::ostream& out, const std::string& file, const EggContents& egg)
{
    std::string& json = EmptyBuffer();
    json += "{\"file\":";
    AppendJsonString(json, file);
    json += ",\"ok\":true,\"gender\":";
    AppendNumber(json, static_cast<std::uint64_t>(egg.gender));
    json += ",\"genderName\":";
    AppendJsonString(json, GenderName(egg.gender));
    json += ",\"picture\":";
    AppendNumber(json, static_cast<std::uint64_t>(egg.eggPicture));
    json += ",\"pictureName\":";
    AppendJsonString(json, PictureName(egg.eggPicture));
    json += ",\"description\":";
    AppendJsonAnsi(json, egg.description);
    json += ",\"descriptionBytes\":";
    AppendNumber(json, egg.description.size());
    json += ",\"mother\":";
    AppendJsonGenetics(json, egg.motherName, egg.mother);
    json += ",\"father\":";
    if (egg.father)
        AppendJsonGenetics(json, egg.fatherName, *egg.father);
    else
        json += "null";
    json += ",\"fileSize\":";
    AppendNumber(json, egg.fileSize);
    // The warnings' texts as they always were, and beside them their kinds, in the same order.
    json += ",\"warnings\":";
    AppendJsonArray(json, egg.warnings, ReleasedWarningText);
    json += ",\"warningKinds\":";
    AppendJsonArray(json, egg.warnings, [](const EggWarning& warning) { return WordsOf(warning.kind).name; });
    json += "}\n";
    WriteOutput(out, json);
}

void WriteEggCheck(std::ostream& out, const std::string& file, const EggContents& egg)
{
    std::string& line = EmptyBuffer();
    AppendTerminalText(line, file);
    line += ": ok";
    for (const auto& warning : egg.warnings)
        line.append("; warning: ").append(EnglishText(warning));
    line += '\n';
    WriteOutput(out, line);
}

void WriteEggJsonError(std::ostream& out, const std::string& file, const EggDamage& damage)
{
    std::string json = "{\"file\":";
    AppendJsonString(json, file);
    json += ",\"ok\":false,\"kind\":";
    AppendJsonString(json, WordsOf(damage.kind).name);
    json += ",\"error\":";
    AppendJsonString(json, EnglishText(damage));
    json += "}\n";
    WriteOutput(out, json);
}

}  // namespace hatchlex
