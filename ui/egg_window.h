#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "formats/genetics_file.h"
#include "ui/controls/up_down.h"
#include "ui/dialogs.h"
#include "ui/egg_picture_images.h"
#include "ui/file_opening.h"

class QCheckBox;
class QDialog;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace hatchlex {

class DescriptionMemo;
class GeneticsChecks;
class PictureBox;
class RadioGroup;

// The main window: everything the user does happens here. Its controls carry
// object names ("motherFile", "makeEggButton", ...) by which tests find them.
class EggWindow : public QWidget {
    Q_OBJECT
public:
    // Without dialogs of its own the window uses Qt's.
    explicit EggWindow(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~EggWindow() override;

    // The hidden window shown on the fifth and sixth double-click of the egg.
    // Built on its first showing, by window.
    void setEasterEggWindow(std::function<QDialog*()> window) { easterEggWindow_ = std::move(window); }

    // Files the program was given, known by their first bytes: genetics
    // files go into the fields as a drop of them would, but a single one is
    // the mother; eggs open in viewers of their own. Shows the window, unless
    // every file is an egg: then the viewers alone come up, and
    // terminateRequested follows when the last is closed.
    void openFiles(const QStringList& paths);

    int eggPictureIndex() const { return eggPictureIndex_; }
    // True while an open command holds the chosen file.
    bool isOpeningGeneticsFile() const { return openingGeneticsFile_; }
    // True while an answer about the fields' files is still to come.
    bool isCheckingFiles() const;
    int eggPictureDoubleClicks() const { return eggPictureDoubleClicks_; }

signals:
    // The program should end once the current handler has returned.
    void terminateRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPictureRow();
    void buildDescription();
    void buildGeneticsGroup();
    void buildButtons();
    void setTabOrder();
    // Built on first use and kept, so each starts at the last choice.
    QFileDialog& openDialog();
    QFileDialog& saveDialog();

    // Commands.
    void openMother();
    void openFather();
    void makeEgg();
    void abort();
    void stepEggPicture(UpDown::Button button);
    void showEggPicture();
    const QImage& eggPicture(int index);
    void eggPictureDoubleClicked();
    DropZone dropZoneAt(QPoint point) const;

    // The rules that keep the controls consistent.
    void applyFatherChoice();
    void applyDescriptionChoice();
    void checkMotherFile();
    void checkFatherFile();
    void validateInputs();

    void openGeneticsInto(QLineEdit* field);
    void placeFather(const QString& path);

    // Runs a handler as an event would: errors it lets through are reported.
    template <typename... Args>
    auto guarded(void (EggWindow::*handler)(Args...));

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    std::function<QDialog*()> easterEggWindow_;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    // The files last chosen in them, where they open next.
    QString lastGenetics_;
    QString lastEgg_;

    PictureBox* eggPicture_;
    QFrame* descriptionPanel_;
    DescriptionMemo* description_;
    QCheckBox* descriptionWanted_;
    QGroupBox* geneticsGroup_;
    QLabel* motherLabel_;
    QToolButton* openMotherButton_;
    QToolButton* openFatherButton_;
    QLineEdit* motherFile_;
    QCheckBox* fatherWanted_;
    QLineEdit* fatherFile_;
    RadioGroup* gender_;
    QPushButton* makeEggButton_;
    QPushButton* abortButton_;
    UpDown* eggSelector_;

    GeneticsChecks* fileChecks_;
    FileOpening* opening_;
    std::array<QImage, kEggPictureCount> eggPictures_;  // null until first shown
    int eggPictureIndex_ = 0;
    bool openingGeneticsFile_ = false;
    int eggPictureDoubleClicks_ = 0;
};

}  // namespace hatchlex
