#pragma once
#include <QByteArrayView>
#include <QStringList>
#include <cstring>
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
// A file's bytes; nullopt when it cannot be opened.
std::optional<QByteArray> ReadBytes(const QString& path);
// Calls take(line) for each line of bytes in code page 1251, cut by the same rules (LF and CR
// are single bytes there), as views into them, while take answers true.
template <class Take>
void ForEachByteLine(QByteArrayView bytes, Take&& take) {
  const char* const end = bytes.data() + bytes.size();
  for (const char* start = bytes.data(); start < end;) {
    const void* lf = std::memchr(start, '\n', std::size_t(end - start));
    const char* const stop = lf ? static_cast<const char*>(lf) : end;
    qsizetype len = stop - start;
    if (len > 0 && start[len - 1] == '\r') --len;
    if (!take(QByteArrayView(start, len))) return;
    start = stop + 1;
  }
}
// Line n (from 0) of a file by the same rules; nullopt when the file cannot be opened or has
// no line n.
std::optional<QString> ReadTextLine(const QString& path, qsizetype n);

// Writes the lines, each followed by CR LF, whole or not at all (a temporary file beside it is
// renamed). Creates the folder when it is missing. False when nothing could be written.
bool WriteTextLines(const QString& path, const QStringList& lines);

}  // namespace shell
