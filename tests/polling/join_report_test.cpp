/*
 * Builds journal records by hand, runs them through the row report and the day report, and
 * compares the coloured log they fill with exact expected text. Device makes the input and Texts
 * strips the colours off the output, so text and colour are checked apart. Nothing here reads a
 * table or a clock: the reports depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include "polling/join_fields.h"
#include "polling/join_report.h"

namespace {

using namespace polling;

// The j constants count fields from 1 while the record is indexed from 0, hence the - 1 on each.
// Model and result are decoded as UTF-8 because they hold Cyrillic; fromLatin1 would garble them.
JoinRecord Device(const char* time, const char* mode, const char* row, const char* model, const char* serial,
                  const char* beg, const char* end, const char* result) {
  JoinRecord r(kJoinFieldCount);
  r[jDateModif - 1] = QString::fromLatin1(time);
  r[jnRegWrkCh - 1] = QString::fromLatin1(mode);
  r[jNumStrT - 1] = QString::fromLatin1(row);
  r[jTypeMesk - 1] = QString::fromUtf8(model);
  r[jSerialNum - 1] = QString::fromLatin1(serial);
  r[jBegCh - 1] = QString::fromLatin1(beg);
  r[jEndCh - 1] = QString::fromLatin1(end);
  r[jResult - 1] = QString::fromUtf8(result);
  return r;
}

QStringList Texts(const ColouredLog& log) {
  QStringList out;
  for (const auto& l : log.Lines()) out << l.text;
  return out;
}

TEST(JoinReport, CellsArePaddedNeverCut) {
  EXPECT_EQ(JoinCell(0, QStringLiteral("опр.груп.")), QStringLiteral("|опр.груп."));
  // Column 5 is six characters wide, so "7" gains five blanks. The eight characters of a full time
  // in column 6 stay whole and push the line out.
  EXPECT_EQ(JoinCell(5, QStringLiteral("7")), QStringLiteral("|7     "));
  EXPECT_EQ(JoinCell(6, QStringLiteral("12:00:00")), QStringLiteral("|12:00:00"));
  EXPECT_EQ(ShortModeName(QStringLiteral("0")), QStringLiteral("опр.выкл."));
  EXPECT_EQ(ShortModeName(QStringLiteral("3")), QStringLiteral("опр.врем."));
}

TEST(JoinReport, RowReportListsTheRowsDevices) {
  ColouredLog log;
  JoinRowReport(log, {"2", "Север", "10:00", "11:00", "10:05:00", "ошибка"},
                {Device("10:01:02", "3", "2", "ТАВО-1.01", "00123", "10:00", "11:00", "норма"),
                 Device("10:04:59", "3", "2", "ТАВО-2.01", "04711", "10:00", "11:00", "ошибка обмена с прибором")});
  const QString head = QStringLiteral("|Время   |Тип прибора |N приб.|Результат                |");
  // Built from the header's length, so the dash lines must match the table's width.
  const QString rule(head.size(), u'-');
  EXPECT_EQ(Texts(log), (QStringList{"Группа \"Север\" / строка 2  / начало (10:00) / конец (11:00)/", rule, head, rule,
                                     "|10:01:02|ТАВО-1.01   |00123  |норма                    |",
                                     "|10:04:59|ТАВО-2.01   |04711  |ошибка обмена с прибором |", rule}));
  EXPECT_EQ(log.Lines()[0].colour, LogColour::Blue);
  EXPECT_EQ(log.Lines()[4].colour, LogColour::Black);
  // "норма" gives a black line, the exchange error a red one.
  EXPECT_EQ(log.Lines()[5].colour, LogColour::Red);
}

TEST(JoinReport, DayReportShowsModeRowAndWindow) {
  ColouredLog log;
  JoinDayReport(log, {Device("09:00:01", "1", "0", "ТАВО-1.01", "00123", "00:00:00", "00:00:00", "нет заданий")});
  const QString head =
      QStringLiteral("|Время   |Тип опрос|N стр.|Тип прибора |N приб.|Начало|Конец |Результат                |");
  ASSERT_EQ(log.LineCount(), 5);
  EXPECT_EQ(log.Lines()[1].text, head);
  EXPECT_EQ(log.Lines()[0].text, QString(head.size(), u'-'));
  // The window times lose their seconds before they reach the cell, since padding by itself would
  // leave "00:00:00" whole.
  EXPECT_EQ(log.Lines()[3].text,
            QStringLiteral("|09:00:01|опр.корр.|0     |ТАВО-1.01   |00123  |00:00 |00:00 |нет заданий              |"));
  EXPECT_EQ(log.Lines()[3].colour, LogColour::Red);
}

}  // namespace
