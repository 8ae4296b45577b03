#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace database {

// The working state of one check-and-write and its bookkeeping. One object on the context.
// A date-time of a row is an invalid QDateTime where the program holds 0.
struct WriteState {
  // The step in hand: data rows of its grid; per row (index = grid row - 1) its date-time,
  // or none when it has none, repeats an earlier row or is stored already.
  int WrRowCount = 0;
  std::vector<QDateTime> WrRowDT;
  // The rows to write, ascending by date-time (ties in grid order); a row index is the grid
  // row - 1. The writers walk exactly these.
  std::vector<QDateTime> WrOrderDT;
  std::vector<int> WrOrderRow;
  int WrOrderCount = 0;
  QDateTime WrPeriodFrom, WrPeriodTo;
  QDateTime RowDateTime;
  bool DateTimeOk = false;
  quint8 WrStopFlag = 0;
  quint16 WrTickCount = 0;
  QDateTime LastStoredDT;

  quint8 DataSrcKind = 8;  // where the data came from: 1 modem poll ... 7 page file, 8 unknown
  quint8 DbWritePending = 0;

  // Archive kinds asked for and written: eleven "0"/"1" characters, position 1 first.
  QString ArcFlagsRd = QStringLiteral("00000000000");
  QString ArcFlagsWr = QStringLiteral("00000000000");
  // First [0] and last [1] record written per bookkeeping kind 2..9 (index kind - 2).
  struct FirstLast {
    std::array<std::array<QDateTime, 8>, 2> DT;
    std::array<std::array<qint32, 8>, 2> Num;
  } FirstLastRec;
  QDateTime ParFileTime;

  // The progress gauge of the write window.
  int GaugeMax = 1092;
  int GaugeProgress = 0;

  void SetWrFlag(int pos) { ArcFlagsWr[pos - 1] = u'1'; }
};

}  // namespace database
