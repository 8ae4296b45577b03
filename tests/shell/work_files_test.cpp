/*
 * Feeds file contents to the readers of the small settings files under Work and checks what they
 * leave in the shell fields; ReadVolDecimals returns its value instead. The writers are checked by
 * the exact bytes they store and by reading a value back. Table rows get a home of their own, so
 * no file or field carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include "shell/work_files.h"
#include "support/temp_home.h"

namespace {

TEST(WorkFiles, PortCountTakesOnlyOneToNinetyNine) {
  struct Case { QByteArray file; int count; };
  // A later valid line replaces an earlier one, so 8 then 9 gives 9, but 8 then 0 keeps 8. Blanks
  // inside a line are dropped, making " 1 2 " 12, while a tab or a no-break space spoils the
  // number. The literal with A0 is split because a following 7 would join the hex escape.
  const Case cases[] = {{"0\r\n", 50},      {"120\r\n", 50}, {"7\r\n", 7},     {" 1 2 \r\n", 12},
                        {"abc\r\n", 50},    {"99", 99},      {"100", 50},      {"-5\r\n", 50},
                        {"8\r\n0\r\n", 8},  {"8\r\n9\r\n", 9}, {"\r\n  \r\n", 50},
                        {"\xA0" "7", 50},  {"\t7", 50},    {"7\n\n", 7}};
  for (const Case& c : cases) {
    testsupport::TempHome home;
    // No row expects 1, so a 50 shows that the reader itself sets the fallback.
    home.ctx().shell.ComPortCount = 1;
    home.Write("Work\\Q_RS.000", c.file);
    shell::ReadPortCount(home.ctx());
    EXPECT_EQ(home.ctx().shell.ComPortCount, c.count) << c.file.toStdString();
  }
  testsupport::TempHome none;
  none.ctx().shell.ComPortCount = 1;
  shell::ReadPortCount(none.ctx());
  EXPECT_EQ(none.ctx().shell.ComPortCount, 50);
}

TEST(WorkFiles, VolumeDecimalsFromTheFirstNonEmptyLine) {
  struct Case { QByteArray file; int edition; int decimals; };
  // Editions 5 and 8 add one to the value: 3 becomes 4, and the fallback 2 of an empty file
  // becomes 3. Results stay within a byte, so -1 gives 0 and 300 gives 255.
  const Case cases[] = {
      {"3\r\n", 10, 3}, {"3\r\n", 5, 4}, {"3\r\n", 8, 4}, {"3\r\n", 1, 3},
      {"\r\n  \r\n 4 \r\n1\r\n", 10, 4},  // blank lines skipped, later lines ignored
      {"x\r\n5\r\n", 10, 0},              // the first non-empty line is no number
      {"", 10, 2},  {"", 5, 3},            // the file is there but holds no value
      {"-1", 10, 0}, {"300", 10, 255},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.ProgEdition = quint8(c.edition);
    home.Write("Work\\Qdel.000", c.file);
    EXPECT_EQ(shell::ReadVolDecimals(home.ctx()), c.decimals) << c.file.toStdString() << " ed " << c.edition;
  }
  // Without the file the result is 2 for editions 5 and 8 too: the extra one is added only when
  // the file exists.
  for (int edition : {5, 8, 10}) {
    testsupport::TempHome none;
    none.ctx().shell.ProgEdition = quint8(edition);
    EXPECT_EQ(shell::ReadVolDecimals(none.ctx()), 2) << edition;
  }
}

TEST(WorkFiles, EnergyUnitAndDatabaseKind) {
  struct Case { QByteArray file; int unit; };
  // A line that is no valid unit leaves the one before it, so 3 then 4 stays 3. With no valid line
  // the result is 1 and not the 3 set beforehand.
  const Case units[] = {{"2\r\n", 2}, {"3\r\n4\r\n", 3}, {"0\r\n", 1}, {"2\r\nx\r\n", 2}, {" 3 ", 3}};
  for (const Case& c : units) {
    testsupport::TempHome home;
    home.ctx().shell.UnitIdx = 3;
    home.Write("Work\\dimE.000", c.file);
    shell::ReadUnitIdx(home.ctx());
    EXPECT_EQ(home.ctx().shell.UnitIdx, c.unit) << c.file.toStdString();
  }
  // The unit member holds the expected flag here. One line that is a lone 1 among blanks is
  // enough, wherever it stands, and a later 0 does not undo it.
  const Case kinds[] = {{"1\r\n", 1}, {" 1 \r\n", 1}, {"0\r\n1\r\n0\r\n", 1}, {"0\r\n", 0}, {"11", 0},
                        {"1 1", 0},    {"x1", 0},      {"\xA0" "1", 0},         {"  ", 0},    {"", 0}};
  for (const Case& c : kinds) {
    testsupport::TempHome home;
    home.ctx().shell.TypeBDFlag = 1;
    home.Write("Work\\TypeBD_C.000", c.file);
    shell::ReadTypeBD(home.ctx());
    EXPECT_EQ(home.ctx().shell.TypeBDFlag, c.unit) << c.file.toStdString();
  }
}

TEST(WorkFiles, WritersStoreOneLine) {
  testsupport::TempHome home;
  home.ctx().shell.UnitIdx = 2;
  shell::WriteUnitIdx(home.ctx());
  EXPECT_EQ(home.Read("Work\\dimE.000"), QByteArray("2\r\n"));
  // Changed before the read, so that the 2 can come only from the file.
  home.ctx().shell.UnitIdx = 1;
  shell::ReadUnitIdx(home.ctx());
  EXPECT_EQ(home.ctx().shell.UnitIdx, 2);

  home.ctx().shell.TypeBDFlag = 1;
  shell::WriteTypeBD(home.ctx());
  EXPECT_EQ(home.Read("Work\\TypeBD_C.000"), QByteArray("1\r\n"));
  home.ctx().shell.TypeBDFlag = 0;
  shell::WriteTypeBD(home.ctx());
  // The second write replaces the first line and does not append to it.
  EXPECT_EQ(home.Read("Work\\TypeBD_C.000"), QByteArray("0\r\n"));
}

TEST(WorkFiles, AccessCodesComeFromTheirFile) {
  testsupport::TempHome home;
  shell::ReadAccessCodes(home.ctx());
  EXPECT_EQ(home.ctx().shell.AccessCode1, "579");
  EXPECT_EQ(home.ctx().shell.AccessCode5, "642");
  // The first line belongs to AccessCode1 and the second to AccessCode5.
  home.Write("Work\\AccCodes.000", "\r\n9876\r\n");
  shell::ReadAccessCodes(home.ctx());
  EXPECT_EQ(home.ctx().shell.AccessCode1, "579") << "an empty line keeps the code";
  EXPECT_EQ(home.ctx().shell.AccessCode5, "9876");
}

}  // namespace
