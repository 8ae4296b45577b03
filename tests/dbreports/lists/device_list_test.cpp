/*
 * Checks the lists of registered devices that a database report can print: a short table, full
 * cards, the members of a group and the gases. Each test sets the window's radio buttons, filters
 * and language, then runs the report hook and compares the lines written to the report file. The
 * three registry rows differ in link kind, because that decides which lines a card has. Group
 * lists take their order and numbers from the group, while the details still come from the
 * registry.
 */
#include <gtest/gtest.h>

#include "database/registry.h"
#include "dbreports/lists/device_list.h"
#include "dbreports/lists/registry_cards.h"
#include "polling/group_lists.h"
#include "list_db.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

// The registry (SQLite files through Qt SQL) of three correctors: a telephone link with a
// password, a direct link without one (its serial wider than its cell) and one without a
// link; the report window lists them.
class DevList : public ::testing::Test, public ListDb {
 protected:
  DevList() {
    // The numbers are registry field positions, and nearly all values differ so that a swapped
    // field shows up in the card: 16 gives the wait of 6000, 17 the 30 for breaking the connection
    // and 21 the 4 modem retries. Fields 19 and 20 (60 and 2) appear in no card.
    Registry(QStringLiteral("t000815"),
             {{3, QStringLiteral("000815")}, {4, QStringLiteral(u"ТАВО-1.01")}, {5, QStringLiteral("01.03.2024 10:00")},
              {6, QStringLiteral(u"ООО Газ")}, {7, QStringLiteral(u"Нитка 1")}, {8, QStringLiteral("1")},
              {9, QStringLiteral(u"ул. Лесная 5")}, {10, QStringLiteral("0441234567")}, {11, QStringLiteral(u"телефон")},
              {12, QStringLiteral("COM1")}, {13, QStringLiteral("s3cr3t")}, {14, QStringLiteral("0501112233")},
              {15, QStringLiteral("9600")}, {16, QStringLiteral("6000")}, {17, QStringLiteral("30")}, {18, QStringLiteral("3")},
              {19, QStringLiteral("60")}, {20, QStringLiteral("2")}, {21, QStringLiteral("4")}, {22, QStringLiteral("AT&F")},
              {23, QStringLiteral(u"природный")}, {24, QStringLiteral("1")}});
    Registry(QStringLiteral("m000816"),
             {{3, QStringLiteral("1000816")}, {4, QStringLiteral(u"МЕСК-1.01")}, {6, QStringLiteral(u"Облгаз Северного района")},
              {11, QStringLiteral(u"прямое соединение")}, {12, QStringLiteral("COM2")}, {15, QStringLiteral("19200")},
              {23, QStringLiteral(u"метан")}});
    // The modem telephone and the gas are filled in although there is no link. Their absence from
    // the card therefore proves that the link kind drops these lines, not an empty value.
    Registry(QStringLiteral("t000817"), {{3, QStringLiteral("000817")}, {4, QStringLiteral(u"ТАВО-2.01")},
                                         {11, QStringLiteral(u"нет связи")}, {13, QStringLiteral("pw")},
                                         {14, QStringLiteral("0509999999")}, {23, QStringLiteral(u"пропан")}});
    // The starting point is the short list of correctors from the whole index; a test switches
    // just what it needs.
    rec().SetRadio(R::RadioButton_Index);
    rec().SetRadio(R::RadioButton_Cor);
    rec().SetRadio(R::RadioButton_Short);
  }
  QStringList List() {
    bool listed = false;
    QStringList lines = Written([&] { listed = ctx().Part<reports::BdReportHooks>().PrBdDeviceList(); });
    // The marker keeps a refusal apart from an empty list. Lines written before a false result
    // would follow it, so comparing with the marker alone also proves that nothing was printed.
    if (!listed) lines.prepend(QStringLiteral("<false>"));
    return lines;
  }
};

