/*
 * Turns what was found in an egg into sentences for the player: a size, a list of warnings for an
 * egg that can be read, or the one reason why it cannot. Sizes in both go through eggSizeText, so
 * they look alike. The switches have no default: the one kind without a return of its own breaks
 * out to the sentence at the end of its function. The sentences are looked up in the translation
 * context hatchlex::EggViewer and must stay under that name for their translations to be found.
 */
#include "ui/egg_findings.h"

#include <QCoreApplication>
#include <QLocale>

#include "formats/egg_layout.h"
#include "formats/readable_size.h"

// In the viewer's words: its findings and its messages say them alike.
namespace hatchlex {

// Gives the rounded amount and the exact count side by side, as "1.5 KiB (1536 bytes)"; a size
// told in bytes shows only the exact count.
QString eggSizeText(std::uint64_t bytes)
{
    const RoundedSize rounded = RoundSize(bytes);
    const QString all = QString::number(bytes);
    // The tenths are one whole number: 15 splits into 15 / 10 = 1 and 15 % 10 = 5, joined by the
    // locale's decimal sign, with no floating point involved.
    const QString amount =
        QString::number(rounded.tenths / 10) + QLocale().decimalPoint() + QString::number(rounded.tenths % 10);
    switch (rounded.unit) {
        case RoundedSize::Bytes:
            return bytes == 1 ? QCoreApplication::translate("hatchlex::EggViewer", "1 byte")
                              : QCoreApplication::translate("hatchlex::EggViewer", "%1 bytes").arg(all);
        case RoundedSize::KiB:
            return QCoreApplication::translate("hatchlex::EggViewer", "%1 KiB (%2 bytes)").arg(amount, all);
        case RoundedSize::MiB:
            return QCoreApplication::translate("hatchlex::EggViewer", "%1 MiB (%2 bytes)").arg(amount, all);
        case RoundedSize::GiB: break;
    }
    return QCoreApplication::translate("hatchlex::EggViewer", "%1 GiB (%2 bytes)").arg(amount, all);
}

namespace {

// The value means something else for each kind: the gender or picture number as the egg stores it,
// or the length of the description in bytes. The other kinds do not use it.
QString warningText(const EggWarning& warning)
{
    switch (warning.kind) {
        case EggWarning::Kind::UnknownGender:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "Gender %1 is none of random (0), male (1), female (2).")
                .arg(warning.value);
        case EggWarning::Kind::UnknownPicture:
            // The 16 is part of the translated text, not worked out from kEggPictureCount, so the
            // two have to change together.
            return QCoreApplication::translate("hatchlex::EggViewer", "Egg picture %1 is past the last one (16).")
                .arg(warning.value);
        case EggWarning::Kind::ReservedNotZero:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "Bytes 6 to 13, which eggs keep empty, are not empty.");
        case EggWarning::Kind::LongDescription:
            // The first arg fills %1 with a size and its unit, the second fills %2 with the bare
            // limit.
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The description of %1 is longer than the window writes (%2).")
                .arg(eggSizeText(warning.value))
                .arg(kDescriptionLimit);
        case EggWarning::Kind::MotherNotGenetics:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The mother's genetics do not start with \"dna2\".");
        case EggWarning::Kind::FatherNotGenetics:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The father's genetics do not start with \"dna2\".");
        case EggWarning::Kind::FatherUnnamed: break;
    }
    return QCoreApplication::translate("hatchlex::EggViewer",
                                       "The father's name is empty, so the game may not see the father.");
}

}  // namespace

// What the game may take but Hatchlex never writes, told as such.
QString eggFindingsText(const std::vector<EggWarning>& warnings)
{
    // An empty list is the one sign of a whole egg; there is no separate flag.
    if (warnings.empty())
        return QCoreApplication::translate("hatchlex::EggViewer", "The egg is whole, as Hatchlex makes eggs.");
    QString text = QCoreApplication::translate(
        "hatchlex::EggViewer",
        "The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:");
    // One line per warning, in the order given, below the opening sentence: two warnings make
    // three lines.
    for (const EggWarning& warning : warnings)
        text += QStringLiteral("\n• ") + warningText(warning);
    return text;
}

// Why an egg cannot be read, in the player's words.
QString eggDamageText(const EggDamage& damage)
{
    using Kind = EggDamage::Kind;
    // Worked out ahead of the switch whatever the kind, but only the sentences that tell a size
    // take it up.
    const QString amount = eggSizeText(damage.value);
    switch (damage.kind) {
        case Kind::Unreadable: break;
        case Kind::NotEgg:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "It is not a Vivlings 2 egg: it does not start with \"eggf\".");
        // Here the value is the length of the whole file; in the later cases it is that of one
        // field or of the bytes left over.
        case Kind::HeadCutShort:
            return QCoreApplication::translate(
                       "hatchlex::EggViewer",
                       "The egg is damaged: its head is cut short; the file has %1, an egg's head takes 26 bytes.")
                .arg(amount);
        case Kind::DescriptionPastEnd:
            return QCoreApplication::translate(
                       "hatchlex::EggViewer",
                       "The egg is damaged: its description of %1 runs past the end of the file.")
                .arg(amount);
        case Kind::DescriptionTooLong:
            return QCoreApplication::translate(
                       "hatchlex::EggViewer",
                       "The egg is damaged: its description of %1 is longer than any egg's (1 MiB at most).")
                .arg(amount);
        case Kind::NoMotherSize:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The egg is damaged: it ends before the size of the mother's genetics.");
        case Kind::MotherPastEnd:
            return QCoreApplication::translate(
                       "hatchlex::EggViewer",
                       "The egg is damaged: the mother's genetics of %1 run past the end of the file.")
                .arg(amount);
        // A father named without genetics is damage, while an empty father's name is only the
        // FatherUnnamed warning.
        case Kind::FatherNotHeld:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The egg is damaged: it names a father but holds no father's genetics.");
        case Kind::FatherSizeCutShort:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The egg is damaged: it ends inside the size of the father's genetics.");
        case Kind::FatherPastEnd:
            return QCoreApplication::translate(
                       "hatchlex::EggViewer",
                       "The egg is damaged: the father's genetics of %1 run past the end of the file.")
                .arg(amount);
        case Kind::BytesAfterMother:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The egg is damaged: %1 after the mother's genetics belong to no field.")
                .arg(amount);
        case Kind::BytesAfterFather:
            return QCoreApplication::translate("hatchlex::EggViewer",
                                               "The egg is damaged: %1 after the father's genetics belong to no field.")
                .arg(amount);
    }
    // Only Unreadable comes here. The cause is the reason's own message, decoded as local 8-bit
    // text and put in untranslated.
    return QCoreApplication::translate("hatchlex::EggViewer", "The egg cannot be read: %1")
        .arg(QString::fromLocal8Bit(damage.reason.message()));
}

}  // namespace hatchlex
