#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <span>

#include "shell/caption_tables.h"
#include "shell/grid_model.h"

namespace shell {
struct State;
}

namespace devices {

// How a row's bytes are shown: 1 a byte, 3 an unsigned 32-bit number, 5 a 32-bit float with
// two decimals, 7 a 24-bit minute stamp, 9 a text.
enum ValueKind : quint8 { kKindByte = 1, kKindDWord = 3, kKindSingle = 5, kKindMinutes = 7, kKindText = 9 };

struct RowLayout {
  quint8 kind;
  quint8 width;
};

// The rows of the flag payload (extended 46 rows, 48 bytes; basic 43 rows, 45 bytes) and of
// the telemetry payload (17 rows).
std::span<const RowLayout> ExtFlagLayoutRows();
std::span<const RowLayout> BasicFlagLayoutRows();
std::span<const RowLayout> TelemLayoutRows();

// The row labels, three languages.
extern const shell::Lang3Table ExtFlagLabels;    // 46 rows, row 0 is grid row 1
extern const shell::Lang3Table BasicFlagLabels;  // 43 rows
extern const shell::Lang3Table TelemLabels;      // 17 rows

// What a row shows when it was not decoded.
inline const QString kNoValue = QStringLiteral("--\"--");
// A stamp of 0 or an invalid date.
inline const QString kNoDate = QStringLiteral("-\"-");

// The text of one value; `packed` leaves the blank out of a date. Empty for an unknown kind.
QString ValueText(shell::State& s, const RowLayout& row, const QByteArray& bytes, bool packed);

// Decodes the rows in order into column 1 of grid rows 1.. from the payload's first byte;
// only rows for which `shown` holds are written, and a row whose bytes lie past the payload
// shows kNoValue. Nothing is decoded for a payload under 4 bytes; `rows` limits the rows read.
// With `others`, every row of the layout is written once: a row not decoded (or of a kind
// without a text) shows *others.
void DecodeRows(shell::State& s, shell::GridModel& grid, const QByteArray& payload, std::span<const RowLayout> layout,
                int rows, bool packed, const std::function<bool(int row)>& shown, const QString* others = nullptr);

}  // namespace devices
