#include "formats/given_files.h"

#include "formats/file_extension.h"

namespace hatchlex {
namespace {

bool NamedGenetics(const GivenFile& file)
{
    return HasExtension(file.name, kGeneticsExtension);
}

bool NamedEgg(const GivenFile& file)
{
    return HasExtension(file.name, kEggExtension);
}

// Dropped files are told by their names first, as the window has always
// told them; opened ones by their first bytes. Genetics come out as Mother,
// to be placed.
GivenFate FateOf(const GivenFile& file, GivenHow how)
{
    if (file.isFolder)
        return GivenFate::Folder;
    if (!file.nameIsText)
        return GivenFate::NameNotText;
    const FileKind kind = file.kind.value_or(FileKind::Unusable);
    if (how == GivenHow::Dropped) {
        if (NamedEgg(file))
            return GivenFate::Viewer;
        if (!NamedGenetics(file))
            return GivenFate::NotGenName;
        return kind == FileKind::Genetics   ? GivenFate::Mother
               : kind == FileKind::Unusable ? GivenFate::Skipped
                                            : GivenFate::NotGenetics;
    }
    switch (kind) {
        case FileKind::Egg: return GivenFate::Viewer;
        case FileKind::Genetics: return GivenFate::Mother;
        case FileKind::Unusable: return GivenFate::CannotOpen;
        case FileKind::Other: break;
    }
    // A damaged egg is shown as one: its viewer says what is wrong.
    return NamedEgg(file) ? GivenFate::Viewer : NamedGenetics(file) ? GivenFate::NotGenetics : GivenFate::Neither;
}

}  // namespace

bool ReadsFirstBytes(GivenHow how, const GivenFile& file)
{
    return !file.isFolder && file.nameIsText && (how == GivenHow::Opened || NamedGenetics(file));
}

GivenPlan PlanGivenFiles(std::span<const GivenFile> files, GivenHow how, DropZone zone)
{
    GivenPlan plan;
    std::vector<std::size_t> genetics;  // where the genetics are among the files
    for (const GivenFile& file : files) {
        plan.fates.push_back(FateOf(file, how));
        if (plan.fates.back() == GivenFate::Mother)
            genetics.push_back(plan.fates.size() - 1);
    }
    if (genetics.size() >= 2) {
        plan.fates[genetics[1]] = GivenFate::Father;
        for (std::size_t i = 2; i < genetics.size(); ++i)
            plan.fates[genetics[i]] = GivenFate::Unused;
        if (genetics.size() > 2)
            plan.notice = how == GivenHow::Dropped ? GivenNotice::TooManyDropped : GivenNotice::TooManyOpened;
    } else if (genetics.size() == 1 && how == GivenHow::Dropped && zone != DropZone::Mother) {
        plan.fates[genetics[0]] = zone == DropZone::Father ? GivenFate::Father : GivenFate::AwayFromFields;
        if (zone == DropZone::Neither)
            plan.notice = GivenNotice::AwayFromFields;
    }
    return plan;
}

}  // namespace hatchlex
