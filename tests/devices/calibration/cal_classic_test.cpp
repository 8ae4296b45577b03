#include <array>
#include <utility>
#include <vector>

#include "cal_fixture.h"
#include "devices/calibration/cal_grids.h"
#include "devices/calibration/cal_tables.h"
#include "params/start_timers.h"

using namespace devices;

namespace {

// The in-process classic simulator: the JLR and Z-300 tables read and written item by item.
class ClassicTables : public caltest::ClassicCal {
 protected:
  // The parameters window's read timer in the kind ЧТЕНИЕ or ЗАПИСЬ asked for.
  void Kind(int kind) {
    auto& timers = ctx.Part<params::CorTimers>();
    timers.RdReqKind = quint8(kind);
    timers.Timer_rdParCor.Start();
  }
  bool Idle() {
    auto& timers = ctx.Part<params::CorTimers>();
    return RunUntil([this, &timers] { return !timers.Timer_rdParCor.IsActive() && !st.JLRExchOn && !st.K300ExchOn; });
  }
};

TEST_F(ClassicTables, JlrReadSendsOneRequestPerItemAndAddsACurve) {
  for (int p = 208; p <= 235; ++p) Coef(p, p % 2 ? 1.0f + (p - 208) * 0.001f : 100.0f * (p - 207));
  ps.CalPermitJLR = 1;  // the permission of the last parameter read: no access exchange
  access.Open();
  EXPECT_TRUE(wire.isEmpty());
  ASSERT_EQ(jlr.chart.curves.size(), 1);
  EXPECT_EQ(jlr.chart.curves[0].colour, 0xFF0000u);
  EXPECT_TRUE(jlr.Visible(JlrRecord::pBaza));

  Kind(15);
  ASSERT_TRUE(RunUntil([this] { return jlr.Text(JlrRecord::Label_Inf1) == "ЧТЕНИЕ НОРМА"; }));
  ASSERT_EQ(wire.size(), 28);
  EXPECT_EQ(wire[0], caltest::Hex("02d00627"));
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(quint8(wire[i][1]), 208 + i);
    EXPECT_EQ(ps.CoefTabJLR[i], dev.paramArea.mid((208 + i) * 4, 4)) << i;
  }
  EXPECT_EQ(st.JLRExchOn, 0);
  EXPECT_FALSE(jlr.Visible(JlrRecord::Panel_Wait));
  EXPECT_EQ(jlr.Grid("StringGrid1").Cell(1, 1), "100");
  EXPECT_EQ(jlr.Grid("StringGrid1").Cell(2, 1), "1.001");
  EXPECT_EQ(jlr.Grid("StringGrid1").Cell(3, 1), "0.1000");
  EXPECT_EQ(jlr.Grid("StringGrid2").Cell(2, 7), "1.027");
  ASSERT_EQ(jlr.chart.curves.size(), 2);
  EXPECT_EQ(jlr.chart.curves[1].colour, 0x000000u);
  EXPECT_DOUBLE_EQ(jlr.chart.curves[1].points[13].y(), 2.7);
}

// A table read in part: the Kq of an entry not read and a Kq of 0 both show "0" and -100 %,
// and a fill after more entries came shows their own percents.
TEST_F(ClassicTables, PercentCellsOfAPartReadTable) {
  struct Fill {
    std::vector<std::pair<int, float>> read;  // entries (from 0) read before the fill
    // Kq and percent of point 1, 2, 3 (StringGrid1) and 8 (StringGrid2, row 1).
    std::array<std::pair<const char*, const char*>, 4> points;
  };
  const Fill fills[] = {
      {{{1, 1.001f}, {3, 0.0f}},
       {{{"1.001", "0.1000"}, {"0", "-100.0000"}, {"0", "-100.0000"}, {"0", "-100.0000"}}}},
      {{{5, 0.95f}, {15, 1.027f}},
       {{{"1.001", "0.1000"}, {"0", "-100.0000"}, {"0.95", "-5.0000"}, {"1.027", "2.7000"}}}},
  };
  const std::pair<const char*, int> cells[] = {{"StringGrid1", 1}, {"StringGrid1", 2}, {"StringGrid1", 3}, {"StringGrid2", 1}};
  for (const Fill& f : fills) {
    for (const auto& [entry, value] : f.read) ps.CoefTabJLR[size_t(entry)] = shell::SingleToStr4(value);
    FillGridJLR(ctx);
    for (size_t i = 0; i < f.points.size(); ++i) {
      const auto& [grid, row] = cells[i];
      EXPECT_EQ(jlr.Grid(grid).Cell(2, row), f.points[i].first) << grid << " row " << row;
      EXPECT_EQ(jlr.Grid(grid).Cell(3, row), f.points[i].second) << grid << " row " << row;
    }
  }
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("; ").toStdString();
}

TEST_F(ClassicTables, JlrWriteSendsEveryItemWithTheCorrectorNumber) {
  for (int i = 1; i <= 28; ++i) ps.CoefTabJLR[i - 1] = shell::SingleToStr4(i == 1 ? 1.0f : 0.5f + i);
  FillGridJLR(ctx);
  ASSERT_TRUE(classic.PrepareJlrWrite());
  ctx.Part<params::CorrectRecord>().SetText("StaticText1", "X");  // as the link preparation leaves it
  Kind(16);
  ASSERT_TRUE(Idle());
  const QList<QByteArray> writes = Frames(0x82);
  ASSERT_EQ(writes.size(), 28);
  EXPECT_EQ(writes[0], caltest::Hex("82d006671200 00803f6f"));
  EXPECT_EQ(jlr.Text(JlrRecord::Label_Inf1), "ЗАПИСЬ НОРМА");
  EXPECT_EQ(jlr.Text(JlrRecord::Label_Inf2), "EB / 28.5");
  for (int i = 2; i <= 28; ++i) EXPECT_FLOAT_EQ(CoefOf(207 + i), 0.5f + i) << i;
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("; ").toStdString();
}

