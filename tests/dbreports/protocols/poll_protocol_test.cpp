/*
 * Checks the poll protocol against read-books in which 000815 has polls and 000816 has none. The
 * constructor stores one modem poll; tests add further ones, set the form and compare the lines
 * that Protocol() gets from the registered hook. They cover the last poll per corrector, the polls
 * of a period with a filter by kind, polls without archives, a group, the English output and times
 * that can't be parsed.
 */
#include <gtest/gtest.h>

#include "dbreports/protocols/poll_protocol.h"
#include "protocol_db.h"

namespace {

using namespace dbreportstest;

// The read-books (SQLite files through Qt SQL) of 000815: a modem poll that asked for the
// hourly and daily archives and the clock correction and wrote the hourly archive and the
// clock; 000816 has none.
class PollProt : public ::testing::Test, public ProtocolDb {
 protected:
  // The map goes from field number to value. Field 8 holds what was asked for and field 9 what was
  // written; flag 3, the daily archive, is in the first only. Fields 11 to 14 are the begin time,
  // first record, end time and last record of the hourly archive: records 120 to 143 are 24 hours,
  // from 11:00 to 10:00 the next day.
  PollProt() {
    rec().SetRadio(R::RadioButton_TimeQuest);
    Poll(kId, On(5, 10, 5), QStringLiteral(u"модем БД"),
         {{8, Flags({2, 3, 8})}, {9, Flags({2, 8})}, {11, On(4, 11, 0)}, {12, 120}, {13, On(5, 10, 0)}, {14, 143},
          {40, On(5, 10, 4, 30)}, {45, QStringLiteral("--")}});
  }
  QStringList Protocol() {
    return Written([&] { EXPECT_TRUE(ctx().Part<reports::BdReportHooks>().PrPollProtocol()); });
  }
  static QString T(const char16_t* text) { return QString::fromUtf16(text); }
  static constexpr const char* kId = "t000815";
  const QString kStars = QString(72, u'*');
  const QStringList kHead815 = {"", T(u"корректор..... ТАВО-1.01 N000815"),
                                T(u"организация... ООО Газ                          ветка...Нитка 1")};
};

// Columns of 18, 8, 16, 8 and 16 characters and six bars make 72, the length of the rules and of
// the star line.
const QString kHeader = QStringLiteral(u"|название опроса   |  зап.н.|д/в начало      |  зап.к.|д/в конец       |");

// The daily archive was asked for but not written, so its row stays with ditto marks in place of
// numbers and dates. The "--" in field 45 produces no error line.
TEST_F(PollProt, TheLastPollOfEachCorrectorWithItsArchives) {
  QStringList expected = kHead815;
  expected << T(u"** время зап. в БД : 05.03.2024 10:05:00") << T(u"** тип опроса      : модем БД") << Dash(72) << kHeader
           << Dash(72) << T(u"|часовой архив     |120     |04.03.2024 11:00|143     |05.03.2024 10:00|")
           << T(u"|суточный архив    |-\"\"-    |-\"\"-            |-\"\"-    |-\"\"-            |") << Dash(72)
           << T(u"\"корр.текущ.времени\" - 05.03.2024 10:04:30 /время коррекции/") << kStars
           << kStars;  // 000816 without rows
  EXPECT_EQ(Protocol(), expected);
}

TEST_F(PollProt, AClockCorrectionAloneHasNoArchiveHeader) {
  // With no archive flag in field 8, the table header and its rules are left out. Nothing was
  // written, so "--" stands where the correction time would be, and the text in field 45 adds the
  // error line.
  Poll(kId, On(5, 12, 0), QStringLiteral(u"модем БД"),
       {{8, Flags({8})}, {9, QStringLiteral("0")}, {45, QStringLiteral(u"нет ответа")}});
  QStringList expected = kHead815;
  expected << T(u"** время зап. в БД : 05.03.2024 12:00:00") << T(u"** тип опроса      : модем БД") << Dash(72)
           << T(u"\"корр.текущ.времени\" - -- /время коррекции/") << T(u"ошибка - \"нет ответа\"") << kStars << kStars;
  EXPECT_EQ(Protocol(), expected) << "the greatest record number is the last poll";
}

TEST_F(PollProt, APollFromAFileNamesTheFile) {
  // Field 46 is the path appended to the poll kind, and field 39 the time printed for flag 7, the
  // gas parameters.
  Poll(kId, On(5, 12, 0), QStringLiteral(u"файл *.prt"),
       {{6, QStringLiteral("4")}, {8, Flags({7})}, {9, Flags({7})}, {39, On(5, 11, 59)}, {46, QStringLiteral("C:\\Rep\\t815.prt")}});
  const QStringList lines = Protocol();
  ASSERT_GE(lines.size(), 7);
  EXPECT_EQ(lines[4], T(u"** тип опроса      : файл *.prt - \"C:\\Rep\\t815.prt\""));
  EXPECT_EQ(lines[5], Dash(72));
  EXPECT_EQ(lines[6], T(u"\"запись парам. газа\" - 05.03.2024 11:59:00 /время коррекции/"));
}

// The constructor's poll and the one at 11:05 on 06.03 are inside the period, and the one at 11:06
// is already outside, hence two headers. Filtering by the cable kind leaves one. The two star
// lines are then the end of that poll and the empty 000816.
TEST_F(PollProt, WithDateEveryPollOfThePeriodOfTheChosenKind) {
  Poll(kId, On(6, 11, 5), QStringLiteral(u"кабель БД"), {{8, Flags({4, 10})}, {9, Flags({4, 10})}, {19, On(1, 10, 0)},
                                                         {20, 7}, {21, On(1, 10, 0)}, {22, 7}});
  Poll(kId, On(6, 11, 6), QStringLiteral(u"кабель БД"), {{8, Flags({2})}, {9, Flags({2})}});  // after the period
  rec().SetChecked(R::CheckBox_DataQuest, true);
  const QStringList all = Protocol();
  EXPECT_EQ(all.count(kHeader), 2) << "the two polls of the period";
  EXPECT_TRUE(all.contains(T(u"|месячный архив    |7       |01.03.2024 10:00|7       |01.03.2024 10:00|")));
  // The match is on the whole line, so this row must end after the name, with no further columns.
  EXPECT_TRUE(all.contains(T(u"|мгновенные        "))) << "the instantaneous values keep no record numbers";

  rec().SetChecked(R::CheckBox_TypeQuest, true);
  rec().SetText(R::ComboBox_TypeQuest, QStringLiteral(u"кабель БД"));
  const QStringList cable = Protocol();
  EXPECT_EQ(cable.count(kHeader), 1);
  EXPECT_EQ(cable.value(4), T(u"** тип опроса      : кабель БД"));
  EXPECT_EQ(cable.count(kStars), 2);
}

TEST_F(PollProt, AGroupAndEnglish) {
  Group({QStringLiteral("t000816"), QStringLiteral("t000815")});
  rec().SetRadio(R::RadioButton_Group);
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  const QStringList lines = Protocol();
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines.mid(0, 3), (QStringList{"", T(u"группа \"Юг\" :"), kStars})) << "000816 first, without rows";
  EXPECT_EQ(lines.mid(3, 3), kHead815);

