/*
 * Checks how a report period is worked out from a typed date and the corrector's contract hour and
 * day. The fixture binds three hooks to its own fields, so a test changes a field and the next
 * call sees it. The calls write the period into the context's shell state, which the tests read
 * back as one string. On a refusal they look at the message shown and at what became of the
 * earlier period.
 */
#include <gtest/gtest.h>

#include "shell/dates.h"
#include "shell/hooks.h"
#include "shell/report_periods.h"
#include "support/temp_home.h"

namespace {

using namespace shell;

const QString kNoInfo = QStringLiteral("НЕТ ИНФОРМАЦИИ ПАРАМЕТРОВ КОРРЕКТОРА");

// A context whose parameters window holds a read corrector with contract hour 10:00.
class ReportPeriods : public ::testing::Test {
 protected:
  ReportPeriods() {
    Hooks& h = home.ctx().Part<Hooks>();
    h.ContractHourText = [this] { return hour; };
    h.ContractDayText = [this] { return day; };
    h.CorNumKnown = [this] { return known; };
    home.ctx().shell.PeriodStart = Stale();
    home.ctx().shell.PeriodEnd = Stale();
  }
  // A date that no case here produces, so a period written by a refused call cannot pass for the
  // starting one.
  static QDateTime Stale() { return ProgDateTime(QDate(2020, 1, 1)); }
  QString Period() {
    const State& s = home.ctx().shell;
    return s.PeriodStart.toString("dd.MM.yyyy HH:mm") + " - " + s.PeriodEnd.toString("dd.MM.yyyy HH:mm");
  }
  // Tells something only while no call has succeeded since construction, so the tests using it
  // make nothing but refused calls.
  bool Unchanged() { return home.ctx().shell.PeriodStart == Stale() && home.ctx().shell.PeriodEnd == Stale(); }

