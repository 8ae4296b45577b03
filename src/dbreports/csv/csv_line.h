#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

namespace dbreports {

// A CSV field as it stands; quoted (inner quotes doubled) when it holds the delimiter, a
// quote, CR or LF, so that it stays one field.
QString CsvField(const QString& text, QChar delim);
// Each field followed by the delimiter.
QString CsvRow(const QStringList& fields, QChar delim);

// The CSV form of a report line: empty for an empty line; a leading "|" dropped, the rest
// split at the bars, every cell kept with its blanks and followed by the delimiter except
// the text after the last bar, which closes the line as it stands ("|a|b|" -> "a,b,",
// "x|y" -> "x,y").
QString RepLineToCsv(const QString& line, QChar delim);

}  // namespace dbreports