// Mended: a cell that is no number, or is empty, used to go out as 0, and without a corrector
// number every frame carried 0 and was refused. Now nothing is written at all.
TEST_F(ClassicTables, WriteWithABadCellOrNoNumberSendsNothing) {
  const struct {
    const char* number;
    const char* cell;  // Kq of point 9
    const char* message;
  } kCases[] = {{"004711", "1.2.3", "Ячейка Kq 9: не число, запись не выполнена"},
                {"004711", "", "Ячейка Kq 9: не число, запись не выполнена"},
                {"004711", "abc", "Ячейка Kq 9: не число, запись не выполнена"},
                {"X", "1.0", "прочитайте параметры корректора!!!"},
                {"99999", "1.0", "прочитайте параметры корректора!!!"}};
  for (const auto& c : kCases) {
    ui.messages.clear();
    FillGridJLR(ctx);
    jlr.Grid("StringGrid2").SetCell(2, 2, c.cell);
    ctx.Part<params::CorrectRecord>().SetText("StaticText1", c.number);
    EXPECT_FALSE(classic.PrepareJlrWrite()) << c.cell;
    EXPECT_EQ(ui.messages, QStringList{c.message}) << c.cell;
    Kind(16);
    RunFor(2000);
    EXPECT_TRUE(wire.isEmpty()) << c.cell;
  }
}

TEST_F(ClassicTables, K300ReadSkipsTheFourUnusedEntries) {
  for (int p = 193; p <= 235; ++p) Coef(p, float(p));
  ps.CoefTabK300[8] = "keep";
  ps.CoefTabK300[11] = "kept";
  Kind(13);
  ASSERT_TRUE(RunUntil([this] { return k300.Text(K300Record::Label2) == "ЧТЕНИЕ НОРМА"; }));
  ASSERT_EQ(wire.size(), 36);
  EXPECT_EQ(wire[0], caltest::Hex("02c10636"));
  EXPECT_EQ(quint8(wire[7][1]), 200);
  EXPECT_EQ(quint8(wire[8][1]), 208);
  EXPECT_EQ(ps.CoefTabK300[8], "keep");
  EXPECT_EQ(ps.CoefTabK300[11], "kept");
  EXPECT_EQ(ps.CoefTabK300[12], shell::SingleToStr4(208.0f));
  EXPECT_EQ(k300.Grid("StringGrid1").Cell(1, 0), "193");
  EXPECT_TRUE(k300.Grid("StringGrid1").Cell(0, 0).startsWith("Размер тела обтекания"));
  EXPECT_EQ(k300.Grid("StringGrid2").Cell(1, 1), "208");
  EXPECT_EQ(k300.Grid("StringGrid3").Cell(2, 7), "235");
  EXPECT_EQ(k300.Grid("StringGrid3").Cell(0, 7), "14");
  EXPECT_FALSE(k300.Visible(K300Record::Panel4));
}

TEST_F(ClassicTables, K300WriteSendsThirtySixFrames) {
  for (int i = 0; i < 40; ++i) ps.CoefTabK300[i] = shell::SingleToStr4(float(i + 1) / 4);
  FillGridK300(ctx);
  ASSERT_TRUE(classic.PrepareK300Write());
  Kind(14);
  ASSERT_TRUE(Idle());
  const QList<QByteArray> writes = Frames(0x82);
  ASSERT_EQ(writes.size(), 36);
  QList<int> params;
  for (const QByteArray& w : writes) params << quint8(w[1]);
  QList<int> expected;
  for (int p = 193; p <= 200; ++p) expected << p;
  for (int p = 208; p <= 235; ++p) expected << p;
  EXPECT_EQ(params, expected);
  EXPECT_EQ(k300.Text(K300Record::Label2), "ЗАПИСЬ НОРМА");
  EXPECT_FLOAT_EQ(CoefOf(235), 10.0f);
}

// No answer after the repeats: the item's error in the interface language; the window's
// exchange ends. A damaged answer is not taken: the request goes again.
TEST_F(ClassicTables, SilenceEndsTheReadWithTheItemError) {
  const char* const kTexts[] = {"№ 157- ПОМИЛКА!", "№ 157 - ОШИБКА!!!", "№ 157 - ERROR!"};
  for (int lang = 1; lang <= 3; ++lang) {
    ctx.shell.LangUI = lang;
    dev.faults.noReply = 100;
    Kind(15);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(jlr.Text(JlrRecord::Label_Inf1), kTexts[lang - 1]);
    EXPECT_FALSE(jlr.Visible(JlrRecord::Panel_Wait));
  }
  dev.faults.noReply = 0;
  dev.faults.badChecksum = 1;
  wire.clear();
  Kind(13);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(wire.size(), 37);
  EXPECT_EQ(ps.CoefTabK300[0], dev.paramArea.mid(193 * 4, 4));
}

}  // namespace
