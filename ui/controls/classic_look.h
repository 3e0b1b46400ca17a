#pragma once

#include <QFont>
#include <QObject>

class QStyle;

namespace hatchlex {

// The look the windows are laid out for: the 8-point MS Sans Serif shipped
// with the program, so captions measure the same on every system, and check
// boxes and radio buttons with the classic 13-pixel mark and a small gap
// before the caption. One per application, owned by it.
class ClassicLook : public QObject {
    Q_OBJECT
public:
    // The application's look, made on first use; needs the QApplication.
    static ClassicLook& instance();

    QFont font() const;
    QStyle* indicatorStyle() const { return indicatorStyle_; }

private:
    explicit ClassicLook(QObject* application);

    QString fontFamily_;
    QStyle* indicatorStyle_;
};

}  // namespace hatchlex
