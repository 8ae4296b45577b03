/*
 * Checks saving and opening of the JLR and K300 table files through the file dialog hook. The
 * fixture answers the dialog with a preset path and records what was asked. Saving turns grid
 * cells into lines and opening puts lines back into cells, so the tests compare cells, lines and
 * file bytes. The path answered is adjusted to the table's own extension before the file is
 * touched.
 */
#include <QFileInfo>

#include "cal_fixture.h"
#include "devices/calibration/cal_files.h"
#include "devices/calibration/cal_grids.h"
#include "shell/codec1251.h"

using namespace devices;

namespace {

class CalFiles : public caltest::CalFixture {
 protected:
  // The hook reads the answer at the time of the call, so a test may change it between two saves.
  // Filter, folder and proposed name are joined by a bar into one recorded text.
  CalFiles() {
    ctx.Part<params::CorrectHooks>().AskFile = [this](const params::FileAsk& ask) {
      asked << ask.filter + "|" + ask.folder + "|" + ask.proposed;
      return answer;
    };
  }
  QString answer;
  QStringList asked;
};

// *.jlr: 42 lines in the order of the columns; saved and opened again, every cell comes back.
TEST_F(CalFiles, JlrFileRoundTrip) {
  for (int i = 0; i < 28; ++i) ps.CoefTabJLR[i] = shell::SingleToStr4(1.0f + i / 100.0f);
  FillGridJLR(ctx);
  ctx.Part<params::CorrectRecord>().SetText("LabeledEdit10", "12345");
  // The .txt ending is replaced, so the file appears as complex.jlr.
  answer = home.Path("Report/complex.txt");
  SaveJlrFile(ctx);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0], "Файл в формате (*.jlr)|*.jlr|*.jlr|" + home.Path("Report\\") + "|12345");
  const QByteArray bytes = home.Read("Report/complex.jlr");
  const QStringList lines = shell::FromCp1251(bytes).split("\r\n");
  ASSERT_EQ(lines.size(), 43);  // 42 lines, each ended by CR LF
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[7], "1.01");
  EXPECT_EQ(lines[14], "1.0000");
  EXPECT_EQ(lines[21], "1.14");
  EXPECT_EQ(lines[41], "27.0000");
  const QStringList before = JlrFileLines(ctx);
  // The cells are reset so that a match afterwards has to come from the opened file.
  jlr.Reset();
  answer = home.Path("Report/complex.jlr");
  OpenJlrFile(ctx);
  EXPECT_EQ(JlrFileLines(ctx), before);
}

// A line that is no number leaves its cell; missing lines leave theirs; blanks run together.
TEST_F(CalFiles, OpenedLinesThatDoNotFitLeaveTheirCells) {
  k300.Grid("StringGrid1").SetCell(1, 0, "old0");
  k300.Grid("StringGrid1").SetCell(1, 1, "old1");
  k300.Grid("StringGrid3").SetCell(2, 7, "old36");
  home.Write("Report/m.whi", QByteArray("  0.5  \r\nabc\r\n"));
  answer = home.Path("Report/m.whi");
  OpenK300File(ctx);
  // The two blanks on either side shrink to one but are not removed.
  EXPECT_EQ(k300.Grid("StringGrid1").Cell(1, 0), " 0.5 ");
  EXPECT_EQ(k300.Grid("StringGrid1").Cell(1, 1), "old1");
  EXPECT_EQ(k300.Grid("StringGrid3").Cell(2, 7), "old36");
  QStringList lines;
  for (int i = 1; i <= 40; ++i) lines << QString::number(i);
  ApplyK300FileLines(ctx, lines);
  EXPECT_EQ(k300.Grid("StringGrid3").Cell(2, 7), "36");
  EXPECT_EQ(k300.Grid("StringGrid2").Cell(1, 1), "9");
  EXPECT_EQ(k300.Grid("StringGrid2").Cell(2, 1), "16");
  EXPECT_EQ(K300FileLines(ctx).size(), 36);
}

TEST_F(CalFiles, NoToOverwritingWritesNothing) {
  home.Write("Report/old.whi", "kept");
  FillGridK300(ctx);
  // The answer has no extension, yet the question names old.whi, so the ending is added before the
  // check for an existing file.
  answer = home.Path("Report/old");
  ui.confirmAnswer = false;
  SaveK300File(ctx);
  ASSERT_EQ(ui.questions.size(), 1);
  EXPECT_EQ(ui.questions[0], "Файл \"" + home.Path("Report/old.whi") + "\"уже существует, перезаписать?");
  EXPECT_EQ(home.Read("Report/old.whi"), "kept");
  ui.confirmAnswer = true;
  SaveK300File(ctx);
  EXPECT_EQ(shell::FromCp1251(home.Read("Report/old.whi")).count("\r\n"), 36);
  // An empty answer ends the save before the overwrite question, so the count of questions stays
  // at 2.
  answer.clear();
  SaveK300File(ctx);
  EXPECT_EQ(ui.questions.size(), 2);
}

}  // namespace
