#include "messages.h"

namespace hatchlex {
namespace {

const QString kOpenCaption = QStringLiteral("Hatchlex");
const QString kEggCaption = QStringLiteral("Ovarox");

Message DropWarning(const QString& text)
{
    return {kEggCaption, text, QMessageBox::Warning};
}

}  // namespace

Message NotGeneticsMessage()
{
    return {kOpenCaption, QStringLiteral("That is not a Vivlings2 Genetics File"), QMessageBox::Warning};
}

Message CannotHandleGenMessage()
{
    return {kOpenCaption, QStringLiteral("Failed to handle GEN properly."), QMessageBox::Critical};
}

Message EggFailureMessage(EggOutcome outcome)
{
    switch (outcome) {
    case EggOutcome::CannotOpenMother:
        return {kEggCaption, QStringLiteral("Unable to open Mother File - Egg File Creation Aborted"),
                QMessageBox::Information};
    case EggOutcome::CannotOpenFather:
        return {kEggCaption, QStringLiteral("Unable to open Father File - Egg File Creation Aborted"),
                QMessageBox::Information};
    case EggOutcome::OutputIsInput:
        return {kEggCaption, QStringLiteral("Unable to create Egg File over one of its own genetics files"),
                QMessageBox::Critical};
    case EggOutcome::CannotCreate:
    case EggOutcome::Created:
        break;
    }
    return {kEggCaption, QStringLiteral("Unable to create Egg File in that location"), QMessageBox::Critical};
}

Message QuitQuestion()
{
    return {kEggCaption, QStringLiteral("Egg File Created. \r\nDo you want to quit?"), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
}

Message ExtensionWarning(const QString& path)
{
    return DropWarning(QStringLiteral("Unable to use file ") + path + QStringLiteral(" it is not a .gen file"));
}

Message ContentWarning(const QString& path)
{
    return DropWarning(QStringLiteral("Unable to use file ") + path + QStringLiteral(" it is not a Vivlings 2 .gen file"));
}

Message VicinityWarning()
{
    return DropWarning(
        QStringLiteral("Please drop your genetics file in the vicinity of one or other of the file boxes."));
}

Message TooManyWarning(const QString& mother, const QString& father)
{
    return DropWarning(QStringLiteral("Sorry, you may only drop upto two GEN files at any one time. Only the "
                                      "following files will be used: \r\nMother: ")
                       + mother + QStringLiteral("\r\nFather: ") + father);
}

}  // namespace hatchlex
