#pragma once
#include <QDateTime>
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace database {

// Where the data being written came from (DataSrcKind), and the names the read-book stores
// for the codes (DataSourceNames, 0..8).
namespace src {
inline constexpr quint8 Reference = 0, ModemPoll = 1, CablePoll = 2, Drn = 3, ReportFile = 4, CableRead = 5,
                        PackFile = 6, PageFile = 7, Unknown = 8;
}
const QString& DataSourceName(quint8 code);

// The bookkeeping kinds of FirstLastRec: 2 hourly, 3 daily, 4 monthly, 5 changes, 6 alarms,
// 7 hourly alarms of the newer type, 8 operative, 9 special.
inline constexpr int kFirstBookKind = 2;
inline constexpr int kLastBookKind = 9;

// The first (row 0) and the last (row 1) record written of each bookkeeping kind; "none" is
// 01.01.2000 00:00 and -1.
class FirstLastRecords {
 public:
  FirstLastRecords();
  void Reset();
  const QDateTime& DT(int row, int kind) const { return dt_[row][kind - kFirstBookKind]; }
  qint32 Num(int row, int kind) const { return num_[row][kind - kFirstBookKind]; }
  void Set(int row, int kind, const QDateTime& dt, qint32 num);

 private:
  static constexpr int kKinds = kLastBookKind - kFirstBookKind + 1;
  std::array<std::array<QDateTime, kKinds>, 2> dt_;
  std::array<std::array<qint32, kKinds>, 2> num_;
};

// What one write of a corrector into the database did. The archive-kind flag texts hold a
// "0"/"1" character per position 1..11: 2 hourly, 3 daily, 4 monthly, 5 alarms, 6 operative,
// 9 changes, 11 special (7 gas, 8 clock, 10 instantaneous values in the written flags).
inline constexpr int kArcFlagCount = 11;
struct WrBookkeeping {
  quint8 DataSrcKind = src::Reference;
  QString ArcFlagsRd;  // the archive kinds asked for
  QString ArcFlagsWr;  // the archive kinds written
  FirstLastRecords FirstLastRec;
  QDateTime ParFileTime;  // when this write wrote the parameter file; 01.01.2000 00:00 when it did not

  WrBookkeeping();
};

// Eleven "0" characters.
QString NoArcFlags();
// Character n (from 1) of the flag text := c; a shorter text is first filled with "0".
void SetArcFlag(QString& flags, int n, char c);
char BoolToCh01(quint8 b);
// ArcFlagsRd from the archive presence of the corrector in hand (ArcPresentCor): the hourly,
// daily, monthly, alarm, operative, changes and special positions; the others stay.
void SetArcFlagsFromCor(shell::AppContext& ctx);
// Every archive kind asked for; the other positions stay.
void SetArcFlagsAll(shell::AppContext& ctx);
// FirstLastRec and ParFileTime back to "none".
void ResetFirstLastRec(shell::AppContext& ctx);

}  // namespace database
