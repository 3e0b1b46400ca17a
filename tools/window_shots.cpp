// Renews the README's pictures of the windows: window_shots <folder>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "description_memo.h"
#include "shell.h"

namespace {

void Save(QWidget& window, const QDir& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QPixmap shot = window.grab();
    // Twice the size without smoothing, so the pixels stay as they are on screen.
    shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(folder.filePath(name));
    window.hide();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    hatchlex::Shell shell;
    hatchlex::TEggWindow& window = shell.eggWindow;
    // Real genetics files, so the window shows "Make Egg" ready as a user sees it.
    QTemporaryDir eggs;
    for (const char* name : {"spotty.gen", "stripe.gen"}) {
        QFile file(eggs.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write("dna2");
    }
    window.MotherFile->setText(eggs.filePath(QStringLiteral("spotty.gen")));
    window.FatherWant->setChecked(true);
    window.FatherFile->setText(eggs.filePath(QStringLiteral("stripe.gen")));
    window.DescriptIn->setChecked(true);
    window.Description->setPlainText(QStringLiteral("A speckled hatchling for the spring swap."));
    for (int i = 0; i < 10; ++i)
        window.EggSelector->Press(hatchlex::UpDown::Button::Next);
    Save(window, folder, QStringLiteral("main-window.png"));
    Save(shell.pimmetWindow, folder, QStringLiteral("easter-egg-window.png"));
    return 0;
}
