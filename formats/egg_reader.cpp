#include "formats/egg_reader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/byte_copy.h"
#include "formats/egg_file.h"
#include "formats/egg_pictures.h"
#include "formats/file_access.h"
#include "formats/file_extension.h"
#include "formats/little_endian.h"
#include "formats/quoted_path.h"
#include "formats/unconfirmed_text.h"

namespace hatchlex {
namespace {

constexpr std::string_view kEggMagic = "eggf";
constexpr std::string_view kGeneticsMagic = "dna2";
constexpr std::size_t kHeadSize = 26;
// The window's description holds at most this many bytes.
constexpr std::uint32_t kWindowDescriptionLimit = 100;
// Far past any egg's description; it keeps a hostile length from taking memory.
constexpr std::uint32_t kLongestDescription = 1 << 20;
// Read at once from the start: the whole of a small egg, and of any egg its
// head, description and sizes, so most eggs take one read.
constexpr std::size_t kFirstRead = 16 << 10;

std::string Bytes(std::uint64_t count)
{
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string BytesBelongToNoField(std::uint64_t count, const std::string& after)
{
    return Bytes(count) + " after the " + after + (count == 1 ? " belongs" : " belong") + " to no field";
}

[[noreturn]] void CannotRead(const std::filesystem::path& path, const std::system_error& error)
{
    throw EggReadError("Unable to read the egg file " + Quoted(path) + ": " + error.code().message());
}

// Reads one egg from its first bytes and, for what lies past them, from the
// file they came from, held open so nothing can change it meanwhile. Without
// a file, the first bytes are the whole of it.
class EggParser {
public:
    EggParser(const std::filesystem::path::value_type* path, std::string_view first, std::uint64_t fileSize,
              const EggBytesAt* more)
        : path_(path), first_(first), fileSize_(fileSize), more_(more)
    {
    }

    EggContents Parse()
    {
        EggContents egg;
        egg.fileSize = fileSize_;
        const std::string_view head = ReadAt(0, kHeadSize);
        if (head.size() < kEggMagic.size() || !head.starts_with(kEggMagic))
            throw EggReadError("The file " + Quoted(path_) + " is not an egg file: it does not start with \"eggf\"");
        if (head.size() < kHeadSize)
            Fail("its head is cut short: the file has " + Bytes(egg.fileSize) + ", an egg's head takes 26");
        egg.gender = static_cast<unsigned char>(head[4]);
        egg.eggPicture = static_cast<unsigned char>(head[5]);
        std::copy_n(head.begin() + 6, 8, egg.reserved.begin());
        std::copy_n(head.begin() + 14, 4, egg.motherName.begin());
        std::copy_n(head.begin() + 18, 4, egg.fatherName.begin());

        std::uint64_t position = kHeadSize;
        const std::uint32_t descriptionSize = FromLittleEndian32(std::string_view(head).substr(22));
        if (descriptionSize > egg.fileSize - position)
            Fail("its description of " + Bytes(descriptionSize) + " runs past the end of the file");
        if (descriptionSize > kLongestDescription)
            Fail("its description of " + Bytes(descriptionSize) + " is longer than any egg's (1 MiB at most)");
        egg.description = std::string(ReadAt(position, descriptionSize));
        position += descriptionSize;

        if (egg.fileSize - position < 4)
            Fail("it ends before the size of the mother's genetics");
        egg.mother = {position + 4, SizeAt(position)};
        EndsWithin(egg.mother, "mother's", egg.fileSize);
        position = egg.mother.offset + egg.mother.size;

        const bool fatherNamed = egg.fatherName != std::array<char, 4>{};
        const std::uint64_t left = egg.fileSize - position;
        if (left == 0 && fatherNamed)
            Fail("it names a father but holds no father's genetics");
        if (left > 0 && left < 4)
            Fail(fatherNamed ? "it ends inside the size of the father's genetics"
                             : BytesBelongToNoField(left, "mother's genetics"));
        if (left > 0) {
            const GeneticsBlock father{position + 4, SizeAt(position)};
            // Unnamed, the bytes left count as a father only when they are exactly one.
            if (!fatherNamed && father.size != left - 4)
                Fail(BytesBelongToNoField(left, "mother's genetics"));
            EndsWithin(father, "father's", egg.fileSize);
            if (father.size < left - 4)
                Fail(BytesBelongToNoField(left - 4 - father.size, "father's genetics"));
            if (!fatherNamed)
                egg.warnings.push_back("the father's name is empty, so the game may not see the father");
            egg.father = father;
        }
        Warn(egg);
        return egg;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw EggReadError("The egg file " + Quoted(path_) + " is damaged: " + what);
    }

    // At most count bytes from offset on; fewer only at the file's end.
    // Good until the next read: most are a view of the first bytes, copied nowhere.
    std::string_view ReadAt(std::uint64_t offset, std::size_t count) const
    {
        if (offset + count <= first_.size() || first_.size() == fileSize_)
            return offset < first_.size() ? first_.substr(static_cast<std::size_t>(offset), count)
                                          : std::string_view();
        lastRead_ = ReadFromFile(offset, count);
        return lastRead_;
    }

    std::string ReadFromFile(std::uint64_t offset, std::size_t count) const
    {
        try {
            std::string bytes(count, '\0');
            bytes.resize((*more_)(offset, std::as_writable_bytes(std::span(bytes.data(), bytes.size()))));
            return bytes;
        } catch (const std::system_error& error) {
            CannotRead(path_, error);
        }
    }

    std::uint32_t SizeAt(std::uint64_t offset) const { return FromLittleEndian32(ReadAt(offset, 4)); }

    void EndsWithin(const GeneticsBlock& block, const std::string& whose, std::uint64_t fileSize) const
    {
        if (block.size > fileSize - block.offset)
            Fail("the " + whose + " genetics of " + Bytes(block.size) + " run past the end of the file");
    }

    void Warn(EggContents& egg) const
    {
        auto& warnings = egg.warnings;
        if (egg.gender > 2)
            warnings.push_back("gender " + std::to_string(egg.gender) + " is none of random (0), male (1), female (2)");
        if (egg.eggPicture >= kEggPictureCount)
            warnings.push_back("egg picture " + std::to_string(egg.eggPicture) + " is past the last one (16)");
        if (egg.reserved != std::array<char, 8>{})
            warnings.push_back("the reserved bytes 6 to 13 are not zero");
        if (egg.description.size() > kWindowDescriptionLimit)
            warnings.push_back("the description of " + Bytes(egg.description.size())
                               + " is longer than the window writes (100)");
        if (ReadAt(egg.mother.offset, std::min<std::size_t>(egg.mother.size, 4)) != kGeneticsMagic)
            warnings.push_back("the mother's genetics do not start with \"dna2\"");
        if (egg.father && ReadAt(egg.father->offset, std::min<std::size_t>(egg.father->size, 4)) != kGeneticsMagic)
            warnings.push_back("the father's genetics do not start with \"dna2\"");
    }

    const std::filesystem::path::value_type* path_;  // a path made only for a message
    std::string_view first_;
    std::uint64_t fileSize_;
    const EggBytesAt* more_;
    mutable std::string lastRead_;  // what was read last from past the first bytes
};

// The egg in a file held open.
EggContents ParseOpened(InputFile& file, const std::filesystem::path& path)
{
    // Into memory that is not cleared first: for many small eggs, clearing costs more than reading.
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), kFirstRead));
    const auto bytes = std::make_unique_for_overwrite<char[]>(count);
    std::size_t read = 0;
    try {
        read = file.Read(std::as_writable_bytes(std::span(bytes.get(), count)));
    } catch (const std::system_error& error) {
        CannotRead(path, error);
    }
    std::uint64_t position = read;
    const EggBytesAt more = [&file, &position](std::uint64_t offset, std::span<std::byte> into) {
        if (offset != position)
            file.Seek(offset);
        const std::size_t got = file.Read(into);
        position = offset + got;
        return got;
    };
    return EggParser(path.c_str(), std::string_view(bytes.get(), read), file.Size(), &more).Parse();
}

