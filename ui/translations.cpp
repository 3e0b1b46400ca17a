#include "ui/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace hatchlex {

void installTranslations(QCoreApplication& application)
{
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        const QLocale language(wanted);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        auto* ours = new QTranslator(&application);
        if (!ours->load(language, QStringLiteral("hatchlex"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
            delete ours;
            continue;
        }
        QCoreApplication::installTranslator(ours);
        auto* qts = new QTranslator(&application);
        if (qts->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/translations")))
            QCoreApplication::installTranslator(qts);
        else
            delete qts;
        return;
    }
}

}  // namespace hatchlex
