#include "ui/make_egg_readiness.h"

namespace hatchlex {
namespace {

QString whatIsMissing(const QString& whose, GeneticsChecks::Answer answer)
{
    using Answer = GeneticsChecks::Answer;
    switch (answer) {
    case Answer::Genetics:
        return {};
    case Answer::NoFile:
        return QStringLiteral("Choose a %1 genetics file.").arg(whose);
    case Answer::Pending:
        return QStringLiteral("Checking the %1 file…").arg(whose);
    case Answer::TooLargeForEgg:
        return QStringLiteral("The %1 file is too large for an egg (4 GiB or more).").arg(whose);
    case Answer::NotGenetics:
        return QStringLiteral("The %1 file is not a Vivlings 2 genetics file: it does not start with \"dna2\".")
            .arg(whose);
    case Answer::Unreadable:
        break;
    }
    return QStringLiteral("The %1 file cannot be read: it is not there, not a file, or not open to you.").arg(whose);
}

}  // namespace

QString whyMakeEggWaits(GeneticsChecks::Answer mother, std::optional<GeneticsChecks::Answer> father)
{
    const QString motherMissing = whatIsMissing(QStringLiteral("mother"), mother);
    if (!motherMissing.isEmpty() || !father)
        return motherMissing;
    if (*father == GeneticsChecks::Answer::NoFile)
        return QStringLiteral("Choose a father genetics file, or untick Father file.");
    return whatIsMissing(QStringLiteral("father"), *father);
}

}  // namespace hatchlex
