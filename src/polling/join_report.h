#pragma once
#include <QList>
#include <QStringList>

#include "coloured_log.h"

namespace polling {

// A journal record: its field texts by position, field 1 at index 0.
using JoinRecord = QStringList;

// The journal window's table cell: "|" and the text padded to the column's width, never cut.
QString JoinCell(int column, const QString& text);
// The head of the columns, in the order given, closed by "|".
QString JoinHeadLine(const QList<int>& columns);
// Short name of a polling mode: "опр.выкл.", "опр.корр.", "опр.груп.", "опр.врем.".
QString ShortModeName(const QString& mode);

// Mode 0: the exchanges of one schedule row (its number, group, start and end).
void JoinRowReport(ColouredLog& log, const QStringList& scheduleRow, const QList<JoinRecord>& devices);
// Mode 1: every device exchange of the day.
void JoinDayReport(ColouredLog& log, const QList<JoinRecord>& devices);

}  // namespace polling
