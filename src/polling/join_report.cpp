/*
 * Lays out journal records as fixed-width text tables and appends them to a coloured log. Both
 * reports hand Table a list of column numbers and a function that turns a record into cell texts.
 * Texts are matched to columns by position alone, so the two lists must keep the same order and
 * length.
 */
#include "join_report.h"

#include "join_fields.h"
#include "shell/str_routines.h"

namespace polling {
namespace {

struct Column {
  const char* head;
  int width;
};
// The report column lists hold positions in this array. JoinCell checks them against a literal 9,
// which must follow the array's length, while JoinHeadLine indexes without a check.
constexpr Column kColumns[] = {
    {"Тип опрос", 9}, {"Время", 8}, {"Группа", 15}, {"Тип прибора", 12}, {"№ приб.", 7},
    {"№ стр.", 6},    {"Начало", 6}, {"Конец", 6},   {"Результат", 25},
};

// Positions count from 1 and the list from 0; value() gives an empty text when the record is too
// short.
QString Field(const JoinRecord& r, JoinField f) { return r.value(f - 1); }

LogColour ResultColour(const JoinRecord& r) {
  return Field(r, jResult) == QStringLiteral("норма") ? LogColour::Black : LogColour::Red;
}

void Line(ColouredLog& log, const QString& text, LogColour colour = LogColour::Black) { AppendColoredLine(log, text, colour); }

// Rule, head, rule, one line per record, rule.
void Table(ColouredLog& log, const QList<int>& columns, const QList<JoinRecord>& records,
           QStringList (*cells)(const JoinRecord&)) {
  const QString head = JoinHeadLine(columns);
  // The rule takes its length from the head: columns 1, 3, 4 and 8 give 8 + 12 + 7 + 25 characters
  // and five bars, 57 in all. A longer cell text pushes its line past the rule.
  const QString rule(head.size(), u'-');
  Line(log, rule);
  Line(log, head);
  Line(log, rule);
  for (const JoinRecord& r : records) {
    const QStringList texts = cells(r);
    QString line;
    for (int i = 0; i < columns.size(); ++i) line += JoinCell(columns[i], texts.value(i));
    Line(log, line + u'|', ResultColour(r));
  }
  Line(log, rule);
}

}  // namespace

QString JoinCell(int column, const QString& text) {
  return u'|' + shell::PadRight(u' ', text, column >= 0 && column < 9 ? kColumns[column].width : 0);
}

QString JoinHeadLine(const QList<int>& columns) {
  QString line;
  for (int c : columns) line += JoinCell(c, QString::fromUtf8(kColumns[c].head));
  return line + u'|';
}

QString ShortModeName(const QString& mode) {
  static const char* const kNames[] = {"опр.выкл.", "опр.корр.", "опр.груп.", "опр.врем."};
  bool ok = false;
  const int m = mode.toInt(&ok);
  // "3" gives "опр.врем."; a number outside 0 to 3 or a text that is no number comes back
  // unchanged.
  return ok && m >= 0 && m < 4 ? QString::fromUtf8(kNames[m]) : mode;
}

void JoinRowReport(ColouredLog& log, const QStringList& scheduleRow, const QList<JoinRecord>& devices) {
  Line(log,
       QStringLiteral("Группа \"%1\" / строка %2  / начало (%3) / конец (%4)/")
           .arg(scheduleRow.value(1), scheduleRow.value(0), scheduleRow.value(2), scheduleRow.value(3)),
       LogColour::Blue);
  Table(log, {1, 3, 4, 8}, devices, [](const JoinRecord& r) {
    return QStringList{Field(r, jDateModif), Field(r, jTypeMesk), Field(r, jSerialNum), Field(r, jResult)};
  });
}

void JoinDayReport(ColouredLog& log, const QList<JoinRecord>& devices) {
  Table(log, {1, 0, 5, 3, 4, 6, 7, 8}, devices, [](const JoinRecord& r) {
    // The times are cut to hours and minutes, "08:30:00" to "08:30", to fit columns six wide.
    return QStringList{Field(r, jDateModif),     ShortModeName(Field(r, jnRegWrkCh)), Field(r, jNumStrT),
                       Field(r, jTypeMesk),      Field(r, jSerialNum),                Field(r, jBegCh).left(5),
                       Field(r, jEndCh).left(5), Field(r, jResult)};
  });
}

}  // namespace polling
