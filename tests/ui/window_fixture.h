/*
 * Gives each window test a fresh main window wired to scripted dialogs, with a temporary folder
 * for the files it reads and writes. The fixture builds the window on its own dialogs and then
 * looks up the controls by type and object name, so tests act on the same widgets a user would.
 * File checks run in the background, so a test that changes a path should ask MakeEggEnabled,
 * which waits for the answers, before it judges the button.
 */
#pragma once

#include <memory>

#include <QByteArray>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "tests/ui/scripted_dialogs.h"
#include "ui/controls/description_memo.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/up_down.h"
#include "ui/egg_window.h"

namespace hatchlex::testing {

// The main window's controls, found by their object names.
struct EggWindowControls {
    explicit EggWindowControls(const EggWindow& window)
        : eggPicture(find<PictureBox>(window, "eggPicture")),
          descriptionPanel(find<QFrame>(window, "descriptionPanel")),
          description(find<DescriptionMemo>(window, "description")),
          descriptionWanted(find<QCheckBox>(window, "descriptionWanted")),
          geneticsGroup(find<QGroupBox>(window, "geneticsGroup")),
          motherLabel(find<QLabel>(window, "motherLabel")),
          openMotherButton(find<QToolButton>(window, "openMotherButton")),
          openFatherButton(find<QToolButton>(window, "openFatherButton")),
          motherFile(find<QLineEdit>(window, "motherFile")),
          fatherWanted(find<QCheckBox>(window, "fatherWanted")),
          fatherFile(find<QLineEdit>(window, "fatherFile")),
          gender(find<RadioGroup>(window, "gender")),
          makeEggButton(find<QPushButton>(window, "makeEggButton")),
          abortButton(find<QPushButton>(window, "abortButton")),
          eggSelector(find<UpDown>(window, "eggSelector"))
    {
    }

    // Searches the whole tree below the window for a child matching both type and name. A miss
    // aborts the run, so the pointers kept here are never null; it is static because it runs while
    // the members are still being initialised.
    template <typename Control>
    static Control* find(const QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QLatin1String(name));
        if (!control)
            qFatal("The window has no control named %s", name);
        return control;
    }

    // The window's widget tree owns the controls; these pointers are valid only as long as the
    // window is.
    PictureBox* eggPicture;
    QFrame* descriptionPanel;
    DescriptionMemo* description;
    QCheckBox* descriptionWanted;
    QGroupBox* geneticsGroup;
    QLabel* motherLabel;
    QToolButton* openMotherButton;
    QToolButton* openFatherButton;
    QLineEdit* motherFile;
    QCheckBox* fatherWanted;
    QLineEdit* fatherFile;
    RadioGroup* gender;
    QPushButton* makeEggButton;
    QPushButton* abortButton;
    UpDown* eggSelector;
};

// A fresh main window with scripted dialogs and a folder for its files.
struct WindowFixture {
    WindowFixture() : window(std::make_unique<EggWindow>(&dialogs)), controls(*window) {}

    // Creates the file or replaces its content. QFile closes it on return, so the bytes are
    // written out before the caller uses the path.
    QString Make(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return QDir::toNativeSeparators(path);
    }

    // Names a file in the folder without creating it, for paths that must not exist yet.
    QString Path(const QString& name) const { return QDir::toNativeSeparators(folder.filePath(name)); }

    // A file that cannot be opened reads as empty, just like an empty one, so compare with content
    // that is not empty.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window checks the fields' files off its thread; this waits for the answers.
    void WaitForFileChecks() const
    {
        // Waiting runs the event loop, which the answers need to reach the window. A timeout only
        // warns; the test's own comparison then decides.
        if (!QTest::qWaitFor([this] { return !window->isCheckingFiles(); }))
            qWarning("The checks of the file fields did not end");
    }

    bool MakeEggEnabled() const
    {
        WaitForFileChecks();
        return controls.makeEggButton->isEnabled();
    }

    // The order of these members matters. The window takes a pointer to the dialogs and the
    // controls are looked up in the window, so each is built after what it uses and destroyed
    // before it.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<EggWindow> window;
    EggWindowControls controls;
};

}  // namespace hatchlex::testing
