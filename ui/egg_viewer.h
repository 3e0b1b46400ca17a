#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <QDialog>
#include <QString>

#include "formats/egg_unpacking.h"
#include "ui/courier.h"
#include "ui/dialogs.h"

class QFileDialog;
class QPushButton;

namespace hatchlex {

class PictureBox;
class ValueField;

// A small window that shows what an egg holds, read off the UI thread, and
// unpacks its genetics into a chosen folder. Its values are read-only fields
// reached with Tab, as in a property sheet. Its controls carry object names
// for tests: "picture", "pictureName", "gender", "description", "mother",
// "father", "findings", "unpackButton", "closeButton".
class EggViewer : public QDialog {
    Q_OBJECT
public:
    // Without dialogs of its own the viewer uses Qt's, owned by itself.
    explicit EggViewer(const QString& eggPath, Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~EggViewer() override;

    const QString& eggPath() const { return eggPath_; }
    bool isReading() const { return reading_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFields();
    void read();
    void showContents(const std::variant<ShownEgg, EggDamage>& contents);
    void unpack();
    void showAgain();
    std::optional<UnpackOutcome> unpackInto(const QString& folder, bool replace);
    QFileDialog& folderDialog();

    QString eggPath_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    Courier courier_;
    bool reading_ = true;
    std::optional<ShownEgg> shown_;  // what Unpack writes
    QFileDialog* folderDialog_ = nullptr;

    PictureBox* picture_;
    ValueField* pictureName_;
    ValueField* gender_;
    ValueField* description_;
    ValueField* mother_;
    ValueField* father_;
    ValueField* findings_;
    QPushButton* unpackButton_;
};

}  // namespace hatchlex
