#include "formats/egg_file.h"

#include <array>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/byte_copy.h"
#include "formats/egg_text.h"
#include "formats/egg_layout.h"
#include "formats/file_access.h"
#include "formats/genetics_file.h"
#include "formats/new_file.h"

namespace hatchlex {
namespace {

// Compares by identity, so another spelling or a hard link counts.
bool NamesSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

std::string HeadOf(const EggSettings& settings)
{
    return EggHead({
        .gender = settings.gender,
        .eggPicture = settings.eggPicture,
        .motherName = EggNameField(settings.mother),
        .fatherName = settings.father ? EggNameField(*settings.father) : std::array<char, 4>{},
        .description = settings.description ? std::string_view(*settings.description) : std::string_view(),
    });
}

// A genetics file held open with the size it had when it was opened.
struct Genetics {
    InputFile* file;
    std::filesystem::path path;
    std::uint32_t size;
};

std::uint32_t SizeForEgg(const InputFile& file, const std::filesystem::path& path)
{
    if (!FitsInEgg(file.Size()))
        throw EggWriteError({WriteFailure::Kind::TooLarge, path});
    return static_cast<std::uint32_t>(file.Size());
}

// Writes the egg's bytes into the new file and tells of the progress.
class EggCopier {
public:
    EggCopier(OutputFile& egg, const std::filesystem::path& eggPath, std::uint64_t total, const EggProgress& progress)
        : egg_(egg), eggPath_(eggPath), total_(total), progress_(progress)
    {
    }

    // False once the progress asked to stop.
    bool Write(std::string_view bytes)
    {
        try {
            egg_.Write(std::as_bytes(std::span(bytes.data(), bytes.size())));
        } catch (const std::system_error& error) {
            throw EggWriteError({WriteFailure::Kind::CannotWrite, eggPath_, error.code()});
        }
        return Advance(bytes.size());
    }

    bool AppendGenetics(const Genetics& genetics)
    {
        if (!Write(GeneticsSizeField(genetics.size)))
            return false;
        CopyEnd end = CopyEnd::Copied;
        try {
            end = CopyBytes(*genetics.file, egg_, genetics.size, buffer_,
                            [this](std::uint64_t copied) { return Advance(copied); });
        } catch (const std::system_error& error) {
            throw EggWriteError({WriteFailure::Kind::CannotCopy, genetics.path, error.code(), eggPath_});
        }
        if (end == CopyEnd::InputEnded)
            throw EggWriteError({WriteFailure::Kind::Shrank, genetics.path});
        return end == CopyEnd::Copied;
    }

private:
    bool Advance(std::uint64_t bytes)
    {
        written_ += bytes;
        return !progress_ || progress_(written_, total_);
    }

    OutputFile& egg_;
    const std::filesystem::path& eggPath_;
    std::uint64_t total_;
    const EggProgress& progress_;
    CopyBuffer buffer_;
    std::uint64_t written_ = 0;
};

// The head and the genetics into the new egg; false once cancelled. A
// father who is the mother's own file is read again from its start.
bool CopyEgg(EggCopier& copier, const std::string& head, const Genetics& mother, const std::optional<Genetics>& father,
             bool fatherIsMother)
{
    if (!copier.Write(head) || !copier.AppendGenetics(mother))
        return false;
    if (!father)
        return true;
    if (fatherIsMother) {
        try {
            mother.file->Seek(0);
        } catch (const std::system_error& error) {
            throw EggWriteError({WriteFailure::Kind::CannotRead, mother.path, error.code()});
        }
    }
    return copier.AppendGenetics(*father);
}

}  // namespace

EggOutcome WriteEggFile(const EggSettings& settings, const EggReport& report, const EggProgress& progress,
                        const WriteNotice& notice)
{
    const auto fail = [&report](EggOutcome outcome, const std::error_code& reason = {}) {
        report(outcome, reason);
        return outcome;
    };
    // Writing the egg over one of its own inputs would destroy that input.
    if (NamesSameFile(settings.output, settings.mother)
        || (settings.father && NamesSameFile(settings.output, *settings.father)))
        return fail(EggOutcome::OutputIsInput);
    // This is asked before the mother is held: on Windows she cannot be opened twice.
    const bool fatherIsMother = settings.father && NamesSameFile(settings.mother, *settings.father);
    // Everything taken from the names is settled before anything is created.
    const std::string head = HeadOf(settings);

    // Looked at before anything is written: a name already taken, or one
    // that cannot be looked up, is told before the egg is.
    std::error_code why;
    const bool taken = NameIsTaken(settings.output, why);
    if (why)
        return fail(EggOutcome::CannotLookUp, why);
    if (taken && !settings.replace)
        return fail(EggOutcome::AlreadyThere);
    const std::filesystem::path target = ReplaceTarget(settings.output);
    if (!MayReplace(target, why))
        return fail(EggOutcome::CannotCreate, why);

    // The genetics stay held until the egg is in place; a failure found
    // while filling is reported once the new egg is gone.
    std::optional<InputFile> motherFile;
    std::optional<InputFile> fatherFile;
    std::optional<EggOutcome> failed;  // its reason in why
    std::uint64_t total = 0;
    const auto hold = [&why](std::optional<InputFile>& held, const std::filesystem::path& path) {
        if (auto opened = InputFile::Open(path, why))
            held.emplace(std::move(*opened));
        return held.has_value();
    };
    const auto fill = [&](OutputFile& egg) {
        if (!hold(motherFile, settings.mother)) {
            failed = EggOutcome::CannotOpenMother;
            return false;
        }
        const Genetics mother{&*motherFile, settings.mother, SizeForEgg(*motherFile, settings.mother)};
        std::optional<Genetics> father;
        if (fatherIsMother) {
            father = mother;
        } else if (settings.father) {
            if (!hold(fatherFile, *settings.father)) {
                failed = EggOutcome::CannotOpenFather;
                return false;
            }
            father = Genetics{&*fatherFile, *settings.father, SizeForEgg(*fatherFile, *settings.father)};
        }
        total = head.size() + 4 + mother.size + (father ? 4 + father->size : 0);
        EggCopier copier(egg, target, total, progress);
        return CopyEgg(copier, head, mother, father, fatherIsMother);
    };
    // A cancel that came while the egg was synced still keeps the old egg.
    const auto mayPlace = [&] { return !progress || progress(total, total); };
    const NewFileResult written = WriteNewFile(target, settings.replace, fill, mayPlace);
    switch (written.outcome) {
        case NewFileOutcome::Placed: break;
        case NewFileOutcome::Stopped: return failed ? fail(*failed, why) : EggOutcome::Cancelled;
        case NewFileOutcome::CannotCreate: return fail(EggOutcome::CannotCreate, written.reason);
        case NewFileOutcome::CannotFinish:
            throw EggWriteError({WriteFailure::Kind::CannotFinish, target, written.reason});
        case NewFileOutcome::CannotPlace: {
            const bool alreadyThere = !settings.replace && written.reason == std::errc::file_exists;
            return fail(alreadyThere ? EggOutcome::AlreadyThere : EggOutcome::CannotCreate, written.reason);
        }
    }
    if (written.reason && notice)
        notice({FileNotice::Kind::Unconfirmed, target, written.reason});
    return EggOutcome::Created;
}

}  // namespace hatchlex
