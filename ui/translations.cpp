/*
 * Chooses one language from the system's list and installs two catalogues for it, the program's
 * and Qt's. Texts fetched before installTranslations() runs stay untranslated.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace hatchlex {
namespace {

QString translationFile(const QString& name, const QString& language)
{
    return QStringLiteral(":/translations/%1_%2.qm").arg(name, language);
}

void install(QCoreApplication& application, const QString& file)
{
    // The application owns the translator, since installing it does not pass ownership; one that
    // fails to load is deleted at once.
    auto* translator = new QTranslator(&application);
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

QString chosenTranslation(const QStringList& interfaceLanguages)
{
    for (const QString& wanted : interfaceLanguages) {
        const QLocale language(wanted);
        // English ends the search instead of being passed over: for "en-GB" then "de-DE" the
        // result is empty and the source texts stay.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        // "de-AT": a translation for Austria first, then for German.
        const QString regional = language.name();
        for (const QString& code : {regional, regional.section(QLatin1Char('_'), 0, 0)}) {
            if (QFile::exists(translationFile(QStringLiteral("hatchlex"), code)))
                return code;
        }
    }
    return {};
}

void installTranslations(QCoreApplication& application)
{
    const QString language = chosenTranslation(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return;
    // The language was chosen by this catalogue alone; Qt's may be absent, and then only its own
    // texts stay untranslated.
    install(application, translationFile(QStringLiteral("hatchlex"), language));
    install(application, translationFile(QStringLiteral("qtbase"), language));
}

}  // namespace hatchlex
