/*
 * Keeps the log lines and signals each change, so a view can follow the model.
 */
#include "coloured_log.h"

#include <QRegularExpression>

#include "shell/text_clean.h"

namespace polling {

void ColouredLog::Append(const ColouredLine& line) {
  lines_.append(line);
  emit Appended(line);
}

void ColouredLog::Clear() {
  lines_.clear();
  emit Cleared();
}

void AppendColoredLine(ColouredLog& log, const QString& text, LogColour colour) {
  // "\r\n" stands first in the pattern, otherwise one such break would count as two and add an
  // empty line.
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  const int size = log.smallFont ? 7 : 8;
  const QString shown = shell::NumSignToN(text);
  // A text without a break is one line, appended as it is.
  if (!shown.contains(u'\r') && !shown.contains(u'\n')) {
    log.Append({colour, size, shown});
    return;
  }
  for (const QString& part : shown.split(kBreak)) log.Append({colour, size, part});
}

}  // namespace polling
