/*
 * Checks the calculations and settings around printing a chart and saving it as a picture: the
 * page layout, the printer name to remember, the JPEG file name and the JPEG quality. The first
 * three are plain functions run over tables of input. The quality lives in the context's shell
 * state and in a text file, so its tests use a temporary home.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "dbreports/chart_output/jpeg_settings.h"
#include "dbreports/chart_output/print_layout.h"
#include "support/temp_home.h"

namespace {

TEST(ChartPrintPage, TheRectangleAndLegendLinesFollowThePageAndTheTickCount) {
  // The divisor is 17 - 2 x ticks, and the top is the page height divided by it, rounded down:
  // 6500 / 11 = 590. From eight ticks on the divisor, 1 or -1, is of no use for that, and the top
  // is ticks + 4 steps of 100 instead: 1200 and 1300.
  const struct {
    int ticked, divisor, top;
  } cases[] = {{3, 11, 590}, {1, 15, 433}, {7, 3, 2166}, {8, 1, 1200}, {9, -1, 1300}};
  for (const auto& c : cases) {
    EXPECT_EQ(dbreports::PrintTopDivisor(c.ticked), c.divisor) << c.ticked;
    const dbreports::ChartPrintLayout page = dbreports::LayoutChartPage(4800, 6500, c.ticked);
    EXPECT_EQ(page.step, 100);
    EXPECT_EQ(page.chart.top(), c.top) << c.ticked;
    // The sides and the bottom keep a tenth of the page free: 480 and 4320 of 4800, and 5850 of
    // 6500.
    EXPECT_EQ(page.chart.left(), 480);
    EXPECT_EQ(page.chart.right(), 4320);
    EXPECT_EQ(page.chart.bottom(), 5850);
    EXPECT_EQ(page.legendX, 300);
    EXPECT_EQ(page.legendTop, 300);
  }
  // The step is rounded: 6532 / 65 = 100.49, 6533 / 65 = 100.51.
  EXPECT_EQ(dbreports::LayoutChartPage(100, 6532, 1).step, 100);
  EXPECT_EQ(dbreports::LayoutChartPage(100, 6533, 1).step, 101);
}

TEST(ChartPrintPage, APrinterChosenInTheSetUpReplacesTheRememberedOneUnlessOnlyBlanksDiffer) {
  // "OfficeLaser " equals the remembered name once blanks are dropped, so the old spelling stays.
  // An unconfirmed choice is ignored, and an empty remembered name gives way to the chosen one.
  const struct {
    const char* remembered;
    const char* chosen;
    bool confirmed;
    const char* kept;
  } cases[] = {
      {"Office Laser", "Hall Jet", true, "Hall Jet"},
      {"Office Laser", "OfficeLaser ", true, "Office Laser"},
      {"Office Laser", "Hall Jet", false, "Office Laser"},
      {"", "Hall Jet", true, "Hall Jet"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dbreports::PrinterAfterSetup(QString::fromUtf8(c.remembered), QString::fromUtf8(c.chosen), c.confirmed),
              QString::fromUtf8(c.kept))
        << c.chosen;
}

TEST(ChartJpegName, TheFileNamePartGetsTheJpegExtensionOnceAndTheFoldersStay) {
  // The dot in the folder a.b is no extension, with either kind of separator. Another extension is
  // replaced, and an empty name stays empty instead of becoming ".jpg".
  const struct {
    const char* chosen;
    const char* target;
  } cases[] = {
      {"/home/u/Graph/x", "/home/u/Graph/x.jpg"},
      {"/home/u/Graph/x.jpg", "/home/u/Graph/x.jpg"},
      {"/home/u/a.b/x", "/home/u/a.b/x.jpg"},
      {"C:\\Prog\\a.b\\x", "C:\\Prog\\a.b\\x.jpg"},
      {"/home/u/Graph/x.png", "/home/u/Graph/x.jpg"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dbreports::JpegTargetName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.target)) << c.chosen;
}

TEST(ChartJpegQuality, OnlyAWholeNumberFrom5To100InTheFileReplacesTheQuality) {
  testsupport::TempHome home;
  // Both limits, 5 and 100, are accepted, and the line end may be missing. A result of 50 means
  // that the file was refused.
  const struct {
    const char* file;
    int quality;
  } cases[] = {{"5\r\n", 5}, {"100", 100}, {"3\r\n", 50}, {"101\r\n", 50}, {"x\r\n", 50}, {"", 50}};
  for (const auto& c : cases) {
    // Set again for each case, since an accepted one leaves its own value behind.
    home.ctx().shell.ChartJpegQuality = 50;
    home.Write(QStringLiteral("Work\\Compr.000"), c.file);
    dbreports::LoadJpegQuality(home.ctx());
    EXPECT_EQ(home.ctx().shell.ChartJpegQuality, c.quality) << c.file;
  }
  QFile::remove(home.Path(QStringLiteral("Work\\Compr.000")));
  // Without a file the quality in use must stay, whatever it is; 70 differs from the 50 used
  // above.
  home.ctx().shell.ChartJpegQuality = 70;
  dbreports::LoadJpegQuality(home.ctx());
  EXPECT_EQ(home.ctx().shell.ChartJpegQuality, 70);
}

TEST(ChartJpegQuality, TheSpinTextIsSavedAndReadAtTheNextStart) {
  testsupport::TempHome home;
  ASSERT_TRUE(dbreports::SaveJpegQuality(home.ctx(), QStringLiteral("5")));
  EXPECT_EQ(home.Read(QStringLiteral("Work\\Compr.000")), QByteArray("5\r\n"));
  dbreports::LoadJpegQuality(home.ctx());
  EXPECT_EQ(home.ctx().shell.ChartJpegQuality, 5);
}

TEST(ChartJpegQuality, AQualityFileThatCannotBeWrittenIsReportedWithItsPath) {
  testsupport::TempHome home;
  const QString path = home.Path(QStringLiteral("Work\\Compr.000"));
  ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
  EXPECT_FALSE(dbreports::SaveJpegQuality(home.ctx(), QStringLiteral("60")));
  ASSERT_FALSE(home.ui().messages.isEmpty());
  // The message may show the path with native or with plain separators.
  EXPECT_TRUE(home.ui().messages.back().contains(QDir::toNativeSeparators(path)) || home.ui().messages.back().contains(path))
      << home.ui().messages.back().toStdString();
}

}  // namespace
