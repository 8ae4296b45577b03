/*
 * Checks how the program edition and language decide captions, visible controls and grid titles
 * for telemetry devices. SetKindUi_TM reads both from the context and writes into the shared
 * records of the parameters, main menu and exchange windows. The tests call it directly and
 * compare records or whole snapshots, then reach it through the exchange window and the menu
 * command after RegisterTelemetry. The last test opens the real parameters window and looks at the
 * drawn grid titles.
 */
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include "archives/paged/exchange_window.h"
#include "archives/paged/rs_newc_record.h"
#include "devices/telemetry/kind_ui.h"
#include "devices/telemetry/telemetry_register.h"
#include "params/calibration.h"
#include "params/correct_record.h"
#include "params/ui/correct_window.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/menu_corr_record.h"
#include "shell/delay_ms.h"
#include "shell/ui/main_window.h"
#include "shell/ui/wr_bd_form.h"
#include "support/screenshot.h"
#include "support/temp_home.h"

namespace {

using namespace params;

// Everything the set-up can touch, as text: every control of the three records and every
// cell of the grids it titles.
QString Snapshot(shell::AppContext& ctx) {
  QStringList out;
  const auto states = [&out](const shell::ControlRecord& r) {
    for (const QString& name : r.Names()) {
      const shell::ControlState& s = r.State(name);
      // One line per control, with its name first, so a failing comparison shows which control
      // changed. A property that is not written here can change without the snapshot tests
      // noticing.
      out << name + '|' + s.text + '|' + s.caption + '|' + s.items.join(',') + '|' + QString::number(s.visible) +
                 QString::number(s.enabled) + QString::number(s.itemIndex);
    }
    for (const QString& g : r.GridNames())
      for (int row = 0; row < r.Grid(g).RowCount(); ++row) out << g + ':' + r.Grid(g).RowTexts(row).join('|');
  };
  states(ctx.Part<CorrectRecord>());
  states(ctx.Part<shell::MenuCorrRecord>());
  states(ctx.Part<archives::RsNewCRecord>());
  // This grid belongs to the calibration page and not to one of the three records, so it has to be
  // added separately.
  const shell::GridModel& cal = ctx.Part<CalPage>().sgCal;
  for (int row = 0; row < cal.RowCount(); ++row) out << "sgCal:" + cal.RowTexts(row).join('|');
  return out.join('\n');
}

class KindUi : public ::testing::Test {
 protected:
  shell::AppContext& ctx() { return home.ctx(); }
  CorrectRecord& rec() { return ctx().Part<CorrectRecord>(); }
  QString MainItem() { return ctx().Part<shell::MenuCorrRecord>().Caption("noTuning"); }
  QString ExchangeCaption() {
    return ctx().Part<archives::RsNewCRecord>().Caption(archives::RsNewCRecord::fRS_NewC);
  }
  // Edition and language must be stored before the call, because the set-up receives only the
  // context. Language 2 is Russian, which most expected texts here use.
  void Run(int edition, int lang = 2) {
    ctx().shell.ProgEdition = quint8(edition);
    ctx().shell.LangUI = quint8(lang);
    devices::SetKindUi_TM(ctx());
  }

