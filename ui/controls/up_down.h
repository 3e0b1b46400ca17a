#pragma once

#include <optional>

#include <QBasicTimer>
#include <QStringList>
#include <QWidget>

namespace hatchlex {

// A vertical pair of arrows that steps a position through a fixed range, one
// at a time: the upper arrow is *next*. Held down, an arrow repeats single
// steps at an even pace. The arrow keys step it while it has the focus.
// Assistive technology sees one spin box whose value is the position's name.
class UpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Next, Previous };

    UpDown(int minimum, int maximum, QWidget* parent);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    // What each position, from the minimum on, is called where it is spoken.
    void setPositionNames(const QStringList& names) { positionNames_ = names; }
    QString positionName() const;
    // As a press of the arrow would; reports only when the position changes.
    void press(Button button);

signals:
    void clicked(hatchlex::UpDown::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QRect arrowRect(Button button) const;

    int minimum_;
    int maximum_;
    int position_;
    QStringList positionNames_;
    std::optional<Button> held_;
    QBasicTimer repeat_;
};

}  // namespace hatchlex
