// The program speaks the session's language from its start: Italian, the
// first of the session's languages that Hatchlex has (LANGUAGE=it_IT:de_DE on
// Linux; wine's display language, from LC_ALL=it_IT.UTF-8, for Windows).
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "app/startup.h"
#include "ui/egg_window.h"

namespace hatchlex {

class SystemLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theSessionsLanguageIsSpoken()
    {
        prepareApplication();
        const EggWindow window;
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("makeEggButton"))->text(), QStringLiteral("Crea uovo"));
        // Qt's own texts with it.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
    }
};

}  // namespace hatchlex

QTEST_MAIN(hatchlex::SystemLanguageTest)
#include "system_language_test.moc"
