#include "ui/controls/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/controls/accessible_interfaces.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/up_down.h"
#include "ui/controls/value_field.h"

namespace hatchlex {
namespace {

// Asked before Qt's own factory, for each class of an object from its own up.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(UpDown::staticMetaObject.className()))
        return accessibleUpDown(static_cast<UpDown*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("QLineEdit"))
        return accessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(ValueField::staticMetaObject.className()))
        return accessibleValueField(static_cast<ValueField*>(object));
    // A window of no more special kind; Qt calls it a client area.
    if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl);
}

}  // namespace hatchlex
