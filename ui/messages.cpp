#include "ui/messages.h"

namespace hatchlex {
namespace {

const QString kOpenCaption = QStringLiteral("Hatchlex");
const QString kLineBreak = QStringLiteral("\r\n");
const QString kEggCaption = QStringLiteral("Ovarox");

Message dropWarning(const QString& text)
{
    return {kEggCaption, text, QMessageBox::Warning};
}

}  // namespace

QString fileAndReason(const QString& path, const std::error_code& reason)
{
    if (!reason)
        return path;
    // Windows ends its texts with a full stop and a line break.
    QString why = QString::fromLocal8Bit(reason.message()).trimmed();
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return why.isEmpty() ? path : path + QStringLiteral(": ") + why;
}

Message notGeneticsMessage(const QString& path)
{
    return {kOpenCaption,
            QStringLiteral("That is not a Vivlings2 Genetics File") + kLineBreak + path
                + QStringLiteral(": it does not start with \"dna2\""),
            QMessageBox::Warning};
}

Message cannotHandleGeneticsMessage(const QString& path, const std::error_code& reason)
{
    return {kOpenCaption, QStringLiteral("Failed to handle GEN properly.") + kLineBreak + fileAndReason(path, reason),
            QMessageBox::Critical};
}

std::optional<Message> eggFailureMessage(EggOutcome outcome, const QString& path, const std::error_code& reason)
{
    QString first;
    QMessageBox::Icon icon = QMessageBox::Critical;
    switch (outcome) {
    case EggOutcome::Created:
    case EggOutcome::Cancelled:
        return std::nullopt;
    case EggOutcome::CannotCreate:
    case EggOutcome::AlreadyThere:
        first = QStringLiteral("Unable to create Egg File in that location");
        break;
    case EggOutcome::CannotOpenMother:
        first = QStringLiteral("Unable to open Mother File - Egg File Creation Aborted");
        icon = QMessageBox::Information;
        break;
    case EggOutcome::CannotOpenFather:
        first = QStringLiteral("Unable to open Father File - Egg File Creation Aborted");
        icon = QMessageBox::Information;
        break;
    case EggOutcome::OutputIsInput:
        first = QStringLiteral("Unable to create Egg File over one of its own genetics files");
        break;
    }
    return Message{kEggCaption, first + kLineBreak + fileAndReason(path, reason), icon};
}

Message eggNoticeMessage(const QString& notice)
{
    return {kEggCaption, notice + QLatin1Char('.'), QMessageBox::Warning};
}

Message quitQuestion()
{
    return {kEggCaption, QStringLiteral("Egg File Created. \r\nDo you want to quit?"), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
}

Message extensionWarning(const QString& path)
{
    return dropWarning(QStringLiteral("Unable to use file ") + path + QStringLiteral(" it is not a .gen file"));
}

Message contentWarning(const QString& path)
{
    return dropWarning(QStringLiteral("Unable to use file ") + path + QStringLiteral(" it is not a Vivlings 2 .gen file"));
}

Message nameNotTextWarning(const QString& path)
{
    return dropWarning(QStringLiteral("Unable to use file ") + path
                       + QStringLiteral(" its name is not UTF-8 text; please rename the file and try again"));
}

Message vicinityWarning()
{
    return dropWarning(
        QStringLiteral("Please drop your genetics file in the vicinity of one or other of the file boxes."));
}

Message tooManyWarning(const QString& mother, const QString& father)
{
    return dropWarning(QStringLiteral("Sorry, you may only drop upto two GEN files at any one time. Only the "
                                      "following files will be used: \r\nMother: ")
                       + mother + QStringLiteral("\r\nFather: ") + father);
}

Message cannotOpenMessage(const QString& path, const std::error_code& reason)
{
    return {kApplicationTitle, QStringLiteral("Unable to open the file") + kLineBreak + fileAndReason(path, reason),
            QMessageBox::Critical};
}

Message neitherEggNorGeneticsWarning(const QString& path)
{
    return {kApplicationTitle,
            QStringLiteral("Unable to use the file") + kLineBreak + path
                + QStringLiteral(": it is neither a Vivlings 2 egg nor a genetics file"),
            QMessageBox::Warning};
}

Message replaceGeneticsQuestion(const QString& folder)
{
    return {kApplicationTitle,
            QStringLiteral("The folder \"%1\" already holds a mother.gen or father.gen.\r\n"
                           "Replace them with this egg's genetics?")
                .arg(folder),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
}

Message unpackedMessage(const QString& folder, bool withFather)
{
    return {kApplicationTitle,
            QStringLiteral("The egg's genetics are in \"%1\": %2.")
                .arg(folder, withFather ? QStringLiteral("mother.gen and father.gen") : QStringLiteral("mother.gen")),
            QMessageBox::Information};
}

Message unpackFailedMessage(const QString& errorText)
{
    return {kApplicationTitle, QStringLiteral("Unable to unpack the egg; nothing was unpacked.") + kLineBreak + errorText,
            QMessageBox::Critical};
}

Message generalErrorMessage(const QString& errorText)
{
    QString text = errorText;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return {kApplicationTitle, text, QMessageBox::Critical};
}

QString missingFolderText(const QString& folder)
{
    return QStringLiteral("The folder %1 does not exist.\nChoose a folder that exists, or make one with the "
                          "New Folder button.")
        .arg(folder);
}

}  // namespace hatchlex