  Lang(3);
  const QStringList en = Protocol();
  ASSERT_GE(en.size(), 9);
  // The captions, the header lines and the rules come out empty in English, while the lines for
  // the write time and the poll kind keep their Russian text.
  EXPECT_EQ(en.mid(1, 6), (QStringList{"", "", "", "", T(u"** время зап. в БД : 05.03.2024 10:05:00"),
                                       T(u"** тип опроса      : модем БД")}));
  EXPECT_EQ(en.value(7), QString()) << "English rules are empty";
}

// The poll is still found although its write time is unreadable. The label stays with nothing
// after it, and the bad begin time becomes 16 blanks, so the record numbers and the end time keep
// their columns.
TEST_F(PollProt, AWriteTimeThatIsNoDateTimePrintsEmpty) {
  ASSERT_EQ(dbtest::RawExec(Path(QStringLiteral("BookQ\\b_t000815.db")),
                            {QStringLiteral("UPDATE BookQ SET bDateTime = 'гг', bDbegHour = 'x' WHERE bIdentif <> '0'")}),
            QString());
  const QStringList lines = Protocol();
  ASSERT_GE(lines.size(), 9);
  EXPECT_EQ(lines[3], T(u"** время зап. в БД : "));
  EXPECT_EQ(lines[8], T(u"|часовой архив     |120     |                |143     |05.03.2024 10:00|"));
}

}  // namespace
