/*
 * Lays out an unpack as a list of steps and carries out none of them. The marker is set before the
 * first write and cleared last, so an unpack cut short in between leaves it behind.
 */
#include "formats/unpack_steps.h"

#include <array>

namespace hatchlex {

std::vector<UnpackStep> UnpackSteps(bool father)
{
    using Kind = UnpackStep::Kind;
    std::vector<UnpackStep> steps = {{Kind::Look, kUnpackedMotherName},
                                     {Kind::Look, kUnpackedFatherName},
                                     {Kind::Look, kUnpackingMarkerName},
                                     {Kind::Mark, kUnpackingMarkerName},
                                     {Kind::Write, kUnpackedMotherName}};
    // A father of an earlier egg goes before any file takes its name.
    steps.push_back({father ? Kind::Write : Kind::Remove, kUnpackedFatherName});
    // Placing starts only once every file is written, so a failed write comes before any rename.
    steps.push_back({Kind::Place, kUnpackedMotherName});
    if (father)
        steps.push_back({Kind::Place, kUnpackedFatherName});
    steps.push_back({Kind::Unmark, kUnpackingMarkerName});
    return steps;
}

std::string_view UnpackStepName(UnpackStep::Kind kind)
{
    // Indexed by Kind's value: keep the order and count of the enum.
    static constexpr std::array<std::string_view, 6> kNames = {"look", "mark", "write", "remove", "place", "unmark"};
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace hatchlex
