/*
 * Builds CSV text from fields and from report lines divided by bars, with CsvField quoting each
 * cell where needed.
 */
#include "csv_line.h"

namespace dbreports {

QString CsvField(const QString& text, QChar delim) {
  const bool quote = text.contains(delim) || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
  if (!quote) return text;
  QString inner = text;
  inner.replace(u'"', QStringLiteral("\"\""));
  return u'"' + inner + u'"';
}

QString CsvRow(const QStringList& fields, QChar delim) {
  QString row;
  for (const QString& f : fields) row += CsvField(f, delim) + delim;
  return row;
}

QString RepLineToCsv(const QString& line, QChar delim) {
  if (line.isEmpty()) return {};
  // split returns at least one element, so last() is valid even for a lone "|", which gives an
  // empty line.
  const QStringList cells = (line.startsWith(u'|') ? line.mid(1) : line).split(u'|');
  return CsvRow(cells.first(cells.size() - 1), delim) + CsvField(cells.last(), delim);
}

}  // namespace dbreports
