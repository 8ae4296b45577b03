#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace shell {
class AppContext;
}

namespace database {

// The corrector's parameter file Param\p_<stem>.000: 200-byte records without header or
// trailer, each a length byte and 199 text positions filled with blanks. Header records
// begin with byte 11, value records (the parameter table, the coefficient tables) with 7,
// comment records (older files) with 12; other records are skipped by the reader.
inline constexpr int kParRecSize = 200;
inline constexpr int kParRecText = kParRecSize - 1;

// DirProg + "Param\p_" + stem + ".000"; empty when the stem may not name a file.
QString ParFilePath(shell::AppContext& ctx, const QString& stem);

// Writes the file of the corrector in hand whole or not at all; ParFileTime := now when it
// was written. False when it could not be.
bool WrParFile(shell::AppContext& ctx, const QString& stem);
// One record: the length byte holds min(length, 199), the text stands cut to 199 positions.
// True when all 200 bytes were written.
bool WrRec200(QIODevice& out, const QByteArray& text);
// The text of the next record (its first min(L, 199) positions); nullopt when fewer than 200
// bytes remain.
std::optional<QByteArray> RdRec200(QIODevice& in);
// Reads the file into the parameters window, the archive presence, the parameter table and
// the coefficient tables. A missing file changes nothing more than the first resets; a
// damaged one stops with its message and resets the window; value records beyond the tables
// are ignored.
void RdParFile(shell::AppContext& ctx, const QString& stem);

}  // namespace database
