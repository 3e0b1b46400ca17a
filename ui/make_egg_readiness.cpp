/*
 * Turns the check answers of the two parents into the one sentence that explains the wait. Each
 * parent has a function that gives an empty string when nothing is lacking, and whyMakeEggWaits()
 * asks about the mother first, so the father's trouble shows only once hers is settled.
 */
#include "ui/make_egg_readiness.h"

#include <QCoreApplication>

namespace hatchlex {
namespace {

struct MakeEggReadiness {
    Q_DECLARE_TR_FUNCTIONS(MakeEggReadiness)
};

// Whole sentences for each parent: translations need them so.
QString whatTheMotherLacks(GeneticsChecks::Answer answer)
{
    using Answer = GeneticsChecks::Answer;
    // Unreadable leaves the switch for the return below it, so the function ends in a sentence
    // even for a value that has no case.
    switch (answer) {
        // The empty string is what whyMakeEggWaits() tests for, so no other case may return one.
        case Answer::Genetics: return {};
        case Answer::NoFile: return MakeEggReadiness::tr("Choose a mother genetics file.");
        case Answer::Pending: return MakeEggReadiness::tr("Checking the mother file…");
        case Answer::TooLargeForEgg:
            return MakeEggReadiness::tr("The mother file is too large for an egg (4 GiB or more).");
        case Answer::NotGenetics:
            return MakeEggReadiness::tr(
                "The mother file is not a Vivlings 2 genetics file: it does not start with \"dna2\".");
        case Answer::Unreadable: break;
    }
    return MakeEggReadiness::tr("The mother file cannot be read: it is not there, not a file, or not open to you.");
}

QString whatTheFatherLacks(GeneticsChecks::Answer answer)
{
    using Answer = GeneticsChecks::Answer;
    switch (answer) {
        case Answer::Genetics: return {};
        // Unticking is offered as a way out because a father passed as nullopt is not asked about
        // at all.
        case Answer::NoFile: return MakeEggReadiness::tr("Choose a father genetics file, or untick Father file.");
        case Answer::Pending: return MakeEggReadiness::tr("Checking the father file…");
        case Answer::TooLargeForEgg:
            return MakeEggReadiness::tr("The father file is too large for an egg (4 GiB or more).");
        case Answer::NotGenetics:
            return MakeEggReadiness::tr(
                "The father file is not a Vivlings 2 genetics file: it does not start with \"dna2\".");
        case Answer::Unreadable: break;
    }
    return MakeEggReadiness::tr("The father file cannot be read: it is not there, not a file, or not open to you.");
}

}  // namespace

QString whyMakeEggWaits(GeneticsChecks::Answer mother, std::optional<GeneticsChecks::Answer> father)
{
    const QString motherLacks = whatTheMotherLacks(mother);
    // Returns the mother's sentence, or her empty one when there is no father to check. With the
    // mother NotGenetics and the father Pending, her sentence wins; with her Genetics and no
    // father, the result is empty; with her Genetics and the father NoFile, the last line answers.
    // That line may dereference father only because of this test.
    if (!motherLacks.isEmpty() || !father)
        return motherLacks;
    return whatTheFatherLacks(*father);
}

}  // namespace hatchlex
