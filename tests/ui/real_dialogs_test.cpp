// The real side of the dialog seam: Qt's own message boxes and file dialogs.
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/egg_viewer.h"
#include "ui/messages.h"
#include "tests/ui/window_fixture.h"

namespace hatchlex::testing {
namespace {

// Acts on the next modal window other than `current` once it is up; until
// then, deleting what this returns calls it off.
QPointer<QTimer> OnNextModal(std::function<void(QWidget*)> act, QWidget* current = nullptr)
{
    // The timer has no parent and frees itself once it has fired. It ticks only while an event
    // loop runs, so callers set it up before the call that opens the modal window and blocks.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, current] {
        QWidget* modal = QApplication::activeModalWidget();
        // A watcher set up from inside an open dialog finds that dialog still active, so it passes
        // it as `current` and waits for the box that comes up over it.
        if (!modal || modal == current || !modal->isVisible())
            return;
        // Stopped before act runs, because act may open another modal window, whose event loop
        // would let this timer fire again. It is deleted later and not at once, since this code
        // runs in the timer's own signal.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
    // The QPointer turns null when the timer has deleted itself, so a caller may delete what it
    // holds whether or not the watcher has fired.
    return timer;
}

// Types a file name into the dialog as the user would.
void TypeFileName(QFileDialog& dialog, const QString& name)
{
    // This is the object name of the name box in Qt's own file dialog; a native system dialog has
    // no such child to find.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
}

}  // namespace

// Opens real modal windows and answers them from OnNextModal watchers. Such a window blocks the
// test until it closes, so each watcher is set up first, notes what it sees in the test's local
// variables and ends the window; the checks follow once the blocking call has returned. Where the
// window under test is used, ScriptedDialogs passes file dialogs on to the real ones and still
// records the choices, while message boxes shown through it stay scripted.
class RealDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsTheMessageAndReturnsTheAnswer()
    {
        QWidget owner;
        QtDialogs dialogs(&owner);
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool yesIsDefault = false;
        bool plainText = false;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            plainText = box->textFormat() == Qt::PlainText;
            // No is clicked although Yes is the default, so the answer returned must come from the
            // click and not from the default.
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(dialogs.show(quitQuestion()), QMessageBox::No);
        // The message itself breaks its line with CR LF, and the box gets a plain line feed.
        QCOMPARE(text, QStringLiteral("Egg File Created. \nDo you want to quit?"));
        QCOMPARE(title, QStringLiteral("Ovarox"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(yesIsDefault);
        QVERIFY(plainText);  // a file name such as "<h1>x" is shown as it is
    }

    void openDialogReturnsTheChoiceAndStartsThereNextTime()
    {
        WindowFixture f;
        f.dialogs.UseRealFileDialogs(f.window.get());
        const QString chosen = f.Make(QStringLiteral("mom.gen"), "dna2");
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            TypeFileName(*dialog, chosen);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own checks still run.
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        f.controls.openMotherButton->click();
        // The dialog reports the path with forward slashes, while the window shows it with the
        // system's own separators.
        QCOMPARE(f.dialogs.choices.back(), std::optional<QString>(QDir::fromNativeSeparators(chosen)));
        QCOMPARE(f.controls.motherFile->text(), chosen);  // as the system writes paths

        QStringList startsAt;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Read while the dialog is still open and untouched, so this is what it offers and not
            // what was chosen in it.
            startsAt = dialog->selectedFiles();
            dialog->reject();
        });
        f.controls.openMotherButton->click();
        QCOMPARE(f.dialogs.choices.back(), std::nullopt);
        QCOMPARE(startsAt, QStringList{QDir::fromNativeSeparators(chosen)});
        QCOMPARE(f.dialogs.lastFileDialog->nameFilters(), QStringList{"Genetics Files (*.gen)"});
        const QAbstractFileIconProvider* types = f.dialogs.lastFileDialog->iconProvider();
        QCOMPARE(types->type(QFileInfo(chosen)), QStringLiteral("Vivlings 2 genetics file"));
        // The suffix is matched without regard to case.
        QCOMPARE(types->type(QFileInfo(f.Make(QStringLiteral("x.EGG"), "eggf"))), QStringLiteral("Vivlings 2 egg"));
    }

