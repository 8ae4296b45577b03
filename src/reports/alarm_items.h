#pragma once
#include <QDateTime>
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace reports {

// The 16 alarm items of the older correctors: item k (1..16) owns one bit of the alarm word.
// Item 15 is no situation: its bit marks a day-summary record.
inline constexpr int kAlarmItems = 16;
inline constexpr int kDaySummaryItem = 15;
inline constexpr quint16 kDaySummaryBit = 0x4000;

// The device bit of item k; 0 outside 1..16.
quint16 AlarmItemBit(int k);
// The device bit as four hexadecimal digits ("0001").
QString AlarmItemBitText(int k);
// The name of item k in language lang (1 Ukrainian, 3 English, else Russian); item 12 is the
// flow-sensor failure when model flag 9 or 10 is set.
QString AlarmItemName(shell::AppContext& ctx, int k, int lang);
// Item 12 carries the flow-sensor name.
bool FlowSensorNaming(shell::AppContext& ctx);

// The choice of the alarm mask window: bit k - 1 of AlarmMaskWord selects item k (item 15
// never); every corrector of the group listed; the item numbers printed in the group table.
// GrRepFlag: the run is a group report (set when the mask window is opened).
struct AlarmMask {
  quint16 AlarmMaskWord = 0xBFFF;
  quint8 MaskAllCorr = 1;
  quint8 MaskPrnNum = 1;
  quint8 GrRepFlag = 0;
};

// The state of an alarm table, shared by the corrector and the database builders.
struct AlarmState {
  quint16 AlarmCurWord = 0, AlarmPrevWord = 0;
  quint8 OtherAlarmFlag = 0;
  quint8 AlarmAnyLine = 0, AlarmDayLines = 0, AlarmRowLine = 0;
  // The answer Yes to printing the alarms of days without a closing daily record (period report).
  quint8 AlarmUnclosedDays = 0;
  QString AlarmStampFrom, AlarmStampTo;
  // Per item (index k - 1): occurred in the report, running now.
  std::array<bool, kAlarmItems> Occurred{}, Running{};
  // Per item: start of the running situation (invalid: none), seconds accumulated in the
  // current day and seconds closed by earlier day-summary records.
  std::array<QDateTime, kAlarmItems> Start{};
  std::array<qint64, kAlarmItems> DaySecs{}, ClosedSecs{};
  // Grid rows of the earliest and latest record of the day, rows to walk, the row in hand.
  int AlarmFirstRow = 0, AlarmLastRow = 0, AlarmRowCount = 0, AlarmRowCursor = 0;
  QDate DailyDateMin, DailyDateMax;
  quint16 AlarmWordGr = 0;  // the word in hand of the group alarm report
};

// OtherAlarmFlag := the word has a bit besides the day-summary bit.
void SetOtherAlarmFlag(AlarmState& s, quint16 word);
bool IsFlowSensFault(quint16 word);  // the day-summary bit is set
// The device bits of the items selected in AlarmMaskWord, item 15 left out.
quint16 AlarmMask16(const AlarmMask& m);
// The device bit of item k is set in AlarmWordGr.
bool AlarmBitSet(const AlarmState& s, int k);
void ClearAlarmTotals(AlarmState& s);
// Per-item times from AlarmCurWord and AlarmPrevWord of the record stamped t.
void AccumAlarmTimes(AlarmState& s, const QDateTime& t, const QDateTime& dayStart);
// An alarm word of a grid cell: hexadecimal once blanks are removed, 0 when it is none.
quint16 AlarmWordOf(const QString& cell);

}  // namespace reports