  testsupport::TempHome home;
};

TEST_F(KindUi, EachEditionNamesItsDeviceKind) {
  struct Case {
    int edition;
    QString item, org, main, title;
  };
  const Case cases[] = {
      {4, "ОПРОС", "ГРП", "ТАВО-ТСГ", "ТАВО-ТСГ"},
      {8, "ОПРОС", "TM/Д", "ТАВО-TM/ДТ", "ТАВО-TM/ДТ"},
      {5, "ОПРОС", "ВОДА", "ПЛХ-W", "ПЛХ-W"},
      {6, "ОПРОС", "Датчик", "ТАВО-ТСД", "КОРРЕКТОР"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    // Each edition starts from untouched records. In a shared context, a control hidden by the
    // edition before would pass even if this one never hid it.
    testsupport::TempHome fresh;
    fresh.ctx().shell.ProgEdition = quint8(c.edition);
    devices::SetKindUi_TM(fresh.ctx());
    CorrectRecord& r = fresh.ctx().Part<CorrectRecord>();
    EXPECT_EQ(r.Caption(newCorr), c.item);
    EXPECT_EQ(r.Caption(Label1), "Номер");
    EXPECT_EQ(r.Caption(LabeledEdit29), c.org);
    EXPECT_EQ(r.Caption(LabeledEdit28), "Адрес");
    EXPECT_EQ(fresh.ctx().Part<shell::MenuCorrRecord>().Caption("noTuning"), c.main);
    EXPECT_EQ(fresh.ctx().Part<archives::RsNewCRecord>().Caption(archives::RsNewCRecord::fRS_NewC), c.item);
    EXPECT_EQ(r.Caption(Label50), c.title);
    EXPECT_FALSE(r.Visible(Label6));
    // The caption is set although the control is hidden, so text and visibility are checked apart.
    EXPECT_EQ(r.Caption(leIdentPLH), "Дискр.дат.");
    EXPECT_FALSE(r.Visible(leIdentPLH));
    EXPECT_FALSE(r.Visible(ComboBox2));
    EXPECT_TRUE(r.Visible(leEIC));
    EXPECT_TRUE(r.Visible(TabN_TM));
    EXPECT_FALSE(r.Visible(TabbedNotebook1));
    EXPECT_FALSE(r.Visible(pPLH));
    for (Ctl hidden : {Label52, StaticText22, Label48, N16, BD, N2, rdRS_232, rdLPT, N81, N30, N25, Label7,
                       ProgressBar2, Label8, ProgressBar1, Label5})
      EXPECT_FALSE(r.Visible(hidden)) << r.Name(hidden).toStdString();
    // Two controls depend on the edition: pParMeterW is shown for 5 alone, and lNameMet for each
    // of the four but 6.
    EXPECT_EQ(r.Visible(pParMeterW), c.edition == 5);
    EXPECT_EQ(r.Visible(lNameMet), c.edition != 6);
  }
}

// The set-up is run from several places, such as the start of the exchange window and a file load,
// so a repeat must not add to or toggle what the first run did.
TEST_F(KindUi, RunningTwiceLeavesTheSameState) {
  for (int edition : {4, 5, 6, 8, 9}) {
    testsupport::TempHome fresh;
    fresh.ctx().shell.ProgEdition = quint8(edition);
    devices::SetKindUi_TM(fresh.ctx());
    const QString once = Snapshot(fresh.ctx());
    devices::SetKindUi_TM(fresh.ctx());
    EXPECT_EQ(Snapshot(fresh.ctx()), once) << edition;
  }
}

TEST_F(KindUi, EditionNineTitlesTheGridsAndHidesTheCorrectorMenusOnly) {
  const QString before = Snapshot(ctx());
  // These captions are kept from before the run because edition 9 must leave them as they were.
  const QString label1 = rec().Caption(Label1), label50 = rec().Caption(Label50), item = MainItem();
  Run(9);
  // Shows that the run did something, without which the unchanged captions below would prove
  // nothing.
  EXPECT_NE(Snapshot(ctx()), before);
  EXPECT_EQ(rec().Caption(Label1), label1);
  EXPECT_EQ(rec().Caption(Label50), label50);
  EXPECT_EQ(MainItem(), item);
  EXPECT_EQ(ExchangeCaption(), "Обмен с корректором");
  EXPECT_TRUE(rec().Visible(Label6)) << "the panel of the other editions is not set up";
  EXPECT_TRUE(rec().Visible(leIdentPLH));
  EXPECT_TRUE(rec().Visible(TabN_TM));
  EXPECT_FALSE(rec().Visible(TabbedNotebook1));
  EXPECT_FALSE(rec().Visible(N16));
  // Row 0 is the title row of a grid, and column 0 carries the row numbers, or names such as S6 in
  // the calibration grid.
  EXPECT_EQ(rec().Grid("sgWin_An").RowTexts(0), QStringList({"N", "Код", "Тип датчика", "Err", "min", "max", "канал"}));
  EXPECT_EQ(rec().Grid("sgWin_Di").RowTexts(0), QStringList({"N", "Код", "Тип датчика", "Err", "канал"}));
  // Cell takes the column first, so this is the number at the left of row 9.
  EXPECT_EQ(rec().Grid("sgWin_Di").Cell(0, 9), "9");
  EXPECT_EQ(rec().Grid("sgMetSens_TM").RowTexts(0), QStringList({"N", "Тип датчика", "Изм.знач"}));
  EXPECT_EQ(rec().Grid("sgParMetTM").RowTexts(0), QStringList({"N", "Тип параметра", "Изм.знач"}));
  EXPECT_EQ(rec().Grid("sgParMetTM").Cell(0, 7), "7");
  const shell::GridModel& cal = ctx().Part<CalPage>().sgCal;
  EXPECT_EQ(cal.RowTexts(0), QStringList({"N", "K", "B"}));
  EXPECT_EQ(cal.Cell(0, 6), "S6");
}

TEST_F(KindUi, EnglishEditionFiveNamesThePlhWButKeepsTheFixedTitle) {
  Run(5, 3);
  EXPECT_EQ(MainItem(), "PLH-W");
  // Only the menu item is translated to PLH-W. This title stays in Russian letters in English too.
  EXPECT_EQ(rec().Caption(Label50), "ПЛХ-W");
  EXPECT_EQ(rec().Caption(newCorr), "REQUESTS");
  EXPECT_EQ(rec().Caption(LabeledEdit29), "WATER");
  EXPECT_EQ(rec().Caption(LabeledEdit28), "The address");
  EXPECT_EQ(rec().Caption(Label6), "Analog sensors");
  EXPECT_EQ(rec().Grid("sgWin_An").RowTexts(0), QStringList({"N", "The code", "Sensor type", "Err", "min", "max", "channel"}));
  EXPECT_EQ(rec().Grid("sgMetSens_TM").Cell(2, 0), "Changed value");
}

TEST_F(KindUi, OtherEditionsAreLeftAsTheyAre) {
  const QString before = Snapshot(ctx());
  // The same context is used throughout, so a change made by one of these editions would also fail
  // the comparisons after it.
  for (int edition : {0, 1, 2, 3, 7, 10}) {
    Run(edition);
    EXPECT_EQ(Snapshot(ctx()), before) << edition;
  }
}

TEST_F(KindUi, TheExchangeWindowSetsTheKindUpAtItsStartAndBeforeAFileLoad) {
  // The test never calls SetKindUi_TM itself, so the set-up can only come through what is
  // registered here.
  devices::RegisterTelemetry(ctx());
  ctx().shell.ProgEdition = 8;
  archives::StartRS_NewC(ctx());
  EXPECT_EQ(ExchangeCaption(), "ОПРОС");
  EXPECT_TRUE(rec().Visible(TabN_TM));

  // A second home keeps the result of the window start from standing in for that of the file load.
  testsupport::TempHome other;
  devices::RegisterTelemetry(other.ctx());
  other.ctx().shell.ProgEdition = 4;
  archives::RdFileClick(other.ctx());
  EXPECT_EQ(other.ctx().Part<shell::MenuCorrRecord>().Caption("noTuning"), "ТАВО-ТСГ");
}

TEST_F(KindUi, TheCorrectorCommandSetsTheKindUpBeforeTheWindowOpens) {
  devices::RegisterTelemetry(ctx());
  shell::TMenuCorr menu(ctx());
  bool telemetryShown = false;
  // The hook stands in for opening the window and notes whether the telemetry tabs are visible at
  // that moment. Looking only after the command would not tell whether the set-up came before the
  // opening or after it.
  ctx().Part<shell::MainHooks>().ShowCorrect = [&] { telemetryShown = rec().Visible(TabN_TM); };
  menu.show();
  const auto started = [&] { return ctx().Part<shell::MainState>().InitProgDone && !menu.Wr_BD; };
  // Start-up goes on after show returns, so its end is polled in steps of 10 ms, up to a nominal 3
  // seconds.
  for (int waited = 0; waited < 3000 && !started(); waited += 10) shell::DelayMs(10);
  ASSERT_TRUE(started());
  ctx().shell.ProgEdition = 8;
  // The edition was changed after start-up, so the menu is brought up to date before the item is
  // expected to be enabled.
  menu.UpdateMenuAvailability();
  ASSERT_TRUE(menu.noTuning->isEnabled());
  menu.noTuning->trigger();
  EXPECT_TRUE(telemetryShown);
  EXPECT_EQ(menu.noTuning->text(), "ТАВО-TM/ДТ") << "the item follows the record";
}

TEST_F(KindUi, TheTelemetryTabOfTheParametersWindowShowsTheGridTitles) {
  Run(8);
  // The window is built after the set-up and has to take its state from the records.
  TCorrect window(ctx());
  window.resize(1100, 700);
  window.show();
  QCoreApplication::processEvents();
  auto* tabs = window.findChild<QTabWidget*>("TabN_TM");
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(tabs->isVisible());
  ASSERT_EQ(tabs->count(), 7);
  EXPECT_EQ(tabs->tabText(0), "Аналоговые датчики");
  // Pairs a tab's index with the grid on it. The first entry names std::pair so that the type of
  // the list can be deduced; the others follow it.
  for (const auto& [page, grid] : {std::pair{0, "sgWin_An"}, {1, "sgWin_Di"}, {3, "sgCal"}, {5, "sgMetSens_TM"}}) {
    tabs->setCurrentIndex(page);
    // Lets the page change take effect, since a grid on a page not yet shown would not count as
    // visible.
    QCoreApplication::processEvents();
    auto* view = window.findChild<QTableView*>(grid);
    ASSERT_NE(view, nullptr) << grid;
    EXPECT_TRUE(view->isVisible()) << grid;
    const QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), "N") << grid;
    // The titles are an ordinary first row of the model, so they could be scrolled away or
    // covered; the second title must lie within the visible area.
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(model->index(0, 1)))) << grid;
    const QImage shot = view->grab().toImage();
    // visualRect counts from the viewport, while the picture is of the whole view with its frame,
    // so the rectangle is moved by the viewport's position.
    const QRect head = view->visualRect(model->index(0, 1)).translated(view->viewport()->pos());
    QSet<QRgb> colours;
    for (int x = head.left(); x <= head.right(); ++x)
      for (int y = head.top(); y <= head.bottom(); ++y) colours.insert(shot.pixel(x, y));
    // An empty cell may show a background and a line colour. More than two colours means that text
    // was drawn, without tying the test to a font.
    EXPECT_GT(colours.size(), 2) << grid << ": the title is drawn";
    EXPECT_TRUE(SaveScreenshot(window, QStringLiteral("telemetry_tab_%1").arg(page)));
  }
  // A Qt model takes the row first, unlike Cell: this is row 0, column 2.
  EXPECT_EQ(window.findChild<QTableView*>("sgWin_An")->model()->index(0, 2).data().toString(), "Тип датчика");
}

}  // namespace
