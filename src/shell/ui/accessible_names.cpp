/*
 * Gives controls the names and descriptions that screen readers speak, taken from captions with
 * their line breaks flattened.
 */
#include "accessible_names.h"

#include <QLabel>

namespace shell {

QString SpokenCaption(const QString& caption) {
  QString text = caption;
  // "A\r\n B" becomes "A", three blanks and "B" here; simplified() then folds them to "A B".
  text.replace('\r', ' ').replace('\n', ' ');
  return text.simplified();
}

void ShowsValue(QLabel* label, const QString& caption) {
  label->setTextFormat(Qt::PlainText);
  label->setAccessibleName(QString());
  label->setAccessibleDescription(SpokenCaption(caption));
}

void NameAfterCaption(QWidget* control, const QString& caption) {
  if (auto* value = qobject_cast<QLabel*>(control)) ShowsValue(value, caption);
  else control->setAccessibleName(SpokenCaption(caption));
}

}  // namespace shell
