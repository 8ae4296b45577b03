/*
 * Checks the five bytes of the chart style and their text file, one number a line in the order
 * solid line, vertical grid, horizontal grid, black and white, width. A load starts from the
 * defaults and puts the lines it finds over them, so what the settings held before does not
 * matter. A save writes the style it is given.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/chart_style.h"
#include "support/temp_home.h"

namespace {

const char* const kStyleFile = "Current\\GrStyle.000";
using Bytes = std::array<quint8, 5>;

class ChartStyleFile : public ::testing::Test {
 protected:
  dbreports::ChartStyle& style() { return home.ctx().Part<dbreports::ChartSettings>().style; }
  testsupport::TempHome home;
};

TEST_F(ChartStyleFile, TheFileSetsTheBytesOverTheDefaults) {
  // Lines that are missing keep the defaults 1, 1, 1, 0, 1. In the third case "x" and the empty
  // line give 0, "2 56" becomes 256 and wraps to 0, and the sixth line is ignored.
  const struct {
    QByteArray file;
    Bytes bytes;
  } cases[] = {
      {"0\r\n0\r\n1\r\n1\r\n3\r\n", {0, 0, 1, 1, 3}},
      {"0\r\n", {0, 1, 1, 0, 1}},
      {" 1 \r\nx\r\n\r\n2 56\r\n7\r\n9\r\n", {1, 0, 0, 0, 7}},
      {"", {1, 1, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    // A value that no case expects, so leftovers from before the load would show.
    style().bytes = {9, 9, 9, 9, 9};
    home.Write(kStyleFile, c.file);
    dbreports::LoadChartStyle(home.ctx());
    EXPECT_EQ(style().bytes, c.bytes) << c.file.toStdString();
  }
}

TEST_F(ChartStyleFile, WithoutAFileSolidWidthOneBothGridsInColour) {
  // Every byte differs from its default, so each check below depends on the load.
  style().bytes = {0, 0, 0, 1, 4};
  dbreports::LoadChartStyle(home.ctx());
  EXPECT_TRUE(style().solid());
  EXPECT_EQ(style().width(), 1);
  EXPECT_TRUE(style().verticalGrid());
  EXPECT_TRUE(style().horizontalGrid());
  EXPECT_FALSE(style().blackWhite());
}

TEST_F(ChartStyleFile, AHandWrittenWidthPassesUnchanged) {
  home.Write(kStyleFile, "1\r\n1\r\n1\r\n0\r\n9\r\n");
  dbreports::LoadChartStyle(home.ctx());
  EXPECT_EQ(style().width(), 9);
}

TEST_F(ChartStyleFile, DashesSaveWidthOneAndTheFileReadsBack) {
  // Dashes force the width to 1 although the control says 4; a solid line keeps the 4.
  const struct {
    bool solid, vertical, horizontal, black;
    int spin;
    QByteArray file;
  } cases[] = {
      {false, true, false, true, 4, "0\r\n1\r\n0\r\n1\r\n1\r\n"},
      {true, false, true, false, 4, "1\r\n0\r\n1\r\n0\r\n4\r\n"},
  };
  for (const auto& c : cases) {
    const dbreports::ChartStyle chosen =
        dbreports::StyleFromControls(c.solid, c.vertical, c.horizontal, c.black, c.spin);
    ASSERT_TRUE(dbreports::SaveChartStyle(home.ctx(), chosen));
    EXPECT_EQ(home.Read(kStyleFile), c.file);
    // Back to the defaults, so the bytes compared below must come from the file.
    style() = dbreports::ChartStyle{};
    dbreports::LoadChartStyle(home.ctx());
    EXPECT_EQ(style().bytes, chosen.bytes);
  }
}

TEST_F(ChartStyleFile, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  home.Write("Current", "a file where the folder belongs");
  EXPECT_FALSE(dbreports::SaveChartStyle(home.ctx(), dbreports::ChartStyle{}));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains(home.Path(kStyleFile)));
}

}  // namespace
