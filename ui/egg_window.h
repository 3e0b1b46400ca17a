#pragma once

#include <array>
#include <memory>

#include <QStringList>
#include <QWidget>

#include "dialogs.h"
#include "egg_pictures.h"
#include "error_report.h"
#include "up_down.h"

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
class PictureBox;
class RadioGroup;

// The main window: everything the user does happens here.
class TEggWindow : public QWidget {
    Q_OBJECT
public:
    // Without dialogs of its own the window uses Qt's.
    explicit TEggWindow(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TEggWindow() override;

    // The hidden window shown on the fifth and sixth double-click of the egg.
    void SetEasterEggWindow(QDialog* window) { easterEggWindow_ = window; }

    // Controls, named by role.
    PictureBox* EggImageDisplay;
    QFrame* Panel1;
    DescriptionMemo* Description;
    QCheckBox* DescriptIn;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QToolButton* MotherOpen;
    QToolButton* FatherOpen;
    QLineEdit* MotherFile;
    QCheckBox* FatherWant;
    QLineEdit* FatherFile;
    RadioGroup* Gender;
    QPushButton* CompileButton;
    QPushButton* ExitButton;
    UpDown* EggSelector;
    // The two file dialogs, kept for the window's life so each starts at the last choice.
    QFileDialog& OpenGEN();
    QFileDialog& SaveEgg();

    // State shared by the handlers for the whole run.
    int EggIndex = 0;
    bool OpeningGen = false;
    int DisplayClicks = 0;
    std::array<QImage, kEggPictureCount> EggBitmaps;

    void FormCreate();
    void FatherWantClick();
    void DescriptInClick();
    void MotherFileChange();
    void ValidateInputs();
    void MotherOpenClick();
    void FatherOpenClick();
    void CompileButtonClick();
    void ExitButtonClick();
    void EggSelectorClick(UpDown::Button button);
    void EggImageDisplayDblClick();
    // Files dropped on the window, in the order the source gave them, at a
    // point in the window's coordinates.
    void WMDropFiles(const QStringList& paths, QPoint point);

signals:
    // The program should end once the current handler has returned.
    void terminateRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildPictureRow();
    void BuildDescription();
    void BuildGeneticsGroup();
    void BuildButtons();
    void SetTabOrder();

    void OpenGenetics(QLineEdit* field);
    void PlaceFather(const QString& path);

    // Runs a handler as an event would: errors it lets through are reported.
    template <typename... Args>
    auto Handler(void (TEggWindow::*handler)(Args...))
    {
        return [this, handler](Args... args) { RunHandler(*dialogs_, [&] { (this->*handler)(args...); }); };
    }

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    QDialog* easterEggWindow_ = nullptr;
    QFileDialog* openGen_ = nullptr;
    QFileDialog* saveEgg_ = nullptr;
};

}  // namespace hatchlex
