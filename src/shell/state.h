#pragma once
#include <QDateTime>
#include <QString>
#include <array>

namespace shell {

// The program-wide variables of the shell.
struct State {
  quint8 ProgEdition = 10;  // edition byte 0..10
  quint8 LangUI = 2;        // 1 Ukrainian, 2 Russian, 3 English

  // ---- common routines: number texts, dates and periods, database clean-up ----
  quint8 UnitIdx = 1;      // energy unit: 1 Gcal, 2 kWh, 3 MJ
  quint8 VolDecimals = 2;  // decimal places of volume texts (MilliToText)

  // Date state (InitDateHelpers). Program date-times are wall-clock values without a
  // zone, held as UTC QDateTimes (ProgDateTime) so that arithmetic never shifts them.
  QChar DateSep = '.';
  QChar TimeSep = ':';
  QDateTime EpochDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
  QTime DayEndTime = QTime(23, 59);
  QTime OneHourTime = QTime(1, 0);
  quint8 DateValid = 0;  // the last date text or device stamp was valid
  QString DateDay, DateMonth, DateYear;  // digit groups of the last ParseDateText
  QDateTime PeriodStart, PeriodEnd;      // the selected report or chart period
  QDateTime LastDateTime, LastDate;      // last accepted by CheckDateTimeText / CheckDateText

  // Database clean-up marks: [0] is byte 1 (lock files found), [1] byte 2 (query tables found).
  std::array<quint8, 2> DbCleanFlags{};
};

}  // namespace shell