  testsupport::TempHome home;
  QString hour = "10:00", day = "0";
  bool known = true;
};

TEST_F(ReportPeriods, GasDayRunsFromTheContractHour) {
  EXPECT_TRUE(SetGasDayPeriod(home.ctx(), "15.3.24"));
  EXPECT_EQ(Period(), "15.03.2024 10:00 - 16.03.2024 09:59");
  // A blank in front of a one-digit hour is accepted: " 9:00" starts the day at 09:00 and ends it
  // at 08:59.
  hour = " 9:00";
  EXPECT_TRUE(SetGasDayPeriod(home.ctx(), "31.12.2024"));
  EXPECT_EQ(Period(), "31.12.2024 09:00 - 01.01.2025 08:59");
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(ReportPeriods, GasDayRefusals) {
  struct Case { quint8 lang; QString date; bool known; QString hour; QString message; };
  // The date is refused in the first three rows, the hooks' answers in the last two. 31.12.1999 is
  // a real date and is refused all the same; an hour of "__:__" gives the same message as an
  // unknown corrector.
  const Case cases[] = {
      {2, "32.01.2024", true, "10:00", "ОШИБКА ФОРМАТА ДАТЫ : 32.01.2024"},
      {1, "x", true, "10:00", "ПОМИЛКА ФОРМАТУ ДАТИ:x"},
      {3, "31.12.1999", true, "10:00", "DATE FORMAT ERROR : 31.12.1999"},
      {2, "15.03.2024", false, "10:00", kNoInfo},
      {2, "15.03.2024", true, "__:__", kNoInfo},
  };
  for (const Case& c : cases) {
    home.ui().messages.clear();
    home.ctx().shell.LangUI = c.lang;
    known = c.known;
    hour = c.hour;
    EXPECT_FALSE(SetGasDayPeriod(home.ctx(), c.date)) << c.date.toStdString();
    EXPECT_EQ(home.ui().messages, QStringList{c.message});
    EXPECT_TRUE(Unchanged());
  }
}

TEST_F(ReportPeriods, DaysPeriod) {
  EXPECT_TRUE(SetDaysPeriod(home.ctx(), "14.03.2024", "15.03.2024"));
  EXPECT_EQ(Period(), "14.03.2024 10:00 - 16.03.2024 09:59");
  EXPECT_TRUE(SetDaysPeriod(home.ctx(), "15.03.2024", "15.03.2024"));
  EXPECT_EQ(Period(), "15.03.2024 10:00 - 16.03.2024 09:59");
  // A reversed range answers false yet leaves a new period behind, and without a message: the
  // count of one below covers both failed calls.
  EXPECT_FALSE(SetDaysPeriod(home.ctx(), "16.03.2024", "10.03.2024"));
  EXPECT_EQ(Period(), "10.03.2024 10:00 - 11.03.2024 09:59") << "the second day's period stays";
  EXPECT_FALSE(SetDaysPeriod(home.ctx(), "bad", "10.03.2024"));
  EXPECT_EQ(home.ui().messages.size(), 1);
}

TEST_F(ReportPeriods, MonthPeriodByContractDay) {
  struct Case { QString day, date, period; };
  // Days 1 to 28 start the period on the latest such day not after the date: 20 puts 15.03 in the
  // month begun on 20.02, while 15 starts on 15.12 itself. Zero and below count back from the
  // month's end: -2 gives 29 - 2 = 27.02 and 31 - 2 = 29.03. 245 turns into 245 - 256 = -11.
  const Case cases[] = {
      {"0", "15.03.2024", "29.02.2024 10:00 - 31.03.2024 09:59"},
      {"5", "15.03.2024", "05.03.2024 10:00 - 05.04.2024 09:59"},
      {"20", "15.03.2024", "20.02.2024 10:00 - 20.03.2024 09:59"},
      {"-2", "15.03.2024", "27.02.2024 10:00 - 29.03.2024 09:59"},
      {"-11", "15.03.2024", "18.02.2024 10:00 - 20.03.2024 09:59"},
      {"245", "15.03.2024", "18.02.2024 10:00 - 20.03.2024 09:59"},  // a signed byte: -11
      {"1", "31.01.2024", "01.01.2024 10:00 - 01.02.2024 09:59"},
      {"15", "15.12.2024", "15.12.2024 10:00 - 15.01.2025 09:59"},
      {"28", "01.01.2025", "28.12.2024 10:00 - 28.01.2025 09:59"},
      {" 16 ", "10.03.2023", "16.02.2023 10:00 - 16.03.2023 09:59"},
  };
  for (const Case& c : cases) {
    day = c.day;
    EXPECT_TRUE(SetMonthPeriod(home.ctx(), c.date)) << c.day.toStdString();
    EXPECT_EQ(Period(), c.period) << c.day.toStdString();
  }
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

// A contract day outside -11..28 used to answer true over the previous period.
TEST_F(ReportPeriods, MonthPeriodRefusesAndKeepsThePeriod) {
  struct Case { QString day, date; bool known; QString message; };
  const Case cases[] = {
      {"29", "15.03.2024", true, kNoInfo},
      {"-12", "15.03.2024", true, kNoInfo},
      {"X", "15.03.2024", true, kNoInfo},
      {"", "15.03.2024", true, kNoInfo},
      {"5", "15.13.2024", true, "ОШИБКА ФОРМАТА ДАТЫ : 15.13.2024"},
      {"5", "15.03.2024", false, kNoInfo},
  };
  for (const Case& c : cases) {
    home.ui().messages.clear();
    day = c.day;
    known = c.known;
    EXPECT_FALSE(SetMonthPeriod(home.ctx(), c.date)) << c.day.toStdString();
    EXPECT_EQ(home.ui().messages, QStringList{c.message}) << c.day.toStdString();
    EXPECT_TRUE(Unchanged()) << c.day.toStdString();
  }
}

// A plain TEST, because the fixture would bind the hooks; unbound ones must end in the ordinary
// refusal and message.
TEST(ReportPeriodsUnbound, EmptyHooksRefuse) {
  testsupport::TempHome home;
  EXPECT_FALSE(SetGasDayPeriod(home.ctx(), "15.03.2024"));
  EXPECT_FALSE(SetMonthPeriod(home.ctx(), "15.03.2024"));
  EXPECT_EQ(home.ui().messages, (QStringList{kNoInfo, kNoInfo}));
}

}  // namespace
