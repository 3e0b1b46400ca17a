// The egg logic as the web page's worker calls it: the same code as the
// desktop's, with the browser's files in place of the system's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/ansi_text.h"
#include "formats/egg_layout.h"
#include "formats/egg_parser.h"
#include "formats/egg_picture_names.h"
#include "formats/egg_text.h"
#include "formats/file_extension.h"
#include "formats/genetics_file.h"
#include "formats/given_files.h"
#include "formats/readable_size.h"
#include "formats/unfinished_files.h"
#include "formats/unpack_steps.h"
#include "pictures/bmp.h"
#include "pictures/egg_picture_files.h"
#include "pictures/egg_thumbnail.h"

using emscripten::val;

namespace hatchlex {
namespace {

// RoundedSize's units by their names, as the page knows them.
constexpr const char* kUnitNames[] = {"Bytes", "KiB", "MiB", "GiB"};

// Copies the bytes into a new array that JavaScript owns. The memory view alone would not do: it
// points into the module's own memory and goes stale once bytes is freed or that memory grows.
val ToArray(std::string_view bytes)
{
    val array = val::global("Uint8Array").new_(bytes.size());
    array.call<void>(
        "set", val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
    return array;
}

// The reverse of ToArray: the string gets its full length first, then JavaScript's set writes
// straight into its buffer through a view. The view is used at once and not kept.
std::string FromArray(const val& array)
{
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

// A browser file's name, which names no folder, as the egg stores it.
std::array<char, 4> NameField(const val& name)
{
    // A parent without a file, passed as null or undefined, gives four zero bytes; without this
    // test the conversion to a string would be tried on it.
    if (name.isNull() || name.isUndefined())
        return {};
    return EggNameField(std::filesystem::path(name.as<std::string>()));
}

val EggHeadOf(const val& fields)
{
    const std::string description = fields["description"].as<std::string>();
    return ToArray(EggHead({
        .gender = fields["gender"].as<int>(),
        .eggPicture = fields["eggPicture"].as<int>(),
        .motherName = NameField(fields["motherName"]),
        .fatherName = NameField(fields["fatherName"]),
        .description = description,
    }));
}

// JavaScript hands the size over as a double. It must lie between 0 and 4294967295, as converting
// a larger or negative one to 32 bits is undefined; a fraction is cut off.
val GeneticsSizeFieldOf(double size)
{
    return ToArray(GeneticsSizeField(static_cast<std::uint32_t>(size)));
}

// What a file chosen as genetics is, by its first bytes and its size.
std::string CheckGeneticsOf(const val& first, double size)
{
    switch (CheckGeneticsBytes(FromArray(first), static_cast<std::uint64_t>(size))) {
        case GeneticsCheck::Genetics: return "genetics";
        case GeneticsCheck::TooLarge: return "too-large";
        case GeneticsCheck::NotGenetics: return "other";
        case GeneticsCheck::Unreadable: break;
    }
    return "unreadable";
}

// Gives an array in every case, empty when no character is lost, so the caller can test its
// length.
val CharactersEggCannotHoldOf(const std::string& text)
{
    val lost = val::array();
    for (const std::string& character : CharactersEggCannotHold(text))
        lost.call<void>("push", character);
    return lost;
}

// Words as the page translates them: its context, English and disambiguation.
val WordsValue(const Words& words)
{
    val found = val::object();
    found.set("context", std::string(words.context));
    found.set("english", std::string(words.english));
    found.set("disambiguation", std::string(words.disambiguation ? words.disambiguation : ""));
    return found;
}

// Every kind, in the order the kinds are listed, with its words and what fills them.
template <std::size_t count>
val KindsWords(const std::array<KindWords, count>& kinds)
{
    static constexpr const char* kArguments[] = {"None", "Number", "Size", "SizeAndLimit", "Reason"};
    val list = val::array();
    for (const KindWords& kind : kinds) {
        val found = WordsValue(kind.words);
        found.set("kind", std::string(kind.name));
        found.set("arguments", std::string(kArguments[static_cast<std::size_t>(kind.arguments)]));
        list.call<void>("push", found);
    }
    return list;
}

template <std::size_t count>
val WordsList(const std::array<Words, count>& words)
{
    val list = val::array();
    for (const Words& each : words)
        list.call<void>("push", WordsValue(each));
    return list;
}

// Tells where a parent's genetics lie in the egg; the bytes themselves are not copied. Offset and
// size become doubles to arrive as plain numbers, exact up to 2^53.
val Block(const GeneticsBlock& block, const std::array<char, 4>& name)
{
    val found = val::object();
    found.set("offset", static_cast<double>(block.offset));
    found.set("size", static_cast<double>(block.size));
    found.set("name", EggNameFieldText(name));
    return found;
}

val Contents(const EggContents& egg)
{
    val contents = val::object();
    contents.set("gender", egg.gender);
    contents.set("eggPicture", egg.eggPicture);
    contents.set("description", FromAnsi(egg.description));
    contents.set("mother", Block(egg.mother, egg.motherName));
    if (egg.father)
        contents.set("father", Block(*egg.father, egg.fatherName));
    val warnings = val::array();
    for (const EggWarning& warning : egg.warnings) {
        val found = val::object();
        found.set("kind", std::string(WordsOf(warning.kind).name));
        found.set("value", static_cast<double>(warning.value));
        warnings.call<void>("push", found);
    }
    contents.set("warnings", warnings);
    return contents;
}

// Reads an egg of size bytes whose first bytes are first; readAt(offset,
// length) hands over what lies past them. Either {contents} or {damage}.
val ReadEgg(const val& first, double size, const val& readAt)
{
    const std::string head = FromArray(first);
    const EggBytesAt more = [&readAt](std::uint64_t offset, std::span<std::byte> into) {
        const val chunk = readAt(static_cast<double>(offset), static_cast<double>(into.size()));
        // A C++ error, so that the reader's frames unwind and it words the failure.
        if (chunk.isNull())
            throw std::system_error(std::make_error_code(std::errc::io_error));
        const std::size_t count = std::min(chunk["length"].as<std::size_t>(), into.size());
        val(emscripten::typed_memory_view(count, reinterpret_cast<unsigned char*>(into.data())))
            .call<void>("set", chunk.call<val>("subarray", 0, count));
        return count;
    };
    val result = val::object();
    try {
        result.set("contents", Contents(ParseEgg(head, static_cast<std::uint64_t>(size), &more)));
    } catch (const EggReadError& error) {
        val damage = val::object();
        damage.set("kind", std::string(WordsOf(error.damage().kind).name));
        damage.set("value", static_cast<double>(error.damage().value));
        result.set("damage", damage);
    }
    return result;
}

// The rule of files given together, for files dropped on the page or opened
// with it: given, each {name, first, folder}, first its first bytes (null
// where it cannot be read); how "dropped" or "opened"; zone "mother",
// "father" or "neither". Answers {fates, notice}, by their names.
val PlanGivenFilesOf(const val& given, const std::string& how, const std::string& zone)
{
    std::vector<GivenFile> files;
    const auto count = given["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        const val item = given[i];
        GivenFile file{.name = std::filesystem::path(item["name"].as<std::string>()),
                       .isFolder = item["folder"].as<bool>()};
        if (!item["first"].isNull())
            file.kind = KindOfFirstBytes(FromArray(item["first"]));
        else if (!file.isFolder)
            file.kind = FileKind::Unusable;
        files.push_back(std::move(file));
    }
    const GivenPlan plan = PlanGivenFiles(files, how == "opened" ? GivenHow::Opened : GivenHow::Dropped,
                                          zone == "mother"   ? DropZone::Mother
                                          : zone == "father" ? DropZone::Father
                                                             : DropZone::Neither);
    val fates = val::array();
    for (const GivenFate fate : plan.fates)
        fates.call<void>("push", std::string(kGivenFateNames[static_cast<std::size_t>(fate)]));
    val answer = val::object();
    answer.set("fates", fates);
    answer.set("notice", std::string(kGivenNoticeNames[static_cast<std::size_t>(plan.notice)]));
    return answer;
}

// The egg picture at size device pixels at most, as the desktop's
// thumbnails draw it: RGBA rows for a canvas.
val EggPicture(int eggPicture, int size)
{
    const Picture picture = EggThumbnail(eggPicture, size);
    // No picture gives null, which the page must test for before it uses the width.
    if (picture.isNull())
        return val::null();
    std::string rgba(picture.pixels.size() * 4, '\0');
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t argb = picture.pixels[i];
        // Each cast keeps the lowest eight bits of the shifted pixel. 0x80FF4020 becomes the bytes
        // FF, 40, 20, 80: red, green, blue, then the alpha that stood first.
        rgba[i * 4] = static_cast<char>(argb >> 16);
        rgba[i * 4 + 1] = static_cast<char>(argb >> 8);
        rgba[i * 4 + 2] = static_cast<char>(argb);
        rgba[i * 4 + 3] = static_cast<char>(argb >> 24);
    }
    val drawn = val::object();
    drawn.set("width", picture.width);
    drawn.set("height", picture.height);
    drawn.set("rgba", ToArray(rgba));
    return drawn;
}

// The drawings the page handed over, plain and fine: each set the pictures'
// BMP files one after another, each as long as its head says.
struct GivenDrawings {
    std::vector<unsigned char> bytes;
    std::array<std::span<const unsigned char>, kEggPictureCount> files;
};
std::array<GivenDrawings, 2> given;

// False, keeping what it had, where the set is not the pictures' files whole.
bool TakePictures(const std::string& drawing, const val& set)
{
    GivenDrawings taken{std::vector<unsigned char>(set["length"].as<std::size_t>())};
    val(emscripten::typed_memory_view(taken.bytes.size(), taken.bytes.data())).call<void>("set", set);
    std::span<const unsigned char> rest(taken.bytes);
    for (std::span<const unsigned char>& file : taken.files) {
        const std::optional<std::size_t> length = BmpFileLength(rest);
        if (!length || *length > rest.size())
            return false;
        file = rest.first(*length);
        rest = rest.subspan(*length);
    }
    if (!rest.empty())
        return false;
    // Moved, the bytes stay where the files point.
    given[drawing == "fine" ? 1 : 0] = std::move(taken);
    return true;
}

// Which drawing the page must hand over before the picture can be drawn at size.
val EggPictureDrawing(int eggPicture, int size)
{
    const auto fine = EggThumbnailIsFine(eggPicture, size);
    return fine ? val(*fine ? "fine" : "plain") : val::null();
}

val RoundSizeOf(double bytes)
{
    const RoundedSize rounded = RoundSize(static_cast<std::uint64_t>(bytes));
    val size = val::object();
    size.set("unit", std::string(kUnitNames[rounded.unit]));
    size.set("tenths", static_cast<double>(rounded.tenths));
    return size;
}

// The unpacking's steps, in order, each its kind and the name it concerns.
val UnpackStepsOf(bool father)
{
    val steps = val::array();
    for (const UnpackStep& step : UnpackSteps(father)) {
        val one = val::object();
        one.set("kind", std::string(UnpackStepName(step.kind)));
        one.set("name", std::string(step.name));
        steps.call<void>("push", one);
    }
    return steps;
}

val PictureNames()
{
    val names = val::array();
    for (const std::string_view name : kEggPictureNames)
        names.call<void>("push", std::string(name));
    return names;
}

}  // namespace

std::span<const unsigned char> EggPictureFile(int index, bool fine)
{
    if (index < 0 || index >= kEggPictureCount)
        return {};
    return given[fine ? 1 : 0].files[static_cast<std::size_t>(index)];
}

}  // namespace hatchlex

EMSCRIPTEN_BINDINGS(hatchlex)
{
    using namespace hatchlex;
    emscripten::function("eggHead", &EggHeadOf);
    emscripten::function("geneticsSizeField", &GeneticsSizeFieldOf);
    emscripten::function("checkGenetics", &CheckGeneticsOf);
    emscripten::function("planGivenFiles", &PlanGivenFilesOf);
    emscripten::function("descriptionLength", emscripten::optional_override([](const std::string& text) {
                             return static_cast<double>(EggDescriptionLength(text));
                         }));
    emscripten::function("charactersEggCannotHold", &CharactersEggCannotHoldOf);
    emscripten::function("readEgg", &ReadEgg);
    emscripten::function("eggPicture", &EggPicture);
    emscripten::function("eggPictureDrawing", &EggPictureDrawing);
    emscripten::function("takePictures", &TakePictures);
    emscripten::function("roundSize", &RoundSizeOf);
    emscripten::function("eggNameFor", emscripten::optional_override([](const std::string& mother) {
                             return EggNameFor(std::filesystem::path(mother)).string();
                         }));
    emscripten::function("pictureNames", &PictureNames);
    emscripten::function("unpackSteps", &UnpackStepsOf);
    emscripten::function("unfinishedName", emscripten::optional_override([](const std::string& name) {
                             return UnfinishedName(std::filesystem::path(name)).string();
                         }));
    emscripten::function("warningKinds", emscripten::optional_override([] { return KindsWords(kEggWarningWords); }));
    emscripten::function("damageKinds", emscripten::optional_override([] { return KindsWords(kEggDamageWords); }));
    emscripten::function("sizeWords", emscripten::optional_override([] {
                             val units = val::object();
                             for (std::size_t unit = 0; unit < kSizeWords.size(); ++unit)
                                 units.set(kUnitNames[unit], WordsValue(kSizeWords[unit]));
                             val words = val::object();
                             words.set("units", units);
                             words.set("oneByte", WordsValue(kOneByteWords));
                             return words;
                         }));
    emscripten::function("geneticsWords", emscripten::optional_override([] { return WordsList(kGeneticsWords); }));
    emscripten::function("findingsWords", emscripten::optional_override([] { return WordsList(kFindingsWords); }));
    emscripten::constant("descriptionLimit", static_cast<double>(kDescriptionLimit));
    emscripten::constant("pictureCount", kEggPictureCount);
    emscripten::constant("unpackedMotherName", std::string(kUnpackedMotherName));
    emscripten::constant("unpackedFatherName", std::string(kUnpackedFatherName));
    emscripten::constant("unpackingMarkerName", std::string(kUnpackingMarkerName));
    emscripten::constant("eggExtension", std::string(kEggExtension));
}
