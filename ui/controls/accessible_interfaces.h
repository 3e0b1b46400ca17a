#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace hatchlex {

class UpDown;

QAccessibleInterface* accessibleUpDown(UpDown* upDown);
QAccessibleInterface* accessibleLineEdit(QLineEdit* field);

}  // namespace hatchlex