// The cells are 5, 12, 6, 32 and 12 wide; with six bars that makes 67 + 6 = 73, the length of the
// rule.
const QStringList kRuHead = {
    Dash(73),
    QStringLiteral(u"| н.п.|тип         |сер.  |организация                     |телефон     |"),
    QStringLiteral(u"|     |прибора     |номер |                                |            |"),
    Dash(73),
};
const QString kRow815 = QStringLiteral(u"|1    |ТАВО-1.01   |000815|ООО Газ                         |0441234567  |");

TEST_F(DevList, TheShortListHasAHeaderOf73CharactersAndARuleBelowEachRow) {
  QStringList expected = kRuHead;
  // The seven-digit serial is printed whole, so its row is 74 characters, one more than the rule.
  // The last cell is the organisation's telephone (field 10), not the corrector's (field 14):
  // t000817 has only the latter and its cell stays blank.
  expected << kRow815 << Dash(73)
           << QStringLiteral(u"|2    |МЕСК-1.01   |1000816|Облгаз Северного района         |            |") << Dash(73)
           << QStringLiteral(u"|3    |ТАВО-2.01   |000817|                                |            |") << Dash(73);
  EXPECT_EQ(List(), expected);

  Lang(1);
  const QStringList ua = List();
  ASSERT_GE(ua.size(), 4);
  EXPECT_EQ(ua.mid(1, 2), (QStringList{QStringLiteral(u"| н.п.|тип         |сер.  |організація                     |телефон     |"),
                                       QStringLiteral(u"|     |приладу     |номер |                                |            |")}));
}

TEST_F(DevList, AFilterOfOneRowListsItOnce) {
  rec().SetChecked(R::CheckBox_SerNum, true);
  // The serial is found without its leading zeros, and the row that passes is numbered 1.
  rec().SetText(R::Edit_SerNum, QStringLiteral("815"));
  QStringList expected = kRuHead;
  expected << kRow815 << Dash(73);
  EXPECT_EQ(List(), expected);

  rec().SetText(R::Edit_SerNum, QStringLiteral("999"));
  EXPECT_EQ(List(), QStringList{QStringLiteral("<false>")}) << "nothing passes: false and no line";
}

