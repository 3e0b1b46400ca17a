/*
 * Turns the format layer's word tables and the values that go with them into translated text. The
 * public functions look up an entry by kind, translate it and fill in its placeholders; sizes go
 * through eggSizeText and error codes through reasonText. An entry's arguments field decides what
 * is filled in, so it has to agree with the placeholders in its words and in their translations.
 */
#include "ui/format_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "formats/egg_layout.h"
#include "formats/egg_text.h"
#include "formats/file_access.h"
#include "formats/readable_size.h"
#include "formats/unfinished_files.h"
#include "ui/files/path_text.h"

namespace hatchlex {
namespace {

QString kindText(const KindWords& kind, std::uint64_t value, const std::error_code& reason)
{
    const QString text = translated(kind.words);
    switch (kind.arguments) {
        case KindArguments::None: return text;
        case KindArguments::Number: return text.arg(value);
        case KindArguments::Size: return text.arg(eggSizeText(value));
        case KindArguments::SizeAndLimit: return text.arg(eggSizeText(value), QString::number(kDescriptionLimit));
        case KindArguments::Reason: break;
    }
    // Reason leaves the switch for this line. Without a default case the compiler can warn when a
    // new kind is not handled.
    return text.arg(reasonText(reason));
}

}  // namespace

QString translated(const Words& words)
{
    return QCoreApplication::translate(words.context, words.english, words.disambiguation);
}

QString reasonText(const std::error_code& reason)
{
    // A null result means the reason is not one of the format layer's own, and the system's
    // message is used. The entry is recognised by its address, because the reserved-name words
    // alone get the marker filled in.
    if (const Words* own = OwnReasonWords(reason))
        return own == &kReservedNameWords ? translated(*own).arg(
                   QString::fromLatin1(kUnfinishedMarker.data(), static_cast<qsizetype>(kUnfinishedMarker.size())))
                                          : translated(*own);
    return QString::fromLocal8Bit(reason.message());
}

QString eggSizeText(std::uint64_t bytes)
{
    if (bytes == 1)
        return translated(kOneByteWords);
    const RoundedSize rounded = RoundSize(bytes);
    const QString all = QString::number(bytes);
    const QString text = translated(kSizeWords[rounded.unit]);
    if (rounded.unit == RoundedSize::Bytes)
        return text.arg(all);
    // 15 tenths give "1.5", or "1,5" in a locale with a decimal comma; the exact byte count
    // follows as the second argument.
    return text.arg(
        QString::number(rounded.tenths / 10) + QLocale().decimalPoint() + QString::number(rounded.tenths % 10), all);
}

// What the game may take but Hatchlex never writes, told as such.
QString eggFindingsText(const std::vector<EggWarning>& warnings)
{
    if (warnings.empty())
        return translated(kFindingsWords[0]);
    QString text = translated(kFindingsWords[1]);
    // Warnings are given an empty reason here, so their kinds should take a number, a size or
    // nothing.
    for (const EggWarning& warning : warnings)
        text += QStringLiteral("\n• ") + kindText(WordsOf(warning.kind), warning.value, {});
    return text;
}

QString eggDamageText(const EggDamage& damage)
{
    return kindText(WordsOf(damage.kind), damage.value, damage.reason);
}

QString geneticsText(bool father, const std::array<char, 4>& name, const GeneticsBlock& block)
{
    return translated(kGeneticsWords[father ? 1 : 0])
        .arg(eggSizeText(block.size), QString::fromStdString(EggNameFieldText(name)));
}

QString writeFailureText(const WriteFailure& failure)
{
    const FailureWords& kind = WordsOf(failure.kind);
    const QString text = translated(kind.words);
    const QString file = fromPath(failure.file);
    switch (kind.arguments) {
        case FailureArguments::File: return text.arg(file);
        // Both values go into one arg call, so a "%2" inside a file name is not taken for a
        // placeholder, as it would be in chained calls.
        case FailureArguments::FileAndReason: return text.arg(file, reasonText(failure.reason));
        case FailureArguments::FileEggAndReason:
            return text.arg(file, fromPath(failure.egg), reasonText(failure.reason));
        case FailureArguments::FileReasonAndInPlace: break;
    }
    // The files already in place are added after the failure itself, one phrase for each; with
    // none the text stays as it is.
    QString placed = text.arg(file, reasonText(failure.reason));
    for (const auto& name : failure.inPlace)
        placed += translated(kAlreadyInPlaceWords).arg(fromPath(name));
    return placed;
}

QString fileNoticeText(const FileNotice& notice)
{
    return translated(WordsOf(notice.kind)).arg(fromPath(notice.file), reasonText(notice.reason));
}

}  // namespace hatchlex
