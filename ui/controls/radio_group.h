#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace hatchlex {

// A captioned group of radio buttons laid out in columns; the chosen item is
// known by its index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_.button(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup buttons_;
    int columns_;
};

}  // namespace hatchlex
