#pragma once
#include <QStringList>
#include <optional>

namespace shell {

// The program's text files: code page 1251, lines ended by CR LF.

// The lines of a file; nullopt when it cannot be opened. A line ends at LF, a CR before the
// LF is dropped, and a last line without an end counts; a file ending in CR LF has no empty
// line after it.
std::optional<QStringList> ReadTextLines(const QString& path);
// A file's text decoded whole, and its lines by the same rules as views into it: for a reader
// that looks at each line without keeping it.
std::optional<QString> ReadText(const QString& path);
QList<QStringView> TextLines(QStringView text);
// Line n (from 0) of a file by the same rules; nullopt when the file cannot be opened or has
// no line n.
std::optional<QString> ReadTextLine(const QString& path, qsizetype n);

// Writes the lines, each followed by CR LF, whole or not at all (a temporary file beside it is
// renamed). Creates the folder when it is missing. False when nothing could be written.
bool WriteTextLines(const QString& path, const QStringList& lines);

}  // namespace shell
