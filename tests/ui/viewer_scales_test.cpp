// The viewer as a player sees it, on a real display at the scale the test
// is run at (QT_SCALE_FACTOR) and in the language it is given (LANGUAGE):
// every value shows every line it is laid out in, from its first, up to the
// lines it keeps room for, past which it scrolls with a bar; and a screen
// reader reads each whole.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "tests/formats/egg_bytes.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/value_field.h"
#include "ui/egg_viewer.h"
#include "ui/translations.h"

namespace hatchlex::testing {
namespace {

// Pixels the text takes as laid out, every line of it.
qreal laidOutHeight(const ValueField& field)
{
    qreal height = 0;
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next())
        height += field.document()->documentLayout()->blockBoundingRect(block).height();
    return height;
}

std::string eggWith(const std::string& description, std::uint32_t motherSize)
{
    return std::string("eggf\x02\x04", 6) + Zeros(8) + "Rosa" + "Brun" + Le32(description.size()) + description
           + Le32(motherSize) + "dna2" + Zeros(motherSize - 4) + Le32(4) + "dna2";
}

}  // namespace

class ViewerScalesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleControls(); }

    void everyValueShowsEveryLine_data()
    {
        QTest::addColumn<QByteArray>("egg");
        QTest::addRow("a long mother, a short description") << QByteArray::fromStdString(eggWith("Hi", 300004));
        QTest::addRow("a description of many lines") << QByteArray::fromStdString(eggWith(std::string(150, 'w'), 5));
    }

    void everyValueShowsEveryLine()
    {
        QFETCH(QByteArray, egg);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("Rosa die Zweite aus dem Sommerzuchtprogramm.egg")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(egg) == egg.size());
        file.close();
        ScriptedDialogs dialogs;
        EggViewer viewer(file.fileName(), &dialogs);
        QVERIFY(QTest::qWaitFor([&] { return !viewer.isReading(); }));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTest::qWait(50);
        for (ValueField* field : viewer.findChildren<ValueField*>()) {
            const QScrollBar& bar = *field->verticalScrollBar();
            const QString name = field->objectName();
            if (bar.isVisible()) {
                QVERIFY2(bar.height() >= 2 * field->fontMetrics().lineSpacing(), qPrintable(name));
            } else {
                QVERIFY2(field->viewport()->height() >= laidOutHeight(*field) - 0.5,
                         qPrintable(QStringLiteral("%1: %2 pixels shown of %3, the field %4 high")
                                        .arg(name)
                                        .arg(field->viewport()->height())
                                        .arg(laidOutHeight(*field))
                                        .arg(field->height())));
                QVERIFY2(bar.value() == 0,
                         qPrintable(QStringLiteral("%1 is scrolled to %2").arg(name).arg(bar.value())));
            }
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->textInterface()->text(
                         0, static_cast<int>(field->value().size())),
                     field->value());
        }
    }
};

}  // namespace hatchlex::testing

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    hatchlex::installTranslations(application);
    hatchlex::testing::ViewerScalesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "viewer_scales_test.moc"
