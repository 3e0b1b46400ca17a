/*
 * Copies an egg's genetics blocks into files of their own in a folder, and digests the same blocks
 * so that an egg shown earlier can be told from one changed since. UnpackEggFile opens and parses
 * the egg, then hands the steps from UnpackSteps one by one to a single Unpack, which carries the
 * marker, the unfinished files and the digest between them. A step ends the run by returning an
 * outcome or throwing; otherwise the next follows. The marker must be made before it is removed,
 * and both blocks written before either name changes.
 */
#include "formats/egg_unpacking.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "formats/byte_copy.h"
#include "formats/egg_reader.h"
#include "formats/file_access.h"
#include "formats/unpacking_marker.h"

namespace hatchlex {
namespace {

using Kind = UnpackStep::Kind;

// One genetics block on its way to its file.
struct Unpacked {
    // Refers into the EggContents given to Unpack, which must outlive it.
    const GeneticsBlock& block;
    std::filesystem::path target;
    // Empty until Write creates the file; Place relies on it being filled.
    std::optional<OutputFile> output;
};

// One unpack, taken step by step. Whatever ends it, the files not yet in
// place go, and the marker goes too where the folder is as it was and the
// marker was made for this unpack; elsewhere it stays, for the next unpack.
class Unpack {
public:
    Unpack(const std::filesystem::path& egg, InputFile& file, const EggContents& contents,
           const std::filesystem::path& folder, bool replace, const UnpackProgress& progress, const WriteNotice& notice,
           const ShownEgg* expected)
        : egg_(egg),
          file_(file),
          folder_(folder),
          replace_(replace),
          progress_(progress),
          notice_(notice),
          expected_(expected)
    {
        // The mother goes first, the order in which ReadEggToShow digests the blocks.
        files_.push_back({contents.mother, folder / kUnpackedMotherName});
        if (contents.father)
            files_.push_back({*contents.father, folder / kUnpackedFatherName});
        // Progress counts both blocks together: with a mother of 600 bytes and a father of 400,
        // total_ is 1000 and the father's copy starts at 600.
        for (const auto& unpacked : files_)
            total_ += unpacked.block.size;
        // Without an expected egg there is nothing to compare, so no digest is kept.
        if (expected)
            digest_.emplace();
    }
    Unpack(const Unpack&) = delete;
    Unpack& operator=(const Unpack&) = delete;

    ~Unpack()
    {
        // A marker taken over stays even when this unpack changed nothing, since what the earlier
        // unpack left is still in the folder.
        if (marker_ && marker_->state() == UnpackingMarker::State::Made && !changed_)
            marker_->Remove();
    }

    // Takes the step, or fails it for fault; an outcome where the unpack ends there.
    std::optional<UnpackOutcome> Take(const UnpackStep& step, const std::error_code& fault)
    {
        const std::filesystem::path name = folder_ / step.name;
        switch (step.kind) {
            case Kind::Look: Look(name, fault); return std::nullopt;
            case Kind::Mark: return Mark(name, fault);
            case Kind::Write: return Write(name, fault);
            case Kind::Remove:
            case Kind::Place:
                // Both kinds change names in the folder, so whichever comes first has to pass this
                // check.
                if (const auto ended = AllWritten())
                    return ended;
                return step.kind == Kind::Remove ? Remove(name, fault) : Place(name, fault);
            case Kind::Unmark: Unmark(name, fault); return UnpackOutcome::Unpacked;
        }
        return std::nullopt;
    }

private:
    // A name that cannot be looked up, or a folder where a file goes, stops
    // the unpack before anything is written.
    void Look(const std::filesystem::path& name, std::error_code why)
    {
        // Only a failed lookup matters here; whether the name is taken is judged in Mark, once the
        // marker is held.
        if (!why)
            NameIsTaken(name, why);
        if (why)
            throw EggWriteError({WriteFailure::Kind::CannotLookUp, name, why});
        std::error_code ignored;
        // The status is that of the name itself, so a link to a folder passes and can be replaced
        // as a link. The marker's name is exempt because Mark reports what stands in its way.
        if (name.filename() != kUnpackingMarkerName
            && std::filesystem::is_directory(std::filesystem::symlink_status(name, ignored)))
            throw EggWriteError(
                {WriteFailure::Kind::CannotReplace, name, std::make_error_code(std::errc::is_a_directory)});
    }

