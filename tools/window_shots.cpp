// Renews the README's pictures of the windows: window_shots <folder> [2]
// With 2 the windows are drawn for a screen of twice 96 dpi (name@2x.png);
// in the system's language (LANGUAGE=de window_shots ...).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/shell.h"
#include "ui/controls/up_down.h"
#include "ui/translations.h"

namespace {

void Save(QWidget& window, const QDir& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QPixmap shot = window.grab();
    if (shot.devicePixelRatio() > 1) {
        shot.save(folder.filePath(name + QStringLiteral("@2x.png")));
    } else {
        // Twice the size without smoothing, so the pixels stay as they are on screen.
        shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(folder.filePath(name + QStringLiteral(".png")));
    }
    window.hide();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[2]) == "2")
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    hatchlex::installTranslations(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    hatchlex::Shell shell;
    hatchlex::EggWindow& window = shell.eggWindow();
    const auto control = [&window](const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); };
    // Real genetics files, so the window shows "Make Egg" ready as a user sees it.
    QTemporaryDir eggs;
    for (const char* name : {"spotty.gen", "stripe.gen"}) {
        QFile file(eggs.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write("dna2");
    }
    qobject_cast<QLineEdit*>(control("motherFile"))->setText(eggs.filePath(QStringLiteral("spotty.gen")));
    qobject_cast<QCheckBox*>(control("fatherWanted"))->setChecked(true);
    qobject_cast<QLineEdit*>(control("fatherFile"))->setText(eggs.filePath(QStringLiteral("stripe.gen")));
    qobject_cast<QCheckBox*>(control("descriptionWanted"))->setChecked(true);
    qobject_cast<QPlainTextEdit*>(control("description"))
        ->setPlainText(QStringLiteral("A speckled hatchling for the spring swap."));
    auto* selector = qobject_cast<hatchlex::UpDown*>(control("eggSelector"));
    for (int i = 0; i < 10; ++i)
        selector->press(hatchlex::UpDown::Button::Next);
    // The files are checked in the background; the shot waits for the verdict.
    QElapsedTimer waited;
    waited.start();
    while (!control("makeEggButton")->isEnabled() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    Save(window, folder, QStringLiteral("main-window"));
    Save(shell.easterEggWindow(), folder, QStringLiteral("easter-egg-window"));
    return 0;
}
