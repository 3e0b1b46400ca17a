#include "formats/egg_unpacking.h"

#include <optional>
#include <system_error>
#include <vector>

#include "formats/byte_copy.h"
#include "formats/egg_reader.h"
#include "formats/file_access.h"
#include "formats/new_file.h"

namespace hatchlex {
namespace {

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
            throw EggWriteError({WriteFailure::Kind::CannotReplace, name, why});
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
            throw EggWriteError({WriteFailure::Kind::CannotCreate, target, why});
        output.emplace(std::move(*created));
        try {
            file.Seek(block.offset);
            const CopyEnd end = CopyBytes(file, *output, block.size, buffer, advance);
            if (end == CopyEnd::Stopped)
                return false;
            if (end == CopyEnd::InputEnded)
                throw EggWriteError({WriteFailure::Kind::Shrank, egg});
            output->Finish(target);
        } catch (const std::system_error& error) {
            throw EggWriteError({WriteFailure::Kind::CannotWrite, target, error.code()});
        }
    }
    return true;
}

// Puts the marker of an unpack under way into the folder, durable before
// the first file takes its name.
void MarkUnpacking(const std::filesystem::path& marker)
{
    const NewFileResult written = WriteNewFile(marker, true, [](OutputFile&) { return true; });
    if (written.outcome != NewFileOutcome::Placed)
        throw EggWriteError({WriteFailure::Kind::CannotCreate, marker, written.reason});
}

// Gives each written file its name; false when, without replace, a name was
// taken meanwhile before any file was placed.
bool PlaceAll(std::vector<Unpacked>& files, bool replace, const WriteNotice& notice)
{
    std::vector<std::filesystem::path> placed;
    for (auto& [block, target, output] : files) {
        const Placement placement = replace ? output->RenameOver(target) : output->RenameNew(target);
        if (!placement.placed) {
            if (placed.empty() && !replace && placement.refused == std::errc::file_exists)
                return false;
            throw EggWriteError({WriteFailure::Kind::CannotPlace, target, placement.refused, {}, placed});
        }
        if (placement.unconfirmed && notice)
            notice({FileNotice::Kind::Unconfirmed, target, placement.unconfirmed});
        placed.push_back(target);
    }
    return true;
}

}  // namespace

UnpackResult UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                           const UnpackProgress& progress, const WriteNotice& notice, const EggContents* expected)
{
    InputFile file = OpenEggFile(egg);
    UnpackResult result{UnpackOutcome::Cancelled, ReadOpenEggFile(file)};
    const EggContents& contents = result.egg;
    const auto ended = [&result](UnpackOutcome outcome) {
        result.outcome = outcome;
        return std::move(result);
    };
    if (expected && contents != *expected)
        return ended(UnpackOutcome::Changed);
    // The names are ours: a link planted at one is replaced, never followed.
    std::vector<Unpacked> files;
    files.push_back({contents.mother, folder / kUnpackedMotherName});
    if (contents.father)
        files.push_back({*contents.father, folder / kUnpackedFatherName});
    // A father left from another egg must not pass for this egg's.
    const std::optional<std::filesystem::path> staleFather =
        contents.father ? std::nullopt : std::optional(folder / kUnpackedFatherName);

    std::vector<std::filesystem::path> names;
    for (const auto& unpacked : files)
        names.push_back(unpacked.target);
    if (staleFather)
        names.push_back(*staleFather);
    const std::filesystem::path marker = folder / kUnpackingMarkerName;
    std::error_code looked;
    if (!replace && std::filesystem::symlink_status(marker, looked).type() != std::filesystem::file_type::not_found)
        return ended(UnpackOutcome::CutShort);
    if (!MayWriteAll(names, replace))
        return ended(UnpackOutcome::AlreadyThere);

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
        return ended(UnpackOutcome::Cancelled);
    // A crash from here on leaves the marker, until the pair is whole.
    MarkUnpacking(marker);
    if (!PlaceAll(files, replace, notice)) {
        RemoveName(marker);
        return ended(UnpackOutcome::AlreadyThere);
    }
    if (staleFather) {
        if (const std::error_code why = RemoveName(*staleFather); why && notice)
            notice({FileNotice::Kind::EarlierNotRemoved, *staleFather, why});
    }
    if (const std::error_code why = RemoveName(marker); why && notice)
        notice({FileNotice::Kind::NotRemoved, marker, why});
    return ended(UnpackOutcome::Unpacked);
}

}  // namespace hatchlex
