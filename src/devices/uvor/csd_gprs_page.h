#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "shell/grid_model.h"

namespace devices {

// The device's permission table: 16 rows of a phone number (10), an IP address (15) and a
// port (5), kept in page 199 behind the tag "CSD_GPRS" and the request time-out byte.
constexpr int kCsdRows = 16;
constexpr int kCsdPage = 199;
constexpr int kCsdBlockSize = 521;
constexpr int kCsdDefaultTimeout = 60;
inline const QString kCsdPlaceholder = QStringLiteral("-\"\"-");
inline const QByteArray kCsdTag = QByteArrayLiteral("CSD_GPRS");

// Grid sgCSD_GPRS: 4 columns, 17 rows; headings by language, row numbers, placeholders.
void FillCsdGrid(shell::GridModel& grid, int lang);

// The row's three fields, each cut to its width, the placeholder taken as empty, padded with
// blanks: 30 characters.
QString CsdRowText(const shell::GridModel& grid, int row);
// The text followed by its CRC-16/MODBUS, low byte first.
QByteArray AppendRowCrc(const QByteArray& text);

// The time-out field made valid for writing: empty or outside 30-240 becomes 60; nothing for
// a text that is not a whole number.
std::optional<int> NormalTimeout(const QString& text);
// "CSD_GPRS", the time-out byte and the 16 rows with their CRCs.
QByteArray BuildCsdGprsBlock(const shell::GridModel& grid, int timeout);
// The block padded with "0" to a whole page.
QByteArray CsdGprsPage(const QByteArray& block);

// The reply data of 204 (two bytes, then the page): the time-out text, and the rows taken into
// the grid when the tag is right; a row with a wrong CRC or an empty field stays. Nothing for
// data too short to hold the page's table.
std::optional<QString> ParseCsdGprsPage(const QByteArray& data, shell::GridModel& grid);
// One row's 32 bytes: true when taken.
bool ParseCsdGprsRow(shell::GridModel& grid, int row, const QByteArray& bytes);

// Template lines: the time-out text, then 16 lines of 33 characters ("/" after each field).
QString CsgLineText(const shell::GridModel& grid, int row);
void ParseCsgLine(shell::GridModel& grid, int row, const QString& line);
bool WriteCsgFile(const QString& path, const QString& timeout, const shell::GridModel& grid);
// The time-out text of a template file read into the grid; nothing when it cannot be read.
std::optional<QString> ReadCsgFile(const QString& path, shell::GridModel& grid);
// The chosen name with its extension replaced by (or given) ".csg".
QString CsgFileName(const QString& chosen);

// The device's rule for the check word of the 202 request: the word from the block (header,
// zero word and fillers) and the filler position (0-61) that takes it.
struct CodeBlockRule {
  std::function<quint16(const QByteArray& block)> checkWord;
  std::function<int(quint16 checkWord)> fillerIndex;
};
// The 158-byte request body of 202 from its 32-byte header, the length field set to 160: the
// header, a zero word, 62 random filler words, one of them the check word. Empty without a
// rule.
QByteArray PackCodeBlock(const std::optional<CodeBlockRule>& rule, const QByteArray& header);

}  // namespace devices
