/*
 * Builds two telemetry windows on a temporary home and inspects them through their named child
 * widgets. The recorded-parameters test fills the correction record before constructing its
 * window, then reads the tables back and counts the files in the report folder. The chain test
 * goes through the closeWindow callback held in the context's chain part, so the window has to
 * exist before the callback is used.
 */
#include <QDir>
#include <QProgressBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "devices/telemetry/ui/win_rd_window.h"
#include "devices/telemetry/ui/wr_auto_window.h"
#include "devices/telemetry/wr_auto_grs.h"
#include "params/correct_record.h"
#include "support/temp_home.h"

namespace {

TEST(TmEditorWindows, RecordedParametersWindowShowsTheEditionsRowsAndFilesTheReport) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  ctx.shell.ProgEdition = 8;
  auto& rec = ctx.Part<params::CorrectRecord>();
  rec.SetText(QStringLiteral("lNameCorrTM"), QStringLiteral("000017"));
  rec.SetText(QStringLiteral("meContTm_TM"), QStringLiteral("09:00"));
  // SetCell takes the column first and QTableWidget::item the row first, so cell (2, 1) here is
  // item(1, 2) below.
  rec.Grid(QStringLiteral("sgWin_An")).SetCell(2, 1, QStringLiteral("Pабс1"));
  devices::TfWinRd_TM w(ctx);
  auto* par = w.findChild<QTableWidget*>(QStringLiteral("sgPar_TM"));
  ASSERT_NE(par, nullptr);
  EXPECT_EQ(par->rowCount(), 3);
  EXPECT_EQ(par->item(1, 0)->text(), QStringLiteral("Контрактн. время"));
  EXPECT_EQ(par->item(1, 1)->text(), QStringLiteral("09:00"));
  auto* an = w.findChild<QTableWidget*>(QStringLiteral("SG_AnS"));
  ASSERT_NE(an, nullptr);
  EXPECT_EQ(an->columnCount(), 6);
  EXPECT_EQ(an->item(1, 2)->text(), QStringLiteral("Pабс1"));
  EXPECT_EQ(an->accessibleName(), QStringLiteral("Аналоговые датчики"));
  EXPECT_EQ(QDir(home.Path("PLH_CSV\\Report\\")).entryList(QDir::Files).size(), 1);
}

TEST(TmEditorWindows, WriteChainWindowClosesWithTheChain) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto* w = new devices::TfWrAutoGRS(ctx);
  auto* bar = w->findChild<QProgressBar*>(QStringLiteral("prBar_WrPParGRS"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->accessibleName(), QStringLiteral("Запись параметров"));
  auto& chain = ctx.Part<devices::WrAutoGrs>();
  ASSERT_TRUE(chain.closeWindow);
  w->show();
  chain.closeWindow();
  EXPECT_FALSE(w->isVisible());
  // Closing only hid the window, so the test still owns it; its destruction must empty the
  // callback.
  delete w;
  EXPECT_FALSE(chain.closeWindow) << "no call into a window that is gone";
}

}  // namespace
