#pragma once
#include <QString>

#include "alarm_items.h"

namespace shell {
class AppContext;
}

namespace reports {

// The lines of the alarm situations table (104 characters): "|" date 10 "|" time 5 "|"
// situation 49 "|" volume at alarm 11 "|" standard volume 11 "|" duration 11 "|", each data
// line followed by its rule line. Texts follow the report language. In the short form
// (CheckBox_ShortAl) the situation and continuation lines are left out.

inline constexpr int kAlarmTabWidth = 104;

QString CellPad(const QString& text, int width);  // blanks on the right, never cut
// "|" + lead blanks + text + trail blanks + "|": the no-entries lines of the alarm tables.
QString BoxedText(int lead, const QString& text, int trail);
// The last three cells: volume at alarm, standard volume and duration, each filled to 11.
QString AlarmValues(const QString& vol, const QString& volStd, const QString& duration);
// "|" + date filled to 10 + "|" + time filled to 5.
QString AlarmPrefix(const QString& date, const QString& time);

// The begin or end text of item k between the previous and the current word; empty when k
// did not change (item 15: its name while its bit is set).
QString AlarmStartEndText(shell::AppContext& ctx, int k, quint16 cur, quint16 prev);

void WrAlarmTabHead(shell::AppContext& ctx);
void PrAlarmTitle(shell::AppContext& ctx);
// A situation line: the first of a record with prefix and values, further ones with dashes.
void WrAlarmEmptyRow(shell::AppContext& ctx, const QString& prefix, const QString& text, const QString& values);
// The continuation of item k (not 15) when it is set in the word.
void WrAlarmContLine(shell::AppContext& ctx, const QString& prefix, int k, quint16 word);
void WrAlarmItemTotal(shell::AppContext& ctx, const QString& duration, int k);
// One item total per item that occurred: closed and day seconds as IntervalToText.
void WrAlarmTotals(shell::AppContext& ctx);
// The day total; in the short form only in a day report.
void WrAlarmDayTotal(shell::AppContext& ctx, const QString& date, const QString& values);
// The month or period total by the chosen period kind.
void WrAlarmMonthTotal(shell::AppContext& ctx, const QString& values);

}  // namespace reports