// An egg smaller than the first read, read with one open, read and close.
// Its bytes are taken for the whole file only where they make an egg that is
// whole and as Hatchlex makes it; every other file is read again, held open
// and looked into, so what is said of it is said of the file.
std::optional<EggContents> ReadSmallEgg(const std::filesystem::path::value_type* path)
{
    std::array<char, kFirstRead> bytes;
    const std::optional<std::size_t> count = ReadFirstBytes(path, std::as_writable_bytes(std::span(bytes)));
    if (!count || *count == 0 || *count == bytes.size())
        return std::nullopt;
    try {
        EggContents egg = EggParser(path, std::string_view(bytes.data(), *count), *count, nullptr).Parse();
        if (egg.warnings.empty())
            return egg;
    } catch (const EggReadError&) {
    }
    return std::nullopt;
}

}  // namespace

EggContents ReadEggBytes(std::string_view first, std::uint64_t size, const EggBytesAt& more)
{
    static const std::filesystem::path kHeldElsewhere;
    return EggParser(kHeldElsewhere.c_str(), first, size, &more).Parse();
}

namespace {

InputFile OpenEgg(const std::filesystem::path& path)
{
    std::error_code why;
    auto file = InputFile::Open(path, why);
    if (!file)
        throw EggReadError("Unable to open the egg file " + Quoted(path) + ": " + why.message());
    return std::move(*file);
}

// One genetics block on its way to its file.
struct Unpacked {
    const GeneticsBlock& block;
    std::filesystem::path target;
    std::optional<OutputFile> output;
};

// Whether every name may be written; asked before anything is, so a refusal leaves all as it was.
bool MayWriteAll(const std::vector<std::filesystem::path>& names, bool replace)
{
    for (const auto& name : names) {
        std::error_code why;
        if (!replace && std::filesystem::symlink_status(name, why).type() != std::filesystem::file_type::not_found)
            return false;
        if (replace && !MayReplaceName(name, why))
            throw EggWriteError("The file " + Quoted(name) + " cannot be replaced: " + why.message());
    }
    return true;
}

// Writes each block into a new file beside its name, whole and durable;
// false when the progress asked to stop.
bool WriteAll(const std::filesystem::path& egg, InputFile& file, std::vector<Unpacked>& files,
              const std::function<bool(std::uint64_t)>& advance)
{
    CopyBuffer buffer;
    for (auto& [block, target, output] : files) {
        std::error_code why;
        auto created = OutputFile::CreateBeside(target, why);
        if (!created)
            throw EggWriteError("Unable to create the file " + Quoted(target) + ": " + why.message());
        output.emplace(std::move(*created));
        try {
            file.Seek(block.offset);
            const CopyEnd end = CopyBytes(file, *output, block.size, buffer, advance);
            if (end == CopyEnd::Stopped)
                return false;
            if (end == CopyEnd::InputEnded)
                throw EggWriteError("The egg file " + Quoted(egg) + " became shorter while it was unpacked");
            output->Finish(target);
        } catch (const std::system_error& error) {
            throw EggWriteError("Unable to write the file " + Quoted(target) + ": " + error.code().message());
        }
    }
    return true;
}

// Gives each written file its name; false when, without replace, a name was
// taken meanwhile before any file was placed.
bool PlaceAll(std::vector<Unpacked>& files, bool replace, const WriteNotice& notice)
{
    std::vector<std::string> placed;
    for (auto& [block, target, output] : files) {
        const Placement placement = replace ? output->RenameOver(target) : output->RenameNew(target);
        if (!placement.placed) {
            if (placed.empty() && !replace && placement.refused == std::errc::file_exists)
                return false;
            std::string text = "Unable to put the file " + Quoted(target) + " in place: " + placement.refused.message();
            for (const auto& name : placed)
                text += "; " + name + " is already in place";
            throw EggWriteError(text);
        }
        if (placement.unconfirmed && notice)
            notice(UnconfirmedText(target, placement.unconfirmed));
        placed.push_back(Quoted(target));
    }
    return true;
}

}  // namespace

