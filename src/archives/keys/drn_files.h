#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

namespace shell {
class AppContext;
}

// The memory-key files under Current\: DRN_0.000 .. DRN_3.000 hold quarter k (bytes
// 64k .. 64k + 63) of every block read, zone after zone from the first zone read, 512
// records of 64 bytes per zone; StatDrn.000 holds 64-byte records padded with NUL: the key
// kind, the number of the first zone read, then state, corrector number and description
// per zone.
namespace archives {

inline constexpr int kDrnRec = 64;
inline constexpr int kDrnZoneBytes = 512 * kDrnRec;

QString DrnFileName(int k);
QString DrnStatName();

bool CreateDrnFile(shell::AppContext& ctx, int k);
bool OpenDrnFile(shell::AppContext& ctx, int k);
// CreateDrnStat, then the four block files created or truncated and left open.
bool CreateDrnFiles(shell::AppContext& ctx);
// The four block files open: one open already stays as it is.
bool OpenDrnFiles(shell::AppContext& ctx);
// 64 bytes at the offset; empty when fewer than 64 could be read.
QByteArray ReadDrnRec(shell::AppContext& ctx, int k, qint64 offset);
// Up to `count` records from the offset: those read whole, in one read.
QByteArray ReadDrnRecs(shell::AppContext& ctx, int k, qint64 offset, int count);
// The same into out, whose buffer serves again.
void ReadDrnRecsInto(shell::AppContext& ctx, int k, qint64 offset, int count, QByteArray& out);
bool WriteDrnRec(shell::AppContext& ctx, int k, const QByteArray& rec);
void CloseDrnFile(shell::AppContext& ctx, int k);
void CloseDrnFiles(shell::AppContext& ctx);

// Creates the zone-state file with record 0 (the key kind); the file stays open.
bool CreateDrnStat(shell::AppContext& ctx);
// One record: the text cut to 64 characters, padded with NUL.
bool WriteDrnStatRec(shell::AppContext& ctx, const QString& text);
void CloseDrnStat(shell::AppContext& ctx);
// The records of the zone-state file as read at once: how many it holds whole, and the text of
// each (NUL bytes dropped) made when asked for.
class DrnStatRecs {
 public:
  explicit DrnStatRecs(QByteArray bytes) : bytes_(std::move(bytes)) {}
  qsizetype size() const { return bytes_.size() / kDrnRec; }
  QString Text(qsizetype i) const;
  // The text's whole number as QString::toInt reads it, the text seen on the stack.
  int Number(qsizetype i, bool* ok = nullptr) const;
  // The first zone read (0-based), from record 1: none without a number 1..16.
  std::optional<int> FirstZone() const;

 private:
  // The characters of record i, NUL bytes dropped, into out (room for kDrnRec); how many.
  qsizetype Chars(qsizetype i, QChar* out) const;

  QByteArray bytes_;
};
// None when the file cannot be read.
DrnStatRecs ReadDrnStat(shell::AppContext& ctx);
// Every record of the zone-state file, NUL bytes dropped; empty when it cannot be read.
QStringList ReadDrnStatRecs(shell::AppContext& ctx);

// The 0-based zone of a zone number 1..16, range-checked before any arithmetic, so that
// no record text can overflow it; none for another number or no number.
constexpr std::optional<int> DrnZoneIndex(int number, bool isNumber = true) {
  if (!isNumber || number < 1 || number > 16) return std::nullopt;
  return number - 1;
}

// Restores the zone display of the key window; false when the file is missing or holds
// fewer than 4 records.
bool LoadDrnStat(shell::AppContext& ctx);
int FirstEnabledZone(shell::AppContext& ctx);

// The zones the block files hold: the first (0-based) and how many, from records 1.. of the
// zone-state file; none when it holds no record 1 (a read that did not finish).
struct DrnStoredZones {
  int first = 0;
  int count = 0;
  bool Holds(int zone) const { return zone >= first && zone < first + count; }
};
std::optional<DrnStoredZones> DrnStoredRange(shell::AppContext& ctx);

}  // namespace archives
