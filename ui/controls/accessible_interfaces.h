/*
 * Declares one maker function per control, so callers need no knowledge of the classes behind
 * them.
 */
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace hatchlex {

class UpDown;
class ValueField;

QAccessibleInterface* accessibleUpDown(UpDown* upDown);
QAccessibleInterface* accessibleLineEdit(QLineEdit* field);
QAccessibleInterface* accessibleValueField(ValueField* field);

}  // namespace hatchlex