TEST_F(DevList, TheFullCardsMaskThePasswordAndShowTheLinesOfTheLinkKind) {
  rec().SetRadio(R::RadioButton_Full);
  // A rule closes each card and also opens the next, so three cards have four rules. Between the
  // rules a telephone link gives 13 lines, a direct link 10 and no link 9. The mask is four
  // characters for both the six-letter and the two-letter password, so it does not give away the
  // length; a missing password leaves twelve blanks. The registration time gains seconds: 10:00 is
  // printed as 10:00:00.
  const QStringList expected = {
      Dash(75),
      // telephone: the modem lines and the gas line; the password as "XXXX"
      QStringLiteral(u"тип прибора........... ТАВО-1.01   серийный номер........ 000815"),
      QStringLiteral(u"организация........... ООО Газ"),
      QStringLiteral(u"ветка................. Нитка 1"),
      QStringLiteral(u"адрес организации..... ул. Лесная 5"),
      QStringLiteral(u"телефон организации... 0441234567"),
      QStringLiteral(u"пароль................ XXXX        "),
      QStringLiteral(u"номер порта........... COM1        вид связи............. телефон"),
      QStringLiteral(u"скорость RS-232....... 9600        адрес корректора...... 1"),
      QStringLiteral(u"разрыв соединения..... 30          повтор.запрос корр.... 3"),
      QStringLiteral(u"повтор запрос модема.. 4           стр.инициализации мод. AT&F"),
      QStringLiteral(u"телефон корректора.... 0501112233  ожидать ответ......... 6000"),
      QStringLiteral(u"газ................... природный"),
      QStringLiteral(u"дата регистрации в БД. 01.03.2024 10:00:00"),
      Dash(75),
      // direct link: the gas line only; no password, an empty value
      QStringLiteral(u"тип прибора........... МЕСК-1.01   серийный номер........ 1000816"),
      QStringLiteral(u"организация........... Облгаз Северного района"),
      QStringLiteral(u"ветка................. "),
      QStringLiteral(u"адрес организации..... "),
      QStringLiteral(u"телефон организации... "),
      QStringLiteral(u"пароль................             "),
      QStringLiteral(u"номер порта........... COM2        вид связи............. прямое соединение"),
      QStringLiteral(u"скорость RS-232....... 19200       адрес корректора...... "),
      QStringLiteral(u"газ................... метан"),
      QStringLiteral(u"дата регистрации в БД. "),
      Dash(75),
      // no link: neither modem nor gas lines
      QStringLiteral(u"тип прибора........... ТАВО-2.01   серийный номер........ 000817"),
      QStringLiteral(u"организация........... "),
      QStringLiteral(u"ветка................. "),
      QStringLiteral(u"адрес организации..... "),
      QStringLiteral(u"телефон организации... "),
      QStringLiteral(u"пароль................ XXXX        "),
      QStringLiteral(u"номер порта...........             вид связи............. нет связи"),
      QStringLiteral(u"скорость RS-232.......             адрес корректора...... "),
      QStringLiteral(u"дата регистрации в БД. "),
      Dash(75),
  };
  const QStringList lines = List();
  EXPECT_EQ(lines, expected);
  // This holds whatever the expected text above says: neither stored password may appear in any
  // line.
  for (const QString& line : lines) {
    EXPECT_FALSE(line.contains(QStringLiteral("s3cr3t"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("pw"))) << line.toStdString();
  }
}

TEST_F(DevList, EnglishHasEmptyHeadersAndRulesAndValuesWithoutLabels) {
  Lang(3);
  rec().SetChecked(R::CheckBox_SerNum, true);
  rec().SetText(R::Edit_SerNum, QStringLiteral("000815"));
  // The four header lines and the rule below the row are still written, only empty, so the list
  // has six lines as in the other languages.
  EXPECT_EQ(List(), (QStringList{"", "", "", "", QStringLiteral(u"|1    |ТАВО-1.01   |000815|ООО Газ                         |0441234567  |"), ""}));

  rec().SetRadio(R::RadioButton_Full);
  const QStringList card = List();
  // The filter is still on, so there is one telephone card: 13 lines and two rules. Lines without
  // a label keep their places, which the indexes below depend on: 6 is the password, 7 the port
  // and link kind, 13 the date.
  ASSERT_EQ(card.size(), 15);
  EXPECT_EQ(card[0], Dash(75)) << "the card rules keep their width";
  EXPECT_EQ(card[1], QStringLiteral(u"ТАВО-1.01   000815"));
  EXPECT_EQ(card[6], QStringLiteral("XXXX        "));
  EXPECT_EQ(card[7], QStringLiteral(u"COM1        телефон"));
  EXPECT_EQ(card[13], QStringLiteral("01.03.2024 10:00:00"));
}

// The grid rows are the correctors' places in the group: one missing from the registry leaves
// its number unused.
TEST_F(DevList, AGroupListNumbersByTheGroupGridAndKeepsTheGapOfAMissingCorrector) {
  // Row 0 is the grid's heading and column 1 holds the identifiers, so five rows make four places.
  // Place 2 names an unregistered corrector and place 3 is empty; both are passed over without a
  // line, and the printed numbers go from 1 to 4.
  shell::GridModel& grid = ctx().Part<polling::ListGrCor>().StringGrid_ListCorr;
  grid.SetRowCount(5);
  const QStringList ids = {QStringLiteral("t000815"), QStringLiteral("t999999"), QString(), QStringLiteral("t000817")};
  for (int r = 0; r < ids.size(); ++r) grid.SetCell(1, r + 1, ids[r]);
  QStringList expected = kRuHead;
  expected << kRow815 << Dash(73) << QStringLiteral(u"|4    |ТАВО-2.01   |000817|                                |            |") << Dash(73);
  // Called directly, the list has no caption; the caption appears when the group is chosen in the
  // window, as in the next test.
  EXPECT_EQ(Written([&] { dbreports::PrGroupDevList(ctx()); }), expected);

  rec().SetRadio(R::RadioButton_Full);
  const QStringList cards = Written([&] { dbreports::PrGroupDevList(ctx()); });
  // Skipped places add no rule either: 1 + 2 = 3.
  EXPECT_EQ(cards.count(Dash(75)), 3) << "the first rule and one per registered corrector";
  EXPECT_TRUE(cards.contains(QStringLiteral(u"тип прибора........... ТАВО-2.01   серийный номер........ 000817")));
}

TEST_F(DevList, AGroupFromTheIndexIsListedUnderItsCaption) {
  // The group's order is the reverse of the registration order, so the numbers show which one is
  // followed: t000817 comes first as 1. The row of t000815 is spelled out below because kRow815
  // carries the number 1.
  Group({QStringLiteral("t000817"), QStringLiteral("t000815")});
  rec().SetRadio(R::RadioButton_Group);
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  QStringList expected = {QString(), QStringLiteral(u"группа \"Юг\" :")};
  expected << kRuHead << QStringLiteral(u"|1    |ТАВО-2.01   |000817|                                |            |") << Dash(73)
           << QStringLiteral(u"|2    |ТАВО-1.01   |000815|ООО Газ                         |0441234567  |") << Dash(73);
  EXPECT_EQ(List(), expected);

  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Север"));
  // The group is looked up before anything is printed, so not even the caption is left behind.
  EXPECT_EQ(List(), QStringList{QStringLiteral("<false>")}) << "a group missing from the index";
}

// The gases were registered at the fixture's clock, 05.03.2024 14:07:09.
TEST_F(DevList, GasCardsListEveryGasOfTheTable) {
  rec().SetRadio(R::RadioButton_Gas);
  // The three registered correctors do not count here: with the gas button set, the result depends
  // on the gas table alone.
  EXPECT_EQ(List(), QStringList{QStringLiteral("<false>")}) << "an empty gas table";

  // The values are the name, density, CO2 and N2; the registration date is not passed in but added
  // by the call.
  ASSERT_TRUE(database::AddGasRec(ctx(), {QStringLiteral(u"природный"), QStringLiteral("0.68"), QStringLiteral("0.5"),
                                          QStringLiteral("1.2")}));
  ASSERT_TRUE(database::AddGasRec(ctx(), {QStringLiteral(u"метан"), QStringLiteral("0.66"), QStringLiteral("0"), QStringLiteral("0")}));
  // Zero concentrations are printed as 0, not left blank, and neighbouring cards share a rule as
  // the corrector cards do.
  EXPECT_EQ(List(), (QStringList{Dash(40),
                                 QStringLiteral(u"название газа.........природный"),
                                 QStringLiteral(u"плотность.............0.68"),
                                 QStringLiteral(u"концентрация CO2......0.5"),
                                 QStringLiteral(u"концентрация N2.......1.2"),
                                 QStringLiteral(u"дата регистрации в БД.05.03.2024 14:07:09"),
                                 Dash(40),
                                 QStringLiteral(u"название газа.........метан"),
                                 QStringLiteral(u"плотность.............0.66"),
                                 QStringLiteral(u"концентрация CO2......0"),
                                 QStringLiteral(u"концентрация N2.......0"),
                                 QStringLiteral(u"дата регистрации в БД.05.03.2024 14:07:09"),
                                 Dash(40)}));

  Lang(1);
  EXPECT_EQ(List().value(1), QStringLiteral(u"назва газу............природный"));
  Lang(3);
  EXPECT_EQ(List().value(1), QStringLiteral(u"природный"));
}

}  // namespace
