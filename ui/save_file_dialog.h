#pragma once

#include <QFileDialog>

namespace hatchlex {

// A save dialog that, as the platforms' own do, refuses a name in a folder
// that does not exist, instead of letting the save fail afterwards.
class SaveFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const QString& filter);

protected:
    void accept() override;
};

}  // namespace hatchlex
