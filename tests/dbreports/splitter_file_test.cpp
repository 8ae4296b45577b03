/*
 * Checks how three splitter heights are kept in one text file, a line each in the order
 * ChargSplitTop, ChargSplitBottom, BDSplit. The heights live in the shell state, which the reader
 * fills and the writer saves. The tests read prepared files, write and read back, force a failed
 * write, then move the splitters through the window handlers and reload through the hook.
 */
#include <gtest/gtest.h>

#include "database/bdmesk_handlers.h"
#include "database/bdmesk_hooks.h"
#include "dbreports/dbreports_register.h"
#include "dbreports/statistics/splitter_file.h"
#include "polling/console_actions.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

const char* const kTrack = "Current\\track.000";

class Splitters : public ::testing::Test {
 protected:
  Splitters() {
    dbreports::RegisterDbReports(ctx());
    s().ChargSplitTop = 11;
    s().ChargSplitBottom = 22;
    s().BDSplit = 33;
  }
  shell::AppContext& ctx() { return home.ctx(); }
  shell::State& s() { return ctx().shell; }
  std::tuple<int, int, int> Heights() { return {s().ChargSplitTop, s().ChargSplitBottom, s().BDSplit}; }
  testsupport::TempHome home;
};

// Spaces are dropped before parsing, so "1 2 0" gives 120, and a number keeps its low 16 bits:
// 70000 - 65536 = 4464. A line that is present but blank or not a number gives 0, while an absent
// line leaves its height as it was; lines after the third are ignored.
TEST_F(Splitters, TheFileSetsTheHeightsLineByLine) {
  const struct {
    QByteArray file;
    std::tuple<int, int, int> heights;
  } cases[] = {
      {"100\r\n200\r\n300\r\n", {100, 200, 300}},
      {"100\r\n200\r\n", {100, 200, 33}},
      {"1 2 0\r\n 7 \r\n\r\n", {120, 7, 0}},
      {"70000\r\n65535\r\n65536\r\n", {4464, 65535, 0}},
      {"abc\r\n12x\r\n1-2\r\n", {0, 0, 0}},
      {"5\n6\n7\n8\n9\n", {5, 6, 7}},
      {"", {11, 22, 33}},
  };
  for (const auto& c : cases) {
    // Reset for each case because a short file leaves old values in place: the second case would
    // otherwise end with 300 from the first, not 33.
    s().ChargSplitTop = 11;
    s().ChargSplitBottom = 22;
    s().BDSplit = 33;
    home.Write(kTrack, c.file);
    dbreports::RdSplitterPos(ctx());
    EXPECT_EQ(Heights(), c.heights) << c.file.toStdString();
  }
  QFile::remove(home.Path(kTrack));
  dbreports::RdSplitterPos(ctx());
  EXPECT_EQ(Heights(), std::make_tuple(11, 22, 33));
}

TEST_F(Splitters, AWriteGivesThreeLinesAndTheyReadBack) {
  s().BDSplit = 70000;
  ASSERT_TRUE(dbreports::WrSplitterPos(ctx()));
  EXPECT_EQ(home.Read(kTrack), QByteArray("11\r\n22\r\n4464\r\n"));
  // The write must leave no temporary or hidden file beside the result.
  EXPECT_EQ(QDir(home.Path("Current")).entryList(QDir::Files | QDir::Hidden), QStringList({"track.000"}));
  s().ChargSplitTop = s().ChargSplitBottom = s().BDSplit = 0;
  dbreports::RdSplitterPos(ctx());
  EXPECT_EQ(Heights(), std::make_tuple(11, 22, 4464));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(Splitters, AFileThatCannotBeWrittenIsReportedWithItsPathInTheInterfaceLanguage) {
  home.Write("Current\\track.000\\blocker", "x");  // a folder where the file should be
  const struct {
    quint8 lang;
    QString text;
  } langs[] = {{1, QStringLiteral(u"Помилка! при записі файлу ")},
               {2, QStringLiteral(u"Ошибка! при записи файла ")},
               {3, QStringLiteral(u"Error! The file was not written: ")}};
  for (const auto& l : langs) {
    s().LangUI = l.lang;
    home.ui().messages.clear();
    EXPECT_FALSE(dbreports::WrSplitterPos(ctx()));
    ASSERT_EQ(home.ui().messages.size(), 1);
    EXPECT_EQ(home.ui().messages[0], l.text + home.Path(kTrack));
  }
}

TEST_F(Splitters, TheWindowsSplittersAndTheStartUpGoThroughTheFile) {
  // Each move rewrites all three lines, so the two heights that did not move must come out
  // unchanged.
  polling::Splitter_Ch(ctx(), 140);
  EXPECT_EQ(home.Read(kTrack), QByteArray("140\r\n22\r\n33\r\n"));
  polling::Splitter_Q(ctx(), 150);
  EXPECT_EQ(home.Read(kTrack), QByteArray("140\r\n150\r\n33\r\n"));
  database::Splitter1Moved(ctx(), 160);
  EXPECT_EQ(home.Read(kTrack), QByteArray("140\r\n150\r\n160\r\n"));
  // The value 1 matches no line of the file, so the heights checked next can come only from
  // reading it.
  s().ChargSplitTop = s().ChargSplitBottom = s().BDSplit = 1;
  ctx().Part<database::BDmeskHooks>().RdSplitterPos();
  EXPECT_EQ(Heights(), std::make_tuple(140, 150, 160));
}

}  // namespace
