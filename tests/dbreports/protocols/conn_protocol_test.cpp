/*
 * Compares the connection protocol, line by line, with read-books that the fixture fills. A test
 * sets the form's fields and calls Protocol(), which runs the registered hook into a new report
 * file and returns its lines. Without the date box a device gets one row for its last connection;
 * with it, the connections of the period are listed and totalled per device. The remaining tests
 * cover empty selections, a group's order and stored values that can't be parsed.
 */
#include <gtest/gtest.h>

#include "dbreports/protocols/conn_protocol.h"
#include "protocol_db.h"

namespace {

using namespace dbreportstest;

// The read-books (SQLite files through Qt SQL): 000815 has two "модем БД" connections inside
// the pickers' period (the second at its very end), a cable poll after them and a third
// connection after the period; 000816 one connection.
class ConnProt : public ::testing::Test, public ProtocolDb {
 protected:
  // The first time given to Connection is the one held against the period; the next two are the
  // begin and end that get printed, followed by the seconds and the error text. The third
  // connection of 000815 begins at 11:05:00 but carries 11:06, and so falls outside the period.
  ConnProt() {
    rec().SetRadio(R::RadioButton_TimeMod);
    const QString t815 = QStringLiteral("t000815");
    Connection(t815, On(5, 10, 5), On(5, 10, 0, 0), On(5, 10, 1, 2), QStringLiteral("62"), QStringLiteral("--"));
    Connection(t815, On(6, 11, 5), On(6, 10, 0, 5), On(6, 11, 2, 10), QStringLiteral("3725"), QStringLiteral(u"нет ответа"));
    // None of the expected protocols has a row for this poll.
    Poll(t815, On(6, 11, 5, 30), QStringLiteral(u"кабель БД"), {});
    Connection(t815, On(6, 11, 6), On(6, 11, 5, 0), On(6, 11, 5, 30), QStringLiteral("30"), QStringLiteral("--"));
    Connection(QStringLiteral("t000816"), On(5, 9, 0), On(5, 8, 59, 0), On(5, 9, 0, 0), QStringLiteral("60"), QStringLiteral("--"));
  }
  // The hook must return true even when the protocol holds nothing but the no-data line.
  QStringList Protocol() {
    return Written([&] { EXPECT_TRUE(ctx().Part<reports::BdReportHooks>().PrConnProtocol()); });
  }
  static QString Row(const char16_t* text) { return QString::fromUtf16(text); }
};

// The columns are 11, 6, 9, 19, 19, 8 and 30 characters wide; with the eight bars that makes 110,
// the length of the dashed rules. The total rows merge the first two columns into one of 18.
const QString kHeader =
    QStringLiteral(u"|прибор     |сер.н.|кол.соед.|д/в начало         |д/в конец          |вр.соед.|ошибки                        |");

// The pickers play no part here: 000815 shows its third connection, which lies after the period.
// The total counts 2 devices and adds 30 + 60 = 90 seconds, printed as 00:01:30.
TEST_F(ConnProt, WithoutDateOneRowPerDeviceAndATotalThatCountsDevices) {
  const QStringList expected = {
      Dash(110), kHeader, Dash(110),
      Row(u"|ТАВО-1.01  |000815|1        |06.03.2024 11:05:00|06.03.2024 11:05:30|00:00:30|--                            |"),
      Dash(110),
      Row(u"|ТАВО-2.01  |000816|1        |05.03.2024 08:59:00|05.03.2024 09:00:00|00:01:00|--                            |"),
      Dash(110),
      Row(u"|итог общий        |2        |-\"\"-               |-\"\"-               |00:01:30|--                            |"),
      Dash(110),
  };
  EXPECT_EQ(Protocol(), expected);
}

// Here the total counts connections, 3 and not 2 devices. For 000815 the seconds are 62 + 3725 =
// 3787, or 01:03:07; the 60 of 000816 bring the general total to 3847, or 01:04:07. The error text
// is repeated in the device's total but not in the general one.
TEST_F(ConnProt, WithDateEveryConnectionOfThePeriodAndTheDeviceTotals) {
  rec().SetChecked(R::CheckBox_DataQuest, true);
  const QStringList expected = {
      Dash(110), kHeader, Dash(110),
      Row(u"|ТАВО-1.01  |000815|1        |05.03.2024 10:00:00|05.03.2024 10:01:02|00:01:02|--                            |"),
      Row(u"|ТАВО-1.01  |000815|2        |06.03.2024 10:00:05|06.03.2024 11:02:10|01:02:05|нет ответа                    |"),
      Dash(110),
      Row(u"|итого прибор      |2        |-\"\"-               |-\"\"-               |01:03:07|нет ответа                    |"),
      Dash(110),
      Row(u"|ТАВО-2.01  |000816|1        |05.03.2024 08:59:00|05.03.2024 09:00:00|00:01:00|--                            |"),
      Dash(110),
      Row(u"|итого прибор      |1        |-\"\"-               |-\"\"-               |00:01:00|--                            |"),
      Dash(110),
      Row(u"|итог общий        |3        |-\"\"-               |-\"\"-               |01:04:07|--                            |"),
      Dash(110),
  };
  EXPECT_EQ(Protocol(), expected);

  // The same form in Ukrainian must give the same number of lines, which makes the fixed indexes
  // below valid: 1 is the header, 6 the first device total and 12 the general total.
  Lang(1);
  const QStringList ua = Protocol();
  ASSERT_EQ(ua.size(), expected.size());
  EXPECT_EQ(ua[1], Row(u"|прибор     |сер.н.|кол.з’єдн|д/в початок        |д/в кiнец          |вр.з’єдн|помилки                       |"));
  EXPECT_TRUE(ua[6].startsWith(Row(u"|того прибор       |2        |")));
  EXPECT_TRUE(ua[12].startsWith(Row(u"|того загальний    |3        |")));
}

// Three ways of having no data, told apart by what precedes the line: an empty device list still
// gets the header, an unknown group gets no header at all, and a known group without connections
// gets both its caption and the header.
TEST_F(ConnProt, WithoutConnectionsTheNoDataLine) {
  const QString noData = Row(u"--------- в БД нет данных --------");
  rec().SetChecked(R::CheckBox_SerNum, true);
  rec().SetText(R::Edit_SerNum, QStringLiteral("999999"));
  EXPECT_EQ(Protocol(), (QStringList{Dash(110), kHeader, Dash(110), noData})) << "no device in the list";

  rec().SetRadio(R::RadioButton_Group);
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Север"));
  EXPECT_EQ(Protocol(), QStringList{noData}) << "a group missing from the index";

  Group({QStringLiteral("t000816")});
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  rec().SetChecked(R::CheckBox_DataQuest, true);
  // The period ends on 04.03, a day before the earliest stored connection.
  rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
  rec().SetText(R::DatePickerEnd, QStringLiteral("04.03.2024"));
  EXPECT_EQ(Protocol(), (QStringList{"", Row(u"группа \"Юг\" :"), Dash(110), kHeader, Dash(110), noData}))
      << "no connection in the period";
}

// The order comes from the group file, so 000816 precedes 000815, the reverse of the listing
// without a group. The 11 lines are two of caption, three of header, two rows and a total, with a
// rule after each of those three.
TEST_F(ConnProt, AGroupListsItsCorrectorsUnderTheCaption) {
  Group({QStringLiteral("t000816"), QStringLiteral("t000815")});
  rec().SetRadio(R::RadioButton_Group);
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  const QStringList lines = Protocol();
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines.mid(0, 2), (QStringList{"", Row(u"группа \"Юг\" :")}));
  EXPECT_TRUE(lines[5].startsWith(Row(u"|ТАВО-2.01  |000816|1")));
  EXPECT_TRUE(lines[7].startsWith(Row(u"|ТАВО-1.01  |000815|1        |06.03.2024 11:05:00")));
  EXPECT_TRUE(lines[9].startsWith(Row(u"|итог общий        |2        |")));
}

// Bad input stored in a read-book by another writer (raw SQL through Qt SQL's SQLite driver).
TEST_F(ConnProt, ASecondsTextThatIsNoIntegerCountsNothingAndATimeThatIsNoneIsEmpty) {
  const QString book = Path(QStringLiteral("BookQ\\b_t000816.db"));
  // "1 мин" starts with a digit but must count as 0 seconds, not 1, so the total is just the 30 of
  // 000815. The begin time is printed as 19 blanks, which keeps the columns aligned, and the end
  // time of the same row is unaffected.
  ASSERT_EQ(dbtest::RawExec(book, {QStringLiteral("UPDATE BookQ SET bTmConnect = '1 мин', bTmBebConnM = 'вчера' "
                                                  "WHERE bIdentif <> '0'")}),
            QString());
  const QStringList lines = Protocol();
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[5], Row(u"|ТАВО-2.01  |000816|1        |                   |05.03.2024 09:00:00|00:00:00|--                            |"));
  EXPECT_TRUE(lines[7].startsWith(Row(u"|итог общий        |2        |-\"\"-               |-\"\"-               |00:00:30|")));
}

}  // namespace
