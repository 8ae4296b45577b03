/*
 * Works the main window of the device as a user would: captions, tables, menus, debug controls,
 * alarm navigation and the sensor state list. SetUp shows the window and waits for its start-up
 * timer, because the tables have no headings before that. The tests then fill the shared record,
 * click or call a command, and compare what the record and the widgets show. The last test stands
 * apart and checks with plain hooks how the parameters window hands over to this one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "devices/xmc/tavo_tmc_main.h"
#include "devices/xmc/ui/sost_xmc_window.h"
#include "devices/xmc/ui/tavo_tmc_window.h"
#include "devices/xmc/xmc_exchange.h"
#include "devices/xmc/xmc_hex_debug.h"
#include "devices/xmc/xmc_hooks.h"
#include "params/correct_hooks.h"
#include "params/correct_menu_state.h"
#include "params/model_profile.h"
#include "params/start_timers.h"
#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "support/pty_pair.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "xmc_fixture.h"

namespace {

// The work window TfTavoTM_C of edition 9 over the record, set up by tInitXMC.
class XmcWorkWindow : public xmctest::XmcFixture {
 protected:
  void SetUp() override {
    window = std::make_unique<devices::TfTavoTM_C>(ctx);
    window->show();
    // Start-up runs from a timer after the window is shown. The first heading cell of the sensor
    // table serves as the sign that it is done; if it stays empty for 2000 ms the test stops here.
    ASSERT_TRUE(WaitFor([this] { return !rec().sgCurParam().Cell(0, 1).isEmpty(); }, 2000)) << "tInitXMC did not run";
  }
  template <class W = QWidget>
  W* Find(const char* name) {
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    // A missing widget fails the test by name, but the null pointer is still returned, so the
    // caller goes on with it.
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

  // As a member of the derived class it is destroyed before the fixture's context, which it refers
  // to.
  std::unique_ptr<devices::TfTavoTM_C> window;
};

TEST_F(XmcWorkWindow, TheStartUpSetsCaptionsTheSensorTableAndTheArchiveTabs) {
  EXPECT_EQ(window->windowTitle(), "ТАВО-TM_C");
  EXPECT_EQ(ctx.Part<params::ModelProfile>().NewCorFlag, 1);
  auto& sens = rec().sgCurParam();
  // One heading column plus 32 sensors, so column c belongs to sensor c - 1. Column 25 would be 24
  // but reads "адаптер", and column 32 reads "31".
  EXPECT_EQ(sens.ColCount(), 33);
  EXPECT_EQ(sens.RowCount(), 11);
  EXPECT_EQ(sens.RowTexts(0).mid(0, 3), (QStringList{"№", "0", "1"}));
  EXPECT_EQ(sens.Cell(25, 0), "адаптер");
  EXPECT_EQ(sens.Cell(32, 0), "31");
  EXPECT_EQ(sens.Cell(0, 10), "Загазованность");
  // Rows 2 to 10 of the eight adapter columns hold a placeholder from the start. Row 1, the
  // address, is left free.
  for (int c = 25; c <= 32; ++c)
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(sens.Cell(c, r), "--\"\"--") << c << "," << r;
  EXPECT_EQ(sens.Cell(24, 2), "") << "columns before the adapter wait for readings";
  EXPECT_EQ(sens.Cell(25, 1), "") << "the address row of the adapter columns stays a value";

  auto* tabs = Find<QTabWidget>("TN_Arc");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(0), "Оперативный");
  EXPECT_EQ(tabs->tabText(1), "Аварийный");
  EXPECT_EQ(tabs->tabText(2), "Вмешательства");
  EXPECT_EQ(tabs->tabText(3), "-\"\"-");
  auto* pages = Find<QTabWidget>("TabbedNotebook1");
  EXPECT_EQ(pages->tabText(0), "Прогр.параметры");
  EXPECT_EQ(pages->tabText(1), "Измерения");
  EXPECT_EQ(pages->tabText(2), "Архивы");
  // Each archive table has one row more than records, for the heading: 16384 + 1, 1024 + 1 and 128
  // + 1.
  EXPECT_EQ(Find<QTableView>("sgCurArc")->model()->rowCount(), 16385);
  EXPECT_EQ(Find<QTableView>("sgChgArc")->model()->rowCount(), 1025);
  EXPECT_EQ(Find<QTableView>("sgAlArc")->model()->rowCount(), 129);
  EXPECT_EQ(rec().sgArc().RowTexts(1).first(), "Оперативный архив");
}

TEST_F(XmcWorkWindow, ControlsAreNamedByTheirCaptions) {
  const std::pair<const char*, const char*> kNames[] = {
      {"eSerNum", "сер.номер"},         {"seOperUexx", "* Запись опер. архива при внешнем питании"},
      {"lePass", "ПАРОЛЬ"},             {"leUcontr", "Напряжение питания контроллера"},
      {"bEraseSost", "Сброс состояния"}, {"cbTablSens", "Таблица датчиков - \"спрятать\""},
      {"sAlBeg", "к последней строке"}};
  for (const auto& [name, caption] : kNames)
    EXPECT_EQ(ScreenReaderText(Find(name), QAccessible::Name), QString::fromUtf8(caption)) << name;
  EXPECT_EQ(Find<QLineEdit>("lePass")->echoMode(), QLineEdit::Password);
  // Hidden entries are skipped, so the debug menu would appear in this list if it were visible
  // without its box.
  QStringList menu;
  for (QAction* a : window->findChild<QMenuBar*>()->actions())
    if (a->isVisible()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{"ПАРАМЕТРЫ", "АРХИВЫ", "ФАЙЛ", "MODEM", "ВЫХОД"})) << "ОТЛАДКА only with chDeb_M";
}

TEST_F(XmcWorkWindow, TheDebugControlsExistOnlyWhileChDebMIsTicked) {
  EXPECT_FALSE(Find("pPar")->isVisible());
  EXPECT_FALSE(Find("eHexFloat")->isVisible());
  rec().SetChecked(R::chDeb_M, true);
  // The test ticks the box through the record and not by a click, so it applies the new visibility
  // itself.
  devices::ApplyDebugVisibility_XMC(ctx);
  EXPECT_TRUE(Find("pPar")->isVisible());
  EXPECT_TRUE(Find("eHexFloat")->isVisible());
  EXPECT_TRUE(Find<QAction>("N2")->isVisible());
  // Bytes are given low byte first, with or without blanks. 00 00 48 41 is 0x41480000, the float
  // 12.5; 67 12 00 00 is 0x1267 = 4711; FF FF is read without a sign, so it gives 65535 and not
  // -1.
  const struct {
    R::Id edit;
    const char* hex;
    const char* line;
  } kHex[] = {{R::eHexFloat, "00 00 48 41", "12.5000"}, {R::eHexLong, "67120000", "4711"},
              {R::eHexInt, "FF FF", "65535"}};
  for (const auto& h : kHex) {
    // Emptied for each case so that the memo holds just the line of this conversion.
    rec().SetText(R::mDeb, QString());
    rec().SetText(h.edit, QString::fromLatin1(h.hex));
    devices::HexDebugConvert(ctx, rec().Name(h.edit));
    EXPECT_EQ(Find<QPlainTextEdit>("mDeb")->toPlainText(), QString::fromLatin1(h.line).trimmed()) << h.hex;
  }
  // Three digits do not make whole bytes, so the input is refused and the box names the edit
  // field.
  rec().SetText(R::eHexInt, "FFF");
  devices::HexDebugConvert(ctx, "eHexInt");
  EXPECT_EQ(messages(), QStringList{"Ошибка набора параметра - \"eHexInt\""});
}

TEST_F(XmcWorkWindow, TheAlarmNavigationSelectsRowsAndShowsTheSensors) {
  rec().SetText(R::eSerNum, "4711");
  auto& al = rec().sgAlArc();
  al.SetCell(2, 6, "4711");
  // Two-byte values, low byte first: 10, 20 and 5 begin the list. The sensor table shows these
  // three doubled, as 20, 40 and 10, while 2 and 0x11 appear unchanged as 2 and 17.
  al.SetCell(6, 6, "0A 00 14 00 05 00 02 00 11 00 03 00");
  rec().SetText(R::eAlarm, "5");
  Click("sArdAl");
  // Alarm record 5 is in row 6, because row 0 is the heading.
  EXPECT_EQ(al.Row(), 6);
  EXPECT_EQ(Find<QTableView>("sgAlArc")->currentIndex().row(), 6);
  EXPECT_EQ(rec().sgAlSensArc().RowTexts(1), (QStringList{"S01", "20", "40", "10", "2", "17", "0", "3"}));
  // Despite its name this button goes to the last row, as its caption says; sAlEnd goes to the
  // first record in row 1.
  Click("sAlBeg");
  EXPECT_EQ(al.Row(), 128);
  EXPECT_EQ(al.Cell(0, 128), "127") << "the row of alarm record 127";
  Click("sAlEnd");
  EXPECT_EQ(al.Row(), 1);
  Click("sCurBeg");
  EXPECT_EQ(rec().sgCurArc().Row(), 16384);
  Click("sChgBeg");
  EXPECT_EQ(rec().sgChgArc().Row(), 1024);
  // Records run from 0 to 16383, so 16384 is one too many. The box appears and the selected row
  // stays where sCurBeg put it.
  rec().SetText(R::eAdrCur, "16384");
  Click("sArdCur");
  EXPECT_EQ(messages(), QStringList{"Ошибка набора параметра - \"eAdrCur\""}) << "no such record";
  EXPECT_EQ(rec().sgCurArc().Row(), 16384);
}

TEST_F(XmcWorkWindow, AClickInTheAlarmGridShowsThatRowsSensors) {
  rec().SetText(R::eSerNum, "4711");
  auto& al = rec().sgAlArc();
  al.SetCell(2, 3, "4711");
  al.SetCell(6, 3, "01 00 00 00 00 00 00 00 00 00 00 00");
  auto* view = Find<QTableView>("sgAlArc");
  // The click goes to the viewport, whose coordinates visualRect uses. The model counts the
  // heading as row 0, so its row 3 is also row 3 of the record's table.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 0)).center());
  EXPECT_EQ(al.Row(), 3);
  // The first value, 1, is shown doubled.
  EXPECT_EQ(rec().sgAlSensArc().Cell(1, 1), "2");
}

TEST_F(XmcWorkWindow, TheSensorTableHidesAndARightClickListsTheStateBits) {
  auto* box = Find<QCheckBox>("cbTablSens");
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(Find("pCurParam")->isVisible());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(Find("pCurParam")->isVisible());

  QStringList lines;
  QString title;
  // The handler builds the state window itself and copies its text and title out, because the
  // window is gone when the handler returns. The memo is filled only after show, hence the wait.
  ui_->open = [&](const QString& name, int) {
    if (name != QLatin1String("TfSost_XMC")) return;
    devices::TfSost_XMC w(ctx);
    w.show();
    ASSERT_TRUE(WaitFor([&] { return !w.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty(); }, 2000));
    lines = w.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    title = w.windowTitle();
  };
  auto* view = Find<QTableView>("sgCurParam");
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_EQ(title, "ОШИБКИ");
  // One line for each bit of the state byte, from 0x01 to 0x80.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines.first(), "0x01 - датчик отключен (адрес = 0)");
  EXPECT_EQ(lines.last(), "0x80 - датчик не подключен (Uизм=0)");
}

TEST_F(XmcWorkWindow, WriteBeforeAReadAsksForTheReadAndExitEndsTheWindow) {
  // Start-up leaves no serial number, so the write is refused exactly as it would be for a user
  // who has not read yet.
  window->findChild<QAction*>("wrPPar_M")->trigger();
  EXPECT_EQ(messages(), QStringList{"прочитайте параметры!"});
  window->findChild<QAction*>("N3")->trigger();
  EXPECT_EQ(ctx.Part<params::CorMenuState>().ExitRequested, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(XmcWorkWindow, AnExceptionCodeTheTableLacksShowsErrAlone) {
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::seOperUexx, "2");
  // 0x7F has no text in the table, so the box shows the prefix with nothing after it. The exact
  // comparison also rules out a second box.
  dev.faults.exception = 0x7F;
  Run([&] { devices::StartWrCmd_XMC(ctx, 4); });
  RunOut();
  EXPECT_EQ(messages(), QStringList{"Err: "});
}

TEST_F(XmcWorkWindow, TheArchiveWindowMovesTheWorkWindowToTheTop) {
  window->move(140, 300);
  shell::Call(ctx.Part<devices::XmcHooks>().MoveMainWindowTop);
  // Only the height changes; the horizontal position 140 is kept.
  EXPECT_EQ(window->pos(), QPoint(140, 0));
}

TEST_F(XmcWorkWindow, ScreenshotWithAFilledSensorTableAndTheArchives) {
  QByteArray floats;
  for (int i = 0; i < 8; ++i) floats += shell::SingleToStr4(100.0f + float(i));
  auto& sens = rec().sgCurParam();
  // Fills columns 1 to 24 only, so the placeholders in columns 25 to 32 remain. A value is row *
  // 10 + sensor: row 3 of sensor 0 gives 30.0000.
  for (int s = 0; s < 24; ++s) {
    sens.SetCell(s + 1, 1, QString::number(s ? 10 + s : 0));
    sens.SetCell(s + 1, 2, "00");
    for (int r = 3; r <= 10; ++r) sens.SetCell(s + 1, r, QString::number(r * 10 + s) + ".0000");
  }
  for (int r = 1; r <= 40; ++r) rec().sgCurArc().SetCell(1, r, "01.03.2024 10:00");
  rec().SetText(R::eSerNum, "4711");
  window->resize(1200, 820);
  // Lets the resize and repainting take effect before the picture is taken.
  QApplication::processEvents();
  EXPECT_TRUE(SaveScreenshot(*window, "xmc_work_window"));
  auto* view = Find<QTableView>("sgCurParam");
  // The model takes row before column, while SetCell takes column before row.
  EXPECT_EQ(view->model()->index(3, 1).data().toString(), "30.0000");
  EXPECT_EQ(view->model()->index(0, 25).data().toString(), "адаптер");
  EXPECT_EQ(view->model()->index(5, 30).data().toString(), "--\"\"--");
  EXPECT_EQ(Find<QTableView>("sgCurArc")->model()->index(40, 1).data().toString(), "01.03.2024 10:00");
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.size(), window->size());
}

// tInTavo_M of the parameters window in edition 9: it hides, the work window runs in its place,
// and closing that closes the parameters window.
TEST(XmcEditionNine, TheParametersWindowHandsOverToTheWorkWindow) {
  // Uses a context of its own without the fixture, since neither a device nor a real window is
  // involved.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QStringList calls;
  auto& h = ctx.Part<params::CorrectHooks>();
  h.HideCorrect = [&] { calls << "hide"; };
  // This hook returns at once, standing for a work window that has already been closed; the close
  // call is expected right after it.
  h.ShowTavoTM_C = [&] { calls << "TfTavoTM_C"; };
  h.CloseCorrect = [&] { calls << "close"; };
  auto& timers = ctx.Part<params::CorTimers>();
  EXPECT_EQ(timers.tInTavo_M.Interval(), 50);
  timers.tInTavo_M.Start();
  // Fires the timer directly instead of waiting its 50 ms. It was started first, and true reports
  // that it did fire.
  EXPECT_TRUE(timers.tInTavo_M.Fire());
  EXPECT_EQ(calls, (QStringList{"hide", "TfTavoTM_C", "close"}));
}

}  // namespace
