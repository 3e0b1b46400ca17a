/*
 * Turns a failed write, described by its kind, file names and system error, into one translated
 * message. The kind picks the sentence, and two helpers supply the decoded reason and the list of
 * files already in place. It keeps no state and only builds text, so the caller decides how to
 * show it.
 */
#include "ui/write_failures.h"

#include <QCoreApplication>

#include "ui/files/path_text.h"

namespace hatchlex {
namespace {

QString reasonOf(const WriteFailure& failure)
{
    return QString::fromLocal8Bit(failure.reason.message());
}

// Each name adds its own clause with a leading semicolon, so names a and b give ; "a" is already
// in place; "b" is already in place. An empty list gives an empty text.
QString inPlaceText(const WriteFailure& failure)
{
    QString text;
    for (const auto& name : failure.inPlace)
        text += QCoreApplication::translate("WriteFailures", "; \"%1\" is already in place").arg(fromPath(name));
    return text;
}

}  // namespace

QString writeFailureText(const WriteFailure& failure)
{
    using Kind = WriteFailure::Kind;
    const QString file = fromPath(failure.file);
    switch (failure.kind) {
        case Kind::CannotReplace:
            // Both values go into one arg call, so a file name that itself contains %2 is not
            // filled with the reason.
            return QCoreApplication::translate("WriteFailures", "The file \"%1\" cannot be replaced: %2")
                .arg(file, reasonOf(failure));
        case Kind::CannotCreate:
            return QCoreApplication::translate("WriteFailures", "Unable to create the file \"%1\": %2")
                .arg(file, reasonOf(failure));
        case Kind::CannotWrite:
            return QCoreApplication::translate("WriteFailures", "Unable to write the file \"%1\": %2")
                .arg(file, reasonOf(failure));
        case Kind::CannotPlace:
            return QCoreApplication::translate("WriteFailures", "Unable to put the file \"%1\" in place: %2")
                       .arg(file, reasonOf(failure))
                   + inPlaceText(failure);
        case Kind::CannotFinish:
            return QCoreApplication::translate("WriteFailures", "Unable to finish the egg file \"%1\": %2")
                .arg(file, reasonOf(failure));
        case Kind::CannotCopy:
            return QCoreApplication::translate("WriteFailures",
                                               "Unable to copy the genetics file \"%1\" into the egg file \"%2\": %3")
                .arg(file, fromPath(failure.egg), reasonOf(failure));
        case Kind::CannotRead:
            return QCoreApplication::translate("WriteFailures", "Unable to read the genetics file \"%1\": %2")
                .arg(file, reasonOf(failure));
        case Kind::TooLarge:
            return QCoreApplication::translate("WriteFailures",
                                               "The genetics file \"%1\" is too large for an egg (4 GiB or more)")
                .arg(file);
        // Leaves the switch for the final return, which a kind without a case would also reach and
        // be reported as a shortened file.
        case Kind::Shrank: break;
    }
    return QCoreApplication::translate("WriteFailures", "The file \"%1\" became shorter while it was read").arg(file);
}

}  // namespace hatchlex