EggContents ReadEggFile(const std::filesystem::path::value_type* egg)
{
    if (auto small = ReadSmallEgg(egg))
        return std::move(*small);
    const std::filesystem::path path(egg);
    InputFile file = OpenEgg(path);
    return ParseOpened(file, path);
}

EggContents ReadEggFile(const std::filesystem::path& egg)
{
    return ReadEggFile(egg.c_str());
}

UnpackOutcome UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                            const UnpackProgress& progress, const WriteNotice& notice)
{
    InputFile file = OpenEgg(egg);
    const EggContents contents = ParseOpened(file, egg);
    // The names are ours: a link planted at one is replaced, never followed.
    std::vector<Unpacked> files;
    files.push_back({contents.mother, folder / kUnpackedMotherName});
    if (contents.father)
        files.push_back({*contents.father, folder / kUnpackedFatherName});
    // A father left from another egg must not pass for this egg's.
    const std::optional<std::filesystem::path> staleFather
        = contents.father ? std::nullopt : std::optional(folder / kUnpackedFatherName);

    std::vector<std::filesystem::path> names;
    for (const auto& unpacked : files)
        names.push_back(unpacked.target);
    if (staleFather)
        names.push_back(*staleFather);
    if (!MayWriteAll(names, replace))
        return UnpackOutcome::AlreadyThere;

    std::uint64_t total = 0;
    for (const auto& unpacked : files)
        total += unpacked.block.size;
    std::uint64_t written = 0;
    const auto advance = [&](std::uint64_t bytes) {
        written += bytes;
        return !progress || progress(written, total);
    };
    // Both files whole and durable before either takes its name.
    if (!WriteAll(egg, file, files, advance) || (progress && !progress(total, total)))
        return UnpackOutcome::Cancelled;
    if (!PlaceAll(files, replace, notice))
        return UnpackOutcome::AlreadyThere;
    if (staleFather) {
        if (const std::error_code why = RemoveName(*staleFather); why && notice)
            notice("The file " + Quoted(*staleFather) + " of an earlier egg could not be removed: " + why.message());
    }
    return UnpackOutcome::Unpacked;
}

bool HasEggExtension(const std::filesystem::path& path)
{
    return HasExtension(path, ".egg");
}

}  // namespace hatchlex
