#pragma once
#include <QAccessible>
#include <QString>

// What a screen reader reads of a widget (its name, description, ...), through Qt's
// accessibility interface.
inline QString ScreenReaderText(QObject* widget, QAccessible::Text what) {
  QAccessibleInterface* a = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return a ? a->text(what) : QStringLiteral("<no interface>");
}
