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
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  const int size = log.smallFont ? 7 : 8;
  for (const QString& part : shell::NumSignToN(text).split(kBreak)) log.Append({colour, size, part});
}

}  // namespace polling
