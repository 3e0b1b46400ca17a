/*
 * Builds the texts the player sees as Message values holding a caption, a text, an icon and, for
 * questions, the buttons; nothing is shown from here. Messages about a failed file pass through
 * fileAndReason, which joins the path and the system's reason. For files given together,
 * givenFileMessage and givenNotice choose the fitting message or none, and togetherMessage can
 * merge several into one.
 */
#include "ui/messages.h"

#include <QCoreApplication>

#include "ui/format_words.h"

namespace hatchlex {
namespace {

// The texts of the messages, translated in one context.
struct Messages {
    // Gives the free functions below a tr() to call. The macro's argument is the translation
    // context, so changing it would cut these texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// togetherMessage looks for exactly this pair when it prepares the details, so texts that write
// their breaks out should use the same one.
const QString kLineBreak = QStringLiteral("\r\n");

// The open commands' box takes the program's short name, the Make Egg
// command's and the drop's the window's.
QString openCaption()
{
    //: The caption of the open commands' messages: a name, as the program's.
    return Messages::tr("Hatchlex");
}

QString eggCaption()
{
    //: The main window's name: a name, not translated.
    return Messages::tr("Ovarox");
}

// Shared by the warnings about single files and the drop notices, so they all carry the main
// window's name and the warning icon.
Message dropWarning(const QString& text)
{
    return {eggCaption(), text, QMessageBox::Warning};
}

}  // namespace

QString applicationTitle()
{
    //: The program's name, as the task bar and message captions show it.
    return Messages::tr("Vivlings2 Hatchlex");
}

QString noFileText()
{
    //: What a file field holds when it names no file.
    return Messages::tr("[None]");
}

QString fileAndReason(const QString& path, const std::error_code& reason)
{
    // A zero error code means there is no reason to tell, and the path stands alone.
    if (!reason)
        return path;
    // Windows ends its texts with a full stop and a line break.
    QString why = reasonText(reason).trimmed();
    // The trimming has to come first, because the line break follows the full stop: "Access is
    // denied.\r\n" ends up as "Access is denied". Callers therefore get a line without a closing
    // stop.
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    //: A file's name, then why it could not be used, as the system says it.
    return why.isEmpty() ? path : Messages::tr("%1: %2").arg(path, why);
}

Message notGeneticsMessage(const QString& path)
{
    return {openCaption(),
            Messages::tr("That is not a Vivlings2 Genetics File") + kLineBreak
                + Messages::tr("%1: it does not start with \"dna2\"").arg(path),
            QMessageBox::Warning};
}

Message cannotHandleGeneticsMessage(const QString& path, const std::error_code& reason)
{
    return {openCaption(), Messages::tr("Failed to handle GEN properly.") + kLineBreak + fileAndReason(path, reason),
            QMessageBox::Critical};
}

// The path is the file the outcome concerns: the egg, or the parent file that could not be opened.
// The outcome selects the first line and the icon, and the second line comes from fileAndReason.
std::optional<Message> eggFailureMessage(EggOutcome outcome, const QString& path, const std::error_code& reason)
{
    QString first;
    QMessageBox::Icon icon = QMessageBox::Critical;
    switch (outcome) {
        case EggOutcome::Created:
        case EggOutcome::Cancelled: return std::nullopt;
        // These three share one first line; what tells them apart is the reason on the second.
        case EggOutcome::CannotLookUp:
        case EggOutcome::CannotCreate:
        case EggOutcome::AlreadyThere: first = Messages::tr("Unable to create Egg File in that location"); break;
        case EggOutcome::CannotOpenMother:
            first = Messages::tr("Unable to open Mother File - Egg File Creation Aborted");
            icon = QMessageBox::Information;
            break;
        case EggOutcome::CannotOpenFather:
            first = Messages::tr("Unable to open Father File - Egg File Creation Aborted");
            icon = QMessageBox::Information;
            break;
        case EggOutcome::OutputIsInput:
            first = Messages::tr("Unable to create Egg File over one of its own genetics files");
            break;
    }
    // An outcome without a case above would arrive here with an empty first line, so a new one
    // needs its own case.
    return Message{eggCaption(), first + kLineBreak + fileAndReason(path, reason), icon};
}

// The notice should come without its closing full stop, which is added here.
Message eggNoticeMessage(const QString& notice)
{
    return {eggCaption(), Messages::tr("Done, with a warning:") + kLineBreak + notice + QLatin1Char('.'),
            QMessageBox::Warning};
}

Message quitQuestion()
{
    // Yes is the default button here, unlike in the questions about replacing files, where a hasty
    // Enter must not overwrite anything.
    return {eggCaption(), Messages::tr("Egg File Created. \r\nDo you want to quit?"), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
}

// The reason matters only to the fates that end in cannotOpenMessage; the other messages explain
// themselves. The switch has no default, so the compiler can point out a fate that was added
// without a decision here.
std::optional<Message> givenFileMessage(GivenFate fate, const QString& path, const std::error_code& reason)
{
    switch (fate) {
        case GivenFate::Mother:
        case GivenFate::Father:
        case GivenFate::Viewer:
        case GivenFate::Skipped:
        case GivenFate::Unused:
        // Gets no message of its own, because givenNotice speaks once for the whole drop through
        // vicinityWarning.
        case GivenFate::AwayFromFields: return std::nullopt;
        case GivenFate::NameNotText: return nameNotTextWarning(path);
        case GivenFate::NotGenName: return extensionWarning(path);
        case GivenFate::NotGenetics: return contentWarning(path);
        case GivenFate::Neither: return neitherEggNorGeneticsWarning(path);
        // The window is never told beforehand that a file is a folder: opening it says so.
        case GivenFate::Folder:
        case GivenFate::CannotOpen: break;
    }
    return cannotOpenMessage(path, reason);
}

// The two paths are used only by the notices about too many files, which name the ones that were
// kept.
std::optional<Message> givenNotice(GivenNotice notice, const QString& mother, const QString& father)
{
    switch (notice) {
        case GivenNotice::None: return std::nullopt;
        case GivenNotice::TooManyDropped: return tooManyWarning(mother, father);
        case GivenNotice::TooManyOpened: return tooManyOpenedWarning(mother, father);
        case GivenNotice::AwayFromFields: break;
    }
    return vicinityWarning();
}

Message extensionWarning(const QString& path)
{
    return dropWarning(Messages::tr("Unable to use file %1 it is not a .gen file").arg(path));
}

Message contentWarning(const QString& path)
{
    return dropWarning(Messages::tr("Unable to use file %1 it is not a Vivlings 2 .gen file").arg(path));
}

Message nameNotTextWarning(const QString& path)
{
    return dropWarning(
        Messages::tr("Unable to use file %1 its name is not UTF-8 text; please rename the file and try again")
            .arg(path));
}

Message vicinityWarning()
{
    return dropWarning(
        Messages::tr("Please drop your genetics file in the vicinity of one or other of the file boxes."));
}

Message tooManyWarning(const QString& mother, const QString& father)
{
    // Mother and father are filled in by one arg call, so a percent sign and digit in the first
    // path cannot swallow the second.
    return dropWarning(Messages::tr("Sorry, you may only drop upto two GEN files at any one time. Only the following "
                                    "files will be used: \r\nMother: %1\r\nFather: %2")
                           .arg(mother, father));
}

Message tooManyOpenedWarning(const QString& mother, const QString& father)
{
    // Carries the program's title rather than the window's, and avoids the word "drop", since
    // these files were opened and not dropped.
    return {applicationTitle(),
            Messages::tr("Only two genetics files can be used at any one time. Only the following files will be "
                         "used: \r\nMother: %1\r\nFather: %2")
                .arg(mother, father),
            QMessageBox::Warning};
}

Message cannotOpenMessage(const QString& path, const std::error_code& reason)
{
    return {applicationTitle(), Messages::tr("Unable to open the file") + kLineBreak + fileAndReason(path, reason),
            QMessageBox::Critical};
}

// A single message is handed back unchanged, with its own caption and buttons. Several are merged
// under the program's title, and their own captions and buttons are lost, so questions do not
// belong in the list. An empty list gives a warning without text.
Message togetherMessage(const std::vector<Message>& messages)
{
    constexpr std::size_t kShown = 8;  // what fits a small screen
    if (messages.size() == 1)
        return messages.front();
    Message together{applicationTitle(), {}, QMessageBox::Warning};
    QStringList texts;
    for (const Message& message : messages) {
        texts << message.text;
        // One critical message makes the whole critical, even if it comes after the first eight
        // and appears only in the details.
        if (message.icon == QMessageBox::Critical)
            together.icon = QMessageBox::Critical;
    }
    // mid() takes what there is when fewer than eight texts exist. A blank line separates them, as
    // each may have two lines itself.
    together.text = texts.mid(0, kShown).join(kLineBreak + kLineBreak);
    // With eight messages the text already holds everything and the details stay empty; with nine
    // the text shows eight and the details list all nine. The replacement also reaches the breaks
    // inside each message.
    if (messages.size() > kShown)
        together.details = texts.join(kLineBreak + kLineBreak).replace(kLineBreak, QStringLiteral("\n"));
    return together;
}

Message neitherEggNorGeneticsWarning(const QString& path)
{
    return {applicationTitle(),
            Messages::tr("Unable to use the file") + kLineBreak
                + Messages::tr("%1: it is neither a Vivlings 2 egg nor a genetics file").arg(path),
            QMessageBox::Warning};
}

Message replaceGeneticsQuestion(const QString& folder)
{
    // No is the default, so pressing Enter at once leaves the files in the folder alone.
    return {applicationTitle(),
            Messages::tr("The folder \"%1\" already holds a mother.gen or father.gen.\r\n"
                         "Replace them with this egg's genetics?")
                .arg(folder),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
}

Message replaceCutShortQuestion(const QString& folder)
{
    return {applicationTitle(),
            Messages::tr("The folder \"%1\" holds the genetics of an unpack that was cut short, which may not "
                         "belong together.\r\nReplace them with this egg's genetics?")
                .arg(folder),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
}

Message unpackedMessage(const QString& folder, bool withFather)
{
    // Each case is a whole sentence of its own instead of one with a piece added, so a translation
    // can order its words freely.
    return {applicationTitle(),
            withFather ? Messages::tr("The egg's genetics are in \"%1\": mother.gen and father.gen.").arg(folder)
                       : Messages::tr("The egg's genetics are in \"%1\": mother.gen.").arg(folder),
            QMessageBox::Information};
}

Message unpackFailedMessage(const QString& errorText)
{
    return {applicationTitle(),
            Messages::tr("Unable to unpack the egg; nothing was unpacked.") + kLineBreak + errorText,
            QMessageBox::Critical};
}

Message generalErrorMessage(const QString& errorText)
{
    // Adds a full stop only where one is lacking: "Out of memory" gains it, "Out of memory." stays
    // as it is.
    QString text = errorText;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return {applicationTitle(), text, QMessageBox::Critical};
}

QString missingFolderText(const QString& folder)
{
    // The folder is put in after the translation, so tr() looks up the fixed text with its %1.
    return Messages::tr(
               "The folder %1 does not exist.\nChoose a folder that exists, or make one with the New Folder "
               "button.")
        .arg(folder);
}

}  // namespace hatchlex
