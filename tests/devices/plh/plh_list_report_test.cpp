/*
 * Checks the written-parameter report of PLH devices: the order of its fields, the file name, the
 * layout of its lines and the file as it lands on disk. The clock is fixed at 5 March 2026, 07:09,
 * so names end in the stamp 050320260709, day first and minute last. Paths are compared relative
 * to the temporary home, which differs from run to run.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "devices/plh/plh_list_report.h"
#include "shell/clock.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

using namespace devices;

namespace {

class PlhReport : public ::testing::Test {
 protected:
  PlhReport() {
    home.ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(7, 9))));
  }
  QString Relative(const QString& path) const { return QDir(home.Path(QStringLiteral("."))).relativeFilePath(path); }
  testsupport::TempHome home;
};

TEST(PlhListOrder, SixteenFieldsEachOnce) {
  // Seventeen slots let field numbers 1 to 16 index directly, and at() throws on a number above 16
  // instead of writing past the array.
  std::array<int, 17> seen{};
  for (int field : kPlhListOrder) ++seen.at(field);
  for (int field = 1; field <= 16; ++field) EXPECT_EQ(seen[field], 1) << field;
  // The order is not numeric: the sixth place holds field 9 and the eleventh holds field 7.
  EXPECT_EQ(kPlhListOrder[5], 9);
  EXPECT_EQ(kPlhListOrder[10], 7);
}

TEST_F(PlhReport, NameCarriesKindFieldOneNumberAndTheMinute) {
  // Characters that could change the path become one underscore each: the four in "/../" give
  // a____b, and the six before c in the fourth case give six. A blank and a colon are replaced
  // too, while letters, Cyrillic ones included, digits and '-' stay.
  struct Case {
    bool nas;
    QString field1, number, name;
  } cases[] = {
      {true, "12345", "000777", "NAS_12345_000777_050320260709.txt"},
      {false, "K-9_x", "A1", "BYT_K-9_x_A1_050320260709.txt"},
      {true, "a/../b", "7", "NAS_a____b_7_050320260709.txt"},
      {true, "..\\..\\c", "1:2", "NAS_" + QString(6, u'_') + "c_1_2_050320260709.txt"},
      {true, QString::fromUtf16(u"Київ 5"), "3", QString::fromUtf16(u"NAS_Київ_5_3_050320260709.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field1.toStdString());
    const QString path = PlhReportPath(home.ctx(), c.nas, c.field1, c.number);
    EXPECT_EQ(Relative(path), QStringLiteral("PLH_CSV/Report/") + c.name);
  }
}

TEST_F(PlhReport, LinesPadNamesToTwentyAndNeverCut) {
  const QString longName = QString(25, u'N');
  const QList<PlhListRow> rows = {{"EIC", "16X"}, {longName, "5"}, {"", ""}};
  // EIC gets 17 blanks to reach column 20. The 25-character name is already past it, so its value
  // follows with no gap.
  EXPECT_EQ(PlhReportLines(2, "000777", rows),
            QStringList({QString::fromUtf16(u"ПЛХ №000777"), "EIC                 16X", longName + "5", QString(20, u' ')}));
  EXPECT_EQ(PlhReportLines(2, "1", {{"EIC", QString(32, QChar(0))}}).value(1), "EIC" + QString(17 + 32, u' '))
      << "an empty device text is written as blanks";
  EXPECT_EQ(PlhReportLines(1, "1", {}).value(0), QString::fromUtf16(u"ПЛХ №1"));
  EXPECT_EQ(PlhReportLines(3, "1", {}).value(0), QStringLiteral("PLH №1"));
}

TEST_F(PlhReport, WritesCp1251InItsOwnFolderAndTheSameMinuteAddsASuffix) {
  home.ctx().shell.LangUI = 2;
  const QList<PlhListRow> rows = {{QString::fromUtf16(u"Лицевой счет"), "a/../b"}, {"EIC", "16X"}};
  const QString first = WrListReportPLH(home.ctx(), true, "000777", rows);
  // The clock has not moved, so the second call meets its own first file and must take _2 rather
  // than overwrite it.
  const QString second = WrListReportPLH(home.ctx(), true, "000777", rows);
  EXPECT_EQ(Relative(first), "PLH_CSV/Report/NAS_a____b_000777_050320260709.txt") << "the folder is created";
  EXPECT_EQ(Relative(second), "PLH_CSV/Report/NAS_a____b_000777_050320260709_2.txt");
  const QByteArray expected = shell::ToCp1251(QString::fromUtf16(u"ПЛХ №000777\r\nЛицевой счет        a/../b\r\n") +
                                              QStringLiteral("EIC                 16X\r\n"));
  EXPECT_EQ(home.Read(Relative(first)), expected);
  EXPECT_EQ(home.Read(Relative(second)), expected);
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(PlhReport, AReportThatCannotBeWrittenIsNamedInAnErrorBox) {
  // A plain file with the folder's name makes it impossible to create PLH_CSV/Report.
  home.Write("PLH_CSV", "a file where the folder should be");
  EXPECT_TRUE(WrListReportPLH(home.ctx(), false, "1", {{"x", "y"}}).isEmpty());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("BYT_y_1_")) << home.ui().messages[0].toStdString();
}

}  // namespace