    std::optional<UnpackOutcome> Mark(const std::filesystem::path& name, const std::error_code& fault)
    {
        if (fault)
            throw EggWriteError({WriteFailure::Kind::CannotCreate, name, fault});
        // With replace_ unset, a marker left by a crash comes back as Left and ends the unpack;
        // the destructor then leaves it alone, as it is not Made.
        marker_ = std::make_unique<UnpackingMarker>(name, replace_);
        using State = UnpackingMarker::State;
        switch (marker_->state()) {
            case State::Made:
            case State::TakenOver: break;
            case State::Left: return UnpackOutcome::CutShort;
            case State::HeldByAnother: return UnpackOutcome::UnderWay;
            case State::InTheWay: throw EggWriteError({WriteFailure::Kind::CannotReplace, name, marker_->reason()});
            case State::Failed: throw EggWriteError({WriteFailure::Kind::CannotCreate, name, marker_->reason()});
        }
        // Under the marker no other unpack touches the names meanwhile (on
        // Windows, a look that opens a file would stop another's).
        for (const char* genetics : {kUnpackedMotherName, kUnpackedFatherName}) {
            const std::filesystem::path path = folder_ / genetics;
            std::error_code why;
            const bool taken = NameIsTaken(path, why);
            if (why)
                throw EggWriteError({WriteFailure::Kind::CannotLookUp, path, why});
            // The names are plain char pointers; the string_view makes this compare their letters,
            // not their addresses.
            if (genetics == std::string_view(kUnpackedFatherName))
                fatherThere_ = taken;
            // The father's name counts even when this egg has no father, as an old father beside a
            // new mother would look like a pair.
            if (!replace_ && taken)
                return UnpackOutcome::AlreadyThere;
            if (replace_ && !MayReplaceName(path, why))
                throw EggWriteError({WriteFailure::Kind::CannotReplace, path, why});
        }
        return std::nullopt;
    }

    // Writes the block into a new file beside its name, whole and durable.
    std::optional<UnpackOutcome> Write(const std::filesystem::path& target, const std::error_code& fault)
    {
        Unpacked& unpacked = Find(target);
        // An injected fault takes the same way out as a real failure to create the file: output
        // stays empty and the code is thrown below.
        std::error_code why = fault;
        if (!why) {
            if (auto created = OutputFile::CreateBeside(target, why))
                unpacked.output.emplace(std::move(*created));
        }
        if (!unpacked.output)
            throw EggWriteError({WriteFailure::Kind::CannotCreate, target, why});
        // written_ runs on from the mother to the father, so progress never starts again from
        // zero; returning false stops the copy.
        const auto advance = [this](std::uint64_t bytes) {
            written_ += bytes;
            return !progress_ || progress_(written_, total_);
        };
        CopyEnd end = CopyEnd::Copied;
        try {
            // Parsing or the previous block left the file at some other position, so each copy
            // seeks to its own block.
            file_.Seek(unpacked.block.offset);
            end = CopyBytes(file_, *unpacked.output, unpacked.block.size, buffer_, advance,
                            digest_ ? &*digest_ : nullptr);
            // Only a whole copy is finished; one stopped or cut off stays unplaced and is deleted
            // with its OutputFile.
            if (end == CopyEnd::Copied)
                unpacked.output->Finish(target);
        } catch (const std::system_error& error) {
            throw EggWriteError({WriteFailure::Kind::CannotWrite, target, error.code()});
        }
        if (end == CopyEnd::InputEnded)
            throw EggWriteError({WriteFailure::Kind::Shrank, egg_});
        return end == CopyEnd::Stopped ? std::optional(UnpackOutcome::Cancelled) : std::nullopt;
    }

    // Once every file is written, and before any takes its name: a cancel
    // that came meanwhile, or genetics other than those shown, end it here.
    std::optional<UnpackOutcome> AllWritten()
    {
        // Runs once, before the first change of a name: the digest is finished here, and a cancel
        // after one file is placed would leave half a pair.
        if (checked_)
            return std::nullopt;
        checked_ = true;
        if (progress_ && !progress_(total_, total_))
            return UnpackOutcome::Cancelled;
        // The digest has run through both blocks by now, so a single comparison covers mother and
        // father.
        if (digest_ && digest_->Finish() != expected_->genetics)
            return UnpackOutcome::Changed;
        return std::nullopt;
    }

    // A father left from an earlier egg must not pass for this egg's.
    std::optional<UnpackOutcome> Remove(const std::filesystem::path& name, const std::error_code& fault)
    {
        // Returning early keeps changed_ unset when nothing was removed, so the marker can still
        // go if a later step fails.
        if (!fatherThere_)
            return std::nullopt;
        const std::error_code why = fault ? fault : RemoveName(name);
        if (why)
            throw EggWriteError({WriteFailure::Kind::CannotRemove, name, why});
        changed_ = true;
        return std::nullopt;
    }

