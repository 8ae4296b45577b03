#pragma once
#include <QString>
#include <QStringList>

namespace testsupport {

// The cells of a report table line "|a|b|...|" without the outer bars, blanks cut.
inline QStringList ReportCells(const QString& line) {
  QStringList cells = line.split(QLatin1Char('|'));
  cells = cells.mid(1, cells.size() - 2);
  for (QString& c : cells) c = c.trimmed();
  return cells;
}

}  // namespace testsupport
