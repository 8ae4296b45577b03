/*
 * Fixes the date and time rules: typed dates are parsed to one notation, device stamps count
 * minutes or seconds from 01.01.2000, and time texts are built from intervals or the context's
 * clock. The parser is the base, since the checks and stamps accept only dates it accepts. Results
 * travel two ways, as the return value and in State fields such as DateValid, LastDate and the
 * day, month and year groups, so a State reused between calls carries the earlier outcome.
 */
#include <gtest/gtest.h>

#include "shell/byte_conv.h"
#include "shell/dates.h"
#include "shell/device_stamps.h"
#include "shell/time_texts.h"
#include "support/temp_home.h"

namespace {

using namespace shell;

QDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return ProgDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(Dates, InitDateHelpersSetsTheProgramNotation) {
  State s;
  // Starts from foreign separators, so that the expected ones can only come from the call.
  s.DateSep = '/';
  s.TimeSep = '-';
  InitDateHelpers(s);
  EXPECT_EQ(s.DateSep, '.');
  EXPECT_EQ(s.TimeSep, ':');
  EXPECT_EQ(s.DayEndTime, QTime(23, 59));
  EXPECT_EQ(s.OneHourTime, QTime(1, 0));
  EXPECT_EQ(s.EpochDate, At(2000, 1, 1));
  EXPECT_TRUE(CheckTimeSepColon(s));
}

// Day and month keep at most two digits and the year four, so "123.4.20245" reads as 12, 4 and
// 2024. A shorter year gets "20" in front and is cut to four: "24" gives 2024, "100" gives 2010,
// and "5" gives 205, which fails. Accepted dates run from 01.01.2000 to 24.11.2031, the day on
// which a 24-bit minute count from 2000 ends.
TEST(Dates, ParseDateText) {
  struct Case { QString text, result, day, month, year; };
  const Case cases[] = {
      {"1.2.24", "01.02.2024", "1", "2", "2024"},
      {"01..2024", "", "01", "", "2024"},
      {"31.12.1999", "", "31", "12", "1999"},
      {"25.11.2031", "", "25", "11", "2031"},
      {"24.11.2031", "24.11.2031", "24", "11", "2031"},
      {"01.01.2000", "01.01.2000", "01", "01", "2000"},
      {"1-2-2024", "01.02.2024", "1", "2", "2024"},
      {"31.04.2024", "", "31", "04", "2024"},
      {"29.02.2024", "29.02.2024", "29", "02", "2024"},
      {"29.02.2023", "", "29", "02", "2023"},
      {"5.3.5", "", "5", "3", "205"},
      {"1.2.100", "01.02.2010", "1", "2", "2010"},
      {"123.4.20245", "12.04.2024", "12", "4", "2024"},
      {"15.03", "", "15", "03", ""},
      {"0.1.2024", "", "0", "1", "2024"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    State s;
    // Starts as valid, so a 0 afterwards must have been written by the parser.
    s.DateValid = 1;
    EXPECT_EQ(ParseDateText(s, c.text), c.result) << c.text.toStdString();
    EXPECT_EQ(s.DateValid, c.result.isEmpty() ? 0 : 1) << c.text.toStdString();
    // The groups are filled even for a rejected date, as they were read.
    EXPECT_EQ(s.DateDay + "|" + s.DateMonth + "|" + s.DateYear, c.day + "|" + c.month + "|" + c.year)
        << c.text.toStdString();
  }
}

// ParseDate must leave the same result and fields as writing the date out and parsing the text.
// That includes years outside the range or not four digits long, an invalid date, and separators
// that are digits themselves: with '7' or U+0663 the groups no longer split where the date parts
// end.
TEST(Dates, ParseDateOfADateIsTheParserOnItsText) {
  const QDate dates[] = {QDate(2000, 1, 1),  QDate(1999, 12, 31), QDate(2024, 2, 29), QDate(2031, 11, 24),
                         QDate(2031, 11, 25), QDate(99, 5, 6),     QDate(100, 1, 2),   QDate(1000, 3, 4),
                         QDate(12000, 1, 1), QDate(-5, 1, 1),     QDate()};
  for (const QChar sep : {QChar(u'.'), QChar(u'/'), QChar(u'7'), QChar(u'\u0663')}) {
    for (const QDate& d : dates) {
      State text, direct;
      text.DateSep = direct.DateSep = sep;
      text.DateValid = direct.DateValid = 1;
      const QString want = ParseDateText(text, DateToText(text, d));
      EXPECT_EQ(ParseDate(direct, d), want) << d.toString(Qt::ISODate).toStdString() << " " << int(sep.unicode());
      EXPECT_EQ(direct.DateValid, text.DateValid) << d.toString(Qt::ISODate).toStdString();
      EXPECT_EQ(direct.DateDay + "|" + direct.DateMonth + "|" + direct.DateYear,
                text.DateDay + "|" + text.DateMonth + "|" + text.DateYear)
          << d.toString(Qt::ISODate).toStdString() << " " << int(sep.unicode());
    }
  }
}

TEST(Dates, TwoDigitsPadsWithoutCutting) {
  const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {42, "42"}, {99, "99"}, {100, "100"}, {-3, "-3"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(TwoDigits(v), text) << v;
}

// One State runs through all the checks, so their order matters: the second one fails and must
// leave LastDate at the value set by the first.
TEST(Dates, ChecksBuiltOnTheParser) {
  State s;
  EXPECT_TRUE(CheckDateText(s, "5.3.24"));
  EXPECT_EQ(s.LastDate, At(2024, 3, 5));
  EXPECT_FALSE(CheckDateText(s, "5.13.24"));
  EXPECT_EQ(s.LastDate, At(2024, 3, 5));
  EXPECT_TRUE(CheckDateTimeText(s, "5.3.24", "10:30"));
  EXPECT_EQ(s.LastDateTime, At(2024, 3, 5, 10, 30));
  EXPECT_TRUE(CheckDateTimeText(s, "5.3.24", "9:05:07"));
  EXPECT_EQ(s.LastDateTime, At(2024, 3, 5, 9, 5, 7));
  // The date is good, but hour 25 makes the whole entry invalid.
  EXPECT_FALSE(CheckDateTimeText(s, "5.3.24", "25:00"));
  EXPECT_EQ(s.DateValid, 0);
  EXPECT_TRUE(SameDateText(s, "5.3.24", "05.03.2024"));
  EXPECT_FALSE(SameDateText(s, "5.3.24", "06.03.2024"));
  // Equal texts are not enough; both have to be valid dates. The last check below likewise fails
  // on day 32 although the months agree.
  EXPECT_FALSE(SameDateText(s, "", ""));
  EXPECT_TRUE(SameMonthText(s, "05.03.2024", "31.03.24"));
  EXPECT_FALSE(SameMonthText(s, "5.3.2024", "5.03.2024")) << "the groups are compared as typed";
  EXPECT_FALSE(SameMonthText(s, "05.03.2024", "32.03.2024"));
}

// Three bytes, low byte first, count minutes from 01.01.2000 00:00: A0 05 00 is 0x5A0 = 1440, one
// full day. Zero stands for no stamp and gives an empty text. A fourth byte is ignored, so 3B 00
// 00 77 is 59 minutes.
TEST(DeviceStamps, MinuteStampsDecode) {
  struct Case { QByteArray bytes; QString text; };
  const Case cases[] = {
      {QByteArray::fromHex("010000"), "01.01.2000 00:01"},
      {QByteArray::fromHex("FFFFFF"), "24.11.2031 20:15"},
      {QByteArray::fromHex("000000"), ""},
      {QByteArray::fromHex("A00500"), "02.01.2000 00:00"},
      {QByteArray::fromHex("3B000077"), "01.01.2000 00:59"},
  };
  for (const Case& c : cases) {
    State s;
    EXPECT_EQ(MinBytesToDateTimeText(s, c.bytes), c.text) << c.bytes.toHex().toStdString();
    EXPECT_EQ(s.DateValid, c.text.isEmpty() ? 0 : 1);
    QString packed = c.text;
    // The date takes ten characters, so position 10 is the space before the time; on an empty text
    // this removes nothing.
    packed.remove(10, 1);
    EXPECT_EQ(MinBytesToDateTimePacked(s, c.bytes), packed);
  }
  State s;
  EXPECT_EQ(MinBytesToDateTimeText(s, QByteArray::fromHex("99010000"), 1), "01.01.2000 00:01");
  // Seconds are cut to whole minutes first, so 59 counts as 0 and reads as no stamp. The largest
  // value lies far beyond 2031 and is refused by the date range.
  EXPECT_EQ(SecToDateSlashTime(s, 60), "01.01.2000 / 00:01");
  EXPECT_EQ(SecToDateSlashTime(s, 0), " / ");
  EXPECT_EQ(SecToDateSlashTime(s, 59), " / ");
  EXPECT_EQ(SecToDateSlashTime(s, 0x1000000u * 60), "24.11.2031 / 20:16") << "no wrap past 24 bits";
  EXPECT_EQ(SecToDateSlashTime(s, 0xFFFFFFFFu), " / ");
}

// The reverse direction always fills four bytes, low byte first: one minute is 01 as minutes and
// 3C, or 60, as seconds. A refused date gives four zero bytes, which the decoder reads as no
// stamp, and DateValid tells the two apart from a real result.
TEST(DeviceStamps, MinuteAndSecondStampsEncode) {
  State s;
  EXPECT_EQ(DateTimeTextToMinBytes(s, "01.01.2000", "00:01"), QByteArray::fromHex("01000000"));
  EXPECT_EQ(s.DateValid, 1);
  EXPECT_EQ(DateTimeTextToMinBytes(s, "24.11.2031", "20:15"), QByteArray::fromHex("FFFFFF00"));
  EXPECT_EQ(DateTimeTextToSecBytes(s, "01.01.2000", "00:01"), QByteArray::fromHex("3C000000"));
  EXPECT_EQ(DateTimeTextToSecBytes(s, "2.1.2000", "01:00"), DWordToStr4((1440 + 60) * 60));
  EXPECT_EQ(DateTimeTextToMinBytes(s, "31.12.1999", "00:01"), QByteArray(4, '\0'));
  EXPECT_EQ(s.DateValid, 0);
  EXPECT_EQ(DateTimeTextToSecBytes(s, "32.01.2024", "10:00"), QByteArray(4, '\0'));
  EXPECT_EQ(s.DateValid, 0);
  const QByteArray stamp = DateTimeTextToMinBytes(s, "15.03.2024", "10:45");
  EXPECT_EQ(MinBytesToDateTimeText(s, stamp), "15.03.2024 10:45");
}

// MinToHHMM holds the hour at 23, so 1500 minutes, or 25 hours, gives 23:00, and 0 gives an empty
// text. SecToHHMMSS has no such limit: 360000 seconds are 100 hours.
TEST(TimeTexts, MinutesSecondsAndIntervals) {
  testsupport::TempHome home;
  AppContext& ctx = home.ctx();
  EXPECT_EQ(MinToHHMM(ctx, 1500), "23:00");
  EXPECT_EQ(MinToHHMM(ctx, 0), "");
  EXPECT_EQ(MinToHHMM(ctx, 75), "01:15");
  EXPECT_EQ(HHMMToMin("10:30"), 630);
  EXPECT_EQ(HHMMToMin("ab:cd"), 0);
  EXPECT_EQ(HHMMToMin("1"), 60);
  EXPECT_EQ(SecToHHMMSS(3661), "01:01:01");
  EXPECT_EQ(SecToHHMMSS(360000), "100:00:00");
  EXPECT_EQ(SecToMinSecText(ctx, 125), "2 мин. 05 сек.");
  EXPECT_EQ(SecToMinSecText(ctx, 5), "05 сек.");
  // The wording follows LangUI, and the spacing differs between the languages, so the texts are
  // compared to the last space.
  ctx.shell.LangUI = 1;
  EXPECT_EQ(SecToMinSecText(ctx, 125), "2 хв.  05 сек. ");
  ctx.shell.LangUI = 3;
  EXPECT_EQ(SecToMinSecText(ctx, 125), "2 min. 05 sec. ");
  EXPECT_EQ(IntervalToText(ctx, 3720), "01:02");
  // 90061 seconds are one day of 86400 plus 3661, shown as 1 day and 01:01 with the last second
  // dropped.
  EXPECT_EQ(IntervalToText(ctx, 90061), "1дн. 01:01");
  EXPECT_EQ(IntervalToText(ctx, -5), "00:00");
  EXPECT_TRUE(WithinMinute(At(2024, 1, 1, 10, 0, 0), At(2024, 1, 1, 10, 0, 59)));
  EXPECT_FALSE(WithinMinute(At(2024, 1, 1, 10, 0, 0), At(2024, 1, 1, 10, 1, 0)));
  EXPECT_FALSE(WithinMinute(At(2024, 1, 2, 10, 0, 0), At(2024, 1, 1, 10, 0, 0)));
}

TEST(TimeTexts, DateArithmetic) {
  testsupport::TempHome home;
  AppContext& ctx = home.ctx();
  EXPECT_EQ(DateTimeTextDiff(ctx, "02.01.2024 10:00", "01.01.2024 09:00"), 90000);
  // A negative difference is reported as 0, so the later moment has to come first.
  EXPECT_EQ(DateTimeTextDiff(ctx, "01.01.2024 09:00", "02.01.2024 10:00"), 0);
  EXPECT_EQ(DateTextMinusDays(ctx, "01.03.2024", 1), "29.02.2024");
  // Five days back would be 27.12.1899; results stop at 30.12.1899, the zero date. Unreadable text
  // gives that same date, so it cannot be told from a real result.
  EXPECT_EQ(DateTextMinusDays(ctx, "01.01.1900", 5), "30.12.1899");
  EXPECT_EQ(DateTextMinusDays(ctx, "nonsense", 1), "30.12.1899");
  EXPECT_EQ(PrevMonthLastDay(ctx, "15.03.2024"), "29.02.2024");
  EXPECT_EQ(PrevMonthLastDay(ctx, "10.01.24"), "31.12.2023");
  EXPECT_EQ(AddTimeText(ctx, "01:30", At(2024, 1, 10, 23, 0)), At(2024, 1, 11, 0, 30));
  EXPECT_EQ(SubTimeText(ctx, "01:30", At(2024, 1, 10, 10, 0)), At(2024, 1, 10, 8, 30));
  // One hour after the zero date minus five hours would fall before it, so it stops there as well.
  EXPECT_EQ(SubTimeText(ctx, "05:00", ZeroDateTime().addSecs(3600)), ZeroDateTime());
  EXPECT_EQ(DateTimeTextToDate(ctx, "15.03.2024 10:20"), "15.03.2024");
  EXPECT_EQ(DateTimeTextToDate(ctx, "x"), "");
  EXPECT_EQ(NormTimeTextHHMM(ctx, "9-5"), "09:05");
  EXPECT_EQ(NormTimeTextHHMM(ctx, "xx"), "");
  EXPECT_EQ(TextToDateOr0(ctx, ""), ZeroDateTime());
  EXPECT_EQ(TextToDateOr0(ctx, "15.03.2024"), At(2024, 3, 15));
  EXPECT_EQ(TextToDateTimeOr0(ctx, "15.03.2024 10:20:30"), At(2024, 3, 15, 10, 20, 30));
  // One bad part spoils the whole value: minute 77 gives the zero date, not the readable date
  // alone.
  EXPECT_EQ(TextToDateTimeOr0(ctx, "15.03.2024 10:77"), ZeroDateTime());
  EXPECT_EQ(EpochDateTime(), At(2000, 1, 1));
}

// A fixed clock in the context replaces the system time, which makes the texts predictable. The
// shorter forms cut off what they do not show, and only the last one keeps the 123 milliseconds.
TEST(TimeTexts, NowComesFromTheContextClock) {
  testsupport::TempHome home;
  AppContext& ctx = home.ctx();
  ctx.SetClock(std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 123))));
  EXPECT_EQ(NowDateTime(ctx), ProgDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 123)));
  EXPECT_EQ(NowDateTimeText(ctx), "05.03.2024 07:08");
  EXPECT_EQ(TodayText(ctx), "05.03.2024");
  EXPECT_EQ(NowHHMM(ctx), "07:08");
  EXPECT_EQ(NowHHMM2(ctx), "07:08");
  EXPECT_EQ(NowHHMMSS(ctx), "07:08:09");
  EXPECT_EQ(NowHHMMSS2(ctx), "07:08:09");
  EXPECT_EQ(NowHHMMSSzzz(ctx), "07:08:09.123");
  EXPECT_EQ(DateTimeToTextHM(At(2031, 11, 24, 20, 15, 5)), "24.11.2031 20:15");
  EXPECT_EQ(DateTimeToTextHMS(At(2031, 11, 24, 20, 15, 5)), "24.11.2031 20:15:05");
}

// The debugger's stamp: two digits per part and three for the milliseconds, appended to what
// the text holds.
TEST(TimeTexts, MillisecondStampsKeepTheirWidth) {
  testsupport::TempHome home;
  AppContext& ctx = home.ctx();
  // 5 ms needs two leading zeros and 100 ms must keep its trailing ones, so either kind of lost
  // padding shows up.
  const std::pair<QTime, const char*> cases[] = {
      {QTime(0, 0, 0, 0), "00:00:00.000"},   {QTime(23, 59, 59, 999), "23:59:59.999"},
      {QTime(9, 5, 7, 5), "09:05:07.005"},   {QTime(10, 20, 30, 40), "10:20:30.040"},
      {QTime(12, 0, 1, 100), "12:00:01.100"},
  };
  for (const auto& [time, text] : cases) {
    ctx.SetClock(std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), time)));
    EXPECT_EQ(NowHHMMSSzzz(ctx), text);
    // Starts with a character of its own, so overwriting the text instead of appending to it would
    // fail.
    QString line = "*";
    AppendNowHHMMSSzzz(line, ctx);
    EXPECT_EQ(line, QString("*") + text);
  }
}

}  // namespace