    std::optional<UnpackOutcome> Place(const std::filesystem::path& target, const std::error_code& fault)
    {
        Unpacked& unpacked = Find(target);
        // A fault is put in as the refusal, so it is handled below like a rename the system
        // refused.
        Placement placement{false, fault};
        if (!fault)
            placement = replace_ ? unpacked.output->RenameOver(target) : unpacked.output->RenameNew(target);
        if (!placement.placed) {
            // AlreadyThere promises an untouched folder, so it is given only before the first
            // change. If the mother is placed and a father's file then turns up, the error is
            // thrown instead, with the mother listed in placed_.
            if (!changed_ && !replace_ && placement.refused == std::errc::file_exists)
                return UnpackOutcome::AlreadyThere;
            throw EggWriteError({WriteFailure::Kind::CannotPlace, target, placement.refused, {}, placed_});
        }
        // From here on the destructor keeps the marker, so an unpack that fails before Unmark is
        // recognised by the next one.
        changed_ = true;
        placed_.push_back(target);
        if (placement.unconfirmed && notice_)
            notice_({FileNotice::Kind::Unconfirmed, target, placement.unconfirmed});
        return std::nullopt;
    }

    // The pair is whole: the marker goes. One that cannot go stays, and the
    // next unpack takes the pair for one cut short.
    void Unmark(const std::filesystem::path& name, const std::error_code& fault)
    {
        const std::error_code why = fault ? fault : marker_->Remove();
        if (why && notice_)
            notice_({FileNotice::Kind::NotRemoved, name, why});
    }

    // Target must equal a path made in the constructor, folder and name alike; a name not found
    // has no answer here.
    Unpacked& Find(const std::filesystem::path& target)
    {
        return *std::find_if(files_.begin(), files_.end(), [&](const Unpacked& file) { return file.target == target; });
    }

    const std::filesystem::path& egg_;
    InputFile& file_;
    const std::filesystem::path& folder_;
    const bool replace_;
    const UnpackProgress& progress_;
    const WriteNotice& notice_;
    const ShownEgg* expected_;
    std::vector<Unpacked> files_;
    std::unique_ptr<UnpackingMarker> marker_;
    CopyBuffer buffer_;
    std::optional<Sha256> digest_;
    std::uint64_t total_ = 0;
    std::uint64_t written_ = 0;
    // Set by Mark and read by Remove.
    bool fatherThere_ = false;
    bool checked_ = false;
    bool changed_ = false;  // a file placed, or an earlier egg's father removed
    std::vector<std::filesystem::path> placed_;
};

// Feeds one block to the digest without finishing it, so that calls for mother and father add up
// to one digest.
void AddBlock(InputFile& file, const GeneticsBlock& block, Sha256& digest, CopyBuffer& buffer)
{
    try {
        file.Seek(block.offset);
        for (std::uint64_t left = block.size; left > 0;) {
            const std::span<std::byte> memory = buffer.Get();
            // The smaller count is taken in 64 bits before the cast, so a huge block is not cut
            // short where size_t is narrower. With the buffer's 1 MiB, a block of 2.5 MiB takes at
            // least three reads.
            const std::size_t got =
                file.Read(memory.first(static_cast<std::size_t>(std::min<std::uint64_t>(left, memory.size()))));
            // The file ended inside the block; without this, left would never reach zero and the
            // loop would not end.
            if (got == 0)
                throw EggReadError({EggDamage::Kind::Unreadable, 0, std::make_error_code(std::errc::io_error)});
            digest.Add(memory.first(got));
            left -= got;
        }
    } catch (const std::system_error& error) {
        throw EggReadError({EggDamage::Kind::Unreadable, 0, error.code()});
    }
}

}  // namespace

ShownEgg ReadEggToShow(const std::filesystem::path& egg)
{
    InputFile file = OpenEggFile(egg);
    // The blocks are digested through the same open file that was parsed, so their offsets belong
    // to that file even if its name is given to another meanwhile.
    ShownEgg shown{ReadOpenEggFile(file)};
    Sha256 digest;
    CopyBuffer buffer;
    AddBlock(file, shown.contents.mother, digest, buffer);
    if (shown.contents.father)
        AddBlock(file, *shown.contents.father, digest, buffer);
    shown.genetics = digest.Finish();
    return shown;
}

UnpackResult UnpackEggFile(const std::filesystem::path& egg, const std::filesystem::path& folder, bool replace,
                           const UnpackProgress& progress, const WriteNotice& notice, const ShownEgg* expected,
                           const UnpackFault& fault)
{
    InputFile file = OpenEggFile(egg);
    UnpackResult result{UnpackOutcome::Cancelled, ReadOpenEggFile(file)};
    // A difference in the parsed contents is answered before the folder is touched; one only in
    // the genetics bytes shows up in AllWritten, after the copying.
    if (expected && result.egg != expected->contents) {
        result.outcome = UnpackOutcome::Changed;
        return result;
    }
    // Holds references to file and result.egg, so both are declared before it.
    Unpack unpack(egg, file, result.egg, folder, replace, progress, notice, expected);
    for (const UnpackStep& step : UnpackSteps(result.egg.father.has_value())) {
        // The starting outcome, Cancelled, does not outlast a full run: Unmark returns Unpacked
        // even when the marker could not be removed.
        if (const auto ended = unpack.Take(step, fault ? fault(step) : std::error_code())) {
            result.outcome = *ended;
            break;
        }
    }
    return result;
}

}  // namespace hatchlex