    void saveDialogAddsTheSuffixBeforeAskingToOverwrite()
    {
        WindowFixture f;
        f.controls.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        f.dialogs.UseRealFileDialogs(f.window.get());
        const QString existing = f.Make(QStringLiteral("egg1.egg"), "precious");
        QString question;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // "egg1" is typed without a folder, so the dialog has to stand in the folder that
            // holds egg1.egg.
            dialog->setDirectory(f.folder.path());
            TypeFileName(*dialog, QStringLiteral("egg1"));
            // The second watcher is set up before accept(), which does not return until the
            // overwrite question is answered. If the suffix were added only afterwards, "egg1"
            // would name no existing file and no question would come.
            OnNextModal(
                [&](QWidget* overwrite) {
                    auto* box = qobject_cast<QMessageBox*>(overwrite);
                    QVERIFY(box);
                    question = box->text();
                    box->button(QMessageBox::No)->click();
                },
                dialog);
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            QVERIFY(dialog->isVisible());             // refused to overwrite: still choosing
            // Ends the dialog so that the click on Make Egg can return; it is recorded as a
            // cancel, the only entry in choices.
            dialog->reject();
        });
        f.controls.makeEggButton->click();
        QCOMPARE(f.dialogs.choices, std::vector<std::optional<QString>>{std::nullopt});
        QVERIFY(question.contains(QStringLiteral("egg1.egg")));
        QCOMPARE(f.Read(existing), QByteArray("precious"));
        QCOMPARE(f.dialogs.lastFileDialog->nameFilters(), QStringList{"Vivlings 2 Egg Files (*.egg)"});
    }

    void saveDialogRefusesANameInAFolderThatDoesNotExist()
    {
        WindowFixture f;
        f.controls.motherFile->setText(f.Make(QStringLiteral("mom.gen"), "dna2"));
        QVERIFY(f.MakeEggEnabled());
        f.dialogs.UseRealFileDialogs(f.window.get());
        const QString missing = QDir(f.folder.path()).filePath(QStringLiteral("no such folder"));
        QString refusal;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // Only the folder is missing here, and the refusal must name that folder and not the
            // whole path with "egg1".
            TypeFileName(*dialog, missing + QStringLiteral("/egg1"));
            OnNextModal(
                [&](QWidget* box) {
                    refusal = qobject_cast<QMessageBox*>(box)->text();
                    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                },
                dialog);
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            QVERIFY(dialog->isVisible());             // still choosing
            dialog->reject();
        });
        f.controls.makeEggButton->click();
        QCOMPARE(f.dialogs.choices, std::vector<std::optional<QString>>{std::nullopt});
        QCOMPARE(refusal, missingFolderText(QDir::toNativeSeparators(missing)));
        // Had the dialog let the name through, the window would have tried the egg and reported
        // the failure in a message of its own.
        QVERIFY(f.dialogs.shown.empty());  // no egg was attempted
    }

    // A Return that ends the dialog while the name's completer is up used
    // to leave the completer's popup open, unseen, to take the next click.
    void aCompleterUpWhenTheDialogEndsLeavesTheNextClickToTheWindow()
    {
        WindowFixture f;
        f.dialogs.UseRealFileDialogs(f.window.get());
        // The click at the end needs a window that is really on the screen.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QWidget* popup = nullptr;
        OnNextModal([&](QWidget* modal) {
            popup = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer()->popup();
            popup->show();
            // Ends the dialog directly with the popup still open, the state that a Return in the
            // name box can leave behind.
            static_cast<QDialog*>(modal)->done(QDialog::Rejected);
        });
        f.controls.openMotherButton->click();
        // The popup is looked at after the dialog has closed, so the dialog must still exist then.
        // The null check covers a watcher that never ran.
        QVERIFY(popup && !popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        // Qt hands mouse input to an open popup first, so the box gets checked only if none was
        // left.
        QTest::mouseClick(f.controls.fatherWanted, Qt::LeftButton);
        QVERIFY(f.controls.fatherWanted->isChecked());
    }

    // Typed while another window holds the activation, as the name box's
    // completer takes it for a moment: Qt's own dialog then selects each
    // folder the path names on the way and writes them all into the name
    // box. The folder typed is the one chosen all the same.
    void aFolderTypedWithoutTheActivationIsTheOneChosen()
    {
        QTemporaryDir top;
        const QString typed = QDir(top.path()).filePath(QStringLiteral("shown/a/b"));
        QVERIFY(QDir().mkpath(typed));
        const std::unique_ptr<QFileDialog> dialog(
            makeFolderDialog(nullptr, QStringLiteral("Unpack"), QDir(top.path()).filePath(QStringLiteral("shown"))));
        // Shown and not executed, so the test keeps control and can type key by key.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The pause of 20 ms after each key lets the event loop run, so the dialog can follow the
        // path as it grows.
        QTest::keyClicks(name, typed, Qt::NoModifier, 20);
        QString refusal;
        const QPointer<QTimer> refused = OnNextModal(
            [&](QWidget* box) {
                refusal = qobject_cast<QMessageBox*>(box)->text();
                box->close();
            },
            dialog.get());
        QTest::keyClick(name, Qt::Key_Return);
        // No refusal is expected, so this watcher normally has not fired. Left alive, it would act
        // on a modal window of a later test and write to a `refusal` that no longer exists.
        delete refused.data();
        QCOMPARE(refusal, QString());
        QCOMPARE(dialog->result(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(dialog->selectedFiles(), QStringList{typed});
    }

    void aNameBoxNamingSeveralFoldersIsRefusedInTheDialog()
    {
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath(QStringLiteral("a")) && QDir(top.path()).mkpath(QStringLiteral("b")));
        const std::unique_ptr<QFileDialog> dialog(makeFolderDialog(nullptr, QStringLiteral("Unpack"), top.path()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // Names in quotes with spaces between them are how Qt's dialog writes several selected
        // entries.
        TypeFileName(*dialog, QStringLiteral("\"a\" \"b\""));
        QString refusal;
        OnNextModal(
            [&](QWidget* box) {
                refusal = qobject_cast<QMessageBox*>(box)->text();
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            },
            dialog.get());
        static_cast<QDialog*>(dialog.get())->accept();  // as the dialog's own button does
        QVERIFY(dialog->isVisible());                   // still choosing
        // The text is quoted just as it was typed, which is why two quotation marks stand together
        // at each end.
        QCOMPARE(refusal, QStringLiteral("Choose one folder: \"\"a\" \"b\"\" names more than one."));
    }

#ifndef _WIN32
    // The viewer's Unpack dialog, a folder path typed by the X server's
    // keyboard as fast as it goes and Return at once, round after round:
    // the genetics go into the folder typed, and the message names it.
    void theUnpackDialogsTypedFolderIsWhereTheGeneticsGo()
    {
        // The typed keys go to whichever window has the focus, so the test runs only where it was
        // given a display for itself.
        if (!qEnvironmentVariableIsSet("HATCHLEX_ON_DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Typing needs a display of its own and xdotool (tests/on_display.sh)");
        QTemporaryDir top;
        const QString egg = QDir(top.path()).filePath(QStringLiteral("shown/pair.egg"));
        QVERIFY(QDir().mkpath(QFileInfo(egg).path()));
        QFile file(egg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A small egg with a mother only: the tag and 22 zeros make up the 26 bytes before her
        // length, which is 4, followed by "dna2". The explicit 8 is needed because the length
        // field contains zero bytes, at which a plain C string would end.
        file.write(QByteArray("eggf", 4) + QByteArray(22, '\0') + QByteArray("\x04\0\0\0dna2", 8));
        file.close();
        for (int round = 0; round < 30; ++round) {
            // Each round gets a folder of its own, so a mother.gen from an earlier round cannot
            // satisfy the check.
            const QString typed = QDir(top.path()).filePath(QStringLiteral("typed%1/a/b").arg(round));
            QVERIFY(QDir().mkpath(typed));
            EggViewer viewer(egg);
            viewer.show();
            auto* unpack = viewer.findChild<QPushButton*>(QStringLiteral("unpackButton"));
            QVERIFY(QTest::qWaitFor([unpack] { return unpack->isEnabled(); }));
            QString told;
            OnNextModal([&](QWidget* dialog) {
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // Detached, so that this handler returns and the event loop can take in the keys.
                // The path is passed as $0 and so is not parsed as part of the shell command.
                QProcess::startDetached(QStringLiteral("sh"),
                                        {QStringLiteral("-c"),
                                         QStringLiteral("xdotool type --delay 0 \"$0\" && xdotool key Return"), typed});
                OnNextModal(
                    [&](QWidget* box) {
                        told = qobject_cast<QMessageBox*>(box)->text();
                        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                    },
                    dialog);
            });
            unpack->click();
            // Any box that came up over the dialog, a refusal as well, has left its text in
            // `told`, which is printed if the file is missing.
            QVERIFY2(QFile::exists(typed + QStringLiteral("/mother.gen")), qPrintable(told));
            QCOMPARE(told, unpackedMessage(typed, false).text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
#endif
};

}  // namespace hatchlex::testing

// All the tests share one QApplication, so a watcher or popup left behind by one would reach the
// next.
QTEST_MAIN(hatchlex::testing::RealDialogsTest)
#include "real_dialogs_test.moc"
