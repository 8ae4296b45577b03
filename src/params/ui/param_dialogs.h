#pragma once
#include <QString>

class QWidget;

namespace params {

// Names a control of a parameter dialog: objectName the control name, accessible name its
// caption.
template <class W>
W* Named(W* widget, const char* name, const QString& caption = {}) {
  widget->setObjectName(QString::fromLatin1(name));
  if (!caption.isEmpty()) widget->setAccessibleName(caption.trimmed());
  return widget;
}

}  // namespace params
