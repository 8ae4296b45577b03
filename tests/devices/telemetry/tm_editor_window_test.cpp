/*
 * Runs the telemetry editor and its channel editor as real Qt windows, and reads the results from
 * the widgets, their accessible names and the records behind them. ReadModem fills the parameters
 * window's record, TfTM shows it for editing, and a click on a sensor table opens the modal
 * channel editor. Time is virtual, so a test must let it run before it looks. Actions for a modal
 * window are queued with InFront before RunModal, because the call that opens the window does not
 * return until it closes.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "devices/calibration/cal_register.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/ui/par_tm_window.h"
#include "devices/telemetry/ui/tm_window.h"
#include "devices/telemetry/ui/tm_windows.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "support/temp_home.h"
#include "support/virtual_clock.h"

namespace {

using R = devices::TmRecord;

// The telemetry editor on the screen over the parameters window's record, on a clock that
// moves only while the program waits; its windows are the program's own (TmWindows).
class TmEditorWindow : public ::testing::Test {
 protected:
  // The context takes ownership of the clock, so clock is just a borrowed pointer for moving the
  // time. The clock is in place before TmWindows is built, so the windows find it from the start.
  void SetUp() override {
    auto c = std::make_unique<testsupport::VirtualClock>();
    clock = c.get();
    ctx.SetClock(std::move(c));
    ctx.shell.LangUI = 2;
    windows = std::make_unique<devices::TmWindows>(ctx, nullptr);
  }

  // What the last parameter read of a gas-meter modem (edition 5) left in the parameters window.
  void ReadModem() {
    ctx.shell.ProgEdition = 5;
    const std::pair<const char*, const char*> fields[] = {
        {"lOrg_TM", "Горгаз"},    {"lAdr_TM", "ул. Садовая, 4"}, {"lEIC_TM", "K1        /A2        /M3        "},
        {"leQmaxW", "16"},        {"leQminW", "0.16"},          {"leQtrnW", "1.6"},
        {"leQtrsW", "0.05"},      {"leMeterW", "12345"},        {"leNumMeterW", "778899"},
        {"leKimpW", "100"},       {"leDel", "10"},              {"cbTypeM_W", "ВЧ"},
        {"StaticText1", "000017"}, {"meContTm_TM", "07:00"},     {"cbWinterSum_TM", "ВКЛ."},     {"lAn_Sens", "AT00000000000000" "0000000000000000"},
        {"lDis_Sens", "A000000000000000" "0000000000000000"},
    };
    auto& cor = ctx.Part<params::CorrectRecord>();
    for (const auto& [name, text] : fields) cor.SetText(QString::fromLatin1(name), QString::fromUtf8(text));
    // The codes in column 1 agree with the sensor strings above: lAn_Sens begins with A and T,
    // lDis_Sens with A, one letter for each row.
    auto& an = cor.Grid(QStringLiteral("sgWin_An"));
    an.SetRowTexts(1, {"1", "A", "Pабс1", "SMS/база", "0.5", "12", "1"});
    an.SetRowTexts(2, {"2", "T", "Tконтр.", "база", "-40", "85", "2"});
    cor.Grid(QStringLiteral("sgWin_Di")).SetRowTexts(1, {"1", "A", "затопления  \"0\"", "база", "3"});
  }

  void RunFor(qint64 ms) {
    const qint64 until = clock->Elapsed() + ms;
    clock->RunUntil([this, until] { return clock->Elapsed() >= until; }, until);
  }
  // Runs `open`, which returns when the modal window it opens has closed, with the clock moving.
  void RunModal(std::function<void()> open) {
    // The opening is deferred so that it happens inside RunUntil: a modal window holds up open(),
    // and the clock has to go on moving meanwhile. If the window has not closed after 10000 ms of
    // virtual time, the check fails instead of waiting on.
    bool returned = false;
    ctx.Defer([&returned, open = std::move(open)] {
      open();
      returned = true;
    });
    ASSERT_TRUE(clock->RunUntil([&returned] { return returned; }, clock->Elapsed() + 10000));
  }
  // Runs `action` in the modal window in front once the clock has moved `ms`.
  void InFront(int ms, std::function<void(QWidget*)> action) {
    // The front window is looked up when the action runs, since it does not exist yet when the
    // action is queued. The result is null if no modal window is up, so actions have to check it.
    ctx.Defer([action = std::move(action)] { action(QApplication::activeModalWidget()); }, ms);
  }
  R& rec() { return ctx.Part<R>(); }

  // Declared first because ctx refers into it. Members are destroyed in reverse order, so the
  // windows go before the context they use.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::VirtualClock* clock = nullptr;
  std::unique_ptr<devices::TmWindows> windows;
};

TEST_F(TmEditorWindow, EditionFiveShowsTheMeterPanelAndTheSensorTables) {
  ReadModem();
  devices::TfTM w(ctx);
  w.show();
  RunFor(150);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Датчики телеметрии"));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint) << "left through the menu or Esc";
  auto* meter = w.findChild<QGroupBox*>(QStringLiteral("pMeterW"));
  ASSERT_NE(meter, nullptr);
  EXPECT_TRUE(meter->isVisible());
  EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("pCurArc"))->isVisible());
  EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("pIsens"))->isVisible());
  struct Field {
    const char* name;
    const char* text;
    const char* caption;
  };
  // The texts come from different places: leManu takes lOrg_TM, and lPersAcc is the middle part of
  // lEIC_TM with its padding, while the flow limit and meter number keep their field names.
  // ReadModem sets no password; that text belongs to the editor's own starting state.
  const Field fields[] = {
      {"leQmaxW", "16", "Макс. расход: Qmax(м.куб./час)"},
      {"leNumMeterW", "778899", "Заводской номер счетчика"},
      {"leManu", "Горгаз", "Организация"},
      {"lPersAcc", "A2        ", "Лицевой счет"},
      {"leSetPass_Adm", "6173", "Пароль"},
  };
  for (const Field& f : fields) {
    auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(f.name));
    ASSERT_NE(e, nullptr) << f.name;
    EXPECT_EQ(e->text(), QString::fromUtf8(f.text)) << f.name;
    EXPECT_EQ(ScreenReaderText(e, QAccessible::Name), QString::fromUtf8(f.caption)) << f.name;
  }
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("leSetPass_Adm"))->echoMode(), QLineEdit::Password);
  EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("cbTypeOutM"))->currentText(), QStringLiteral("ВЧ"));
  auto* an = w.findChild<QTableView*>(QStringLiteral("SG_AnS"));
  ASSERT_NE(an, nullptr);
  EXPECT_EQ(ScreenReaderText(an, QAccessible::Name), QStringLiteral("Аналоговые датчики"));
  // The model uses the grid's own numbering, so the first sensor is in row 1 and its name in
  // column 2.
  EXPECT_EQ(an->model()->index(1, 2).data().toString(), QStringLiteral("Pабс1"));
  EXPECT_EQ(an->model()->index(2, 5).data().toString(), QStringLiteral("85"));
  auto* di = w.findChild<QTableView*>(QStringLiteral("SG_DiS"));
  EXPECT_EQ(di->model()->index(1, 2).data().toString(), QStringLiteral("затопления  \"0\""));
  auto* serial = w.findChild<QLabel*>(QStringLiteral("lSerNum"));
  EXPECT_EQ(ScreenReaderText(serial, QAccessible::Name), QStringLiteral("Серийный номер прибора 000017"));
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfTM_edition5")));
  w.reject();
  EXPECT_TRUE(home.Exists("Current\\InitTM.000")) << "the closing writes the settings";
}

TEST_F(TmEditorWindow, AnotherOpeningStartsFromTheDesign) {
  ReadModem();
  // The record lives in the context and outlasts a window, so traces of an earlier opening are
  // planted here: a changed password and a visible archive panel. Opening must undo both.
  rec().SetText(R::leSetPass_Adm, QStringLiteral("1111"));
  rec().SetVisible(R::pCurArc, true);
  ctx.shell.ProgEdition = 9;
  devices::TfTM w(ctx);
  w.show();
  RunFor(150);
  EXPECT_EQ(rec().Text(R::leSetPass_Adm), QStringLiteral("6173"));
  EXPECT_FALSE(rec().Visible(R::pCurArc));
  EXPECT_FALSE(rec().Visible(R::pMeterW));
  EXPECT_FALSE(w.findChild<QLineEdit*>(QStringLiteral("leManu"))->isVisible()) << "edition 9 hides it";
  w.reject();
}

TEST_F(TmEditorWindow, ToolButtonOpensTheEditorAndTheExchangeWindowStaysWhileItIsOpen) {
  devices::RegisterCalibration(ctx);
  ReadModem();
  int closes = 0;
  ctx.Part<params::CorrectHooks>().CloseRS_NewC = [&closes] { ++closes; };
  auto& closeAfterPassword = ctx.Part<params::ModbusHooks>().StartCloseWin;
  QString front;
  // At 200 ms a close request is made with the editor in front and must have no effect; at 400 ms
  // the editor itself closes. The same request after that has to go through, which brings closes
  // to exactly 1.
  InFront(200, [&](QWidget* w) {
    front = w ? w->objectName() : QString();
    closeAfterPassword();
  });
  InFront(400, [&](QWidget* w) {
    if (w) w->close();
  });
  // Calling an empty std::function throws, so the test stops here if the slot was not filled.
  ASSERT_TRUE(ctx.Part<archives::ExchWindowHooks>().ShowTM);
  RunModal(ctx.Part<archives::ExchWindowHooks>().ShowTM);
  EXPECT_EQ(front, QStringLiteral("fTM"));
  EXPECT_EQ(closes, 0) << "the exchange window stays while the editor is open";
  EXPECT_EQ(ctx.Part<archives::ExchWindowState>().ParEditorOpen, 0);
  closeAfterPassword();
  RunFor(100);
  EXPECT_EQ(closes, 1);
}

// A click on a row of the analog table opens the channel editor over it.
class ChannelEditorWindow : public TmEditorWindow {
 protected:
  // Returns when the channel editor has closed.
  static void ClickAnalogRow(devices::TfTM& w, int row) {
    // Emits the table's signal directly, without a mouse event. The handler runs inside the emit
    // and lasts as long as the modal editor, so this has to be called through RunModal.
    auto* an = w.findChild<QTableView*>(QStringLiteral("SG_AnS"));
    emit an->clicked(an->model()->index(row, 2));
  }
  QStringList Row(int row) {
    QStringList cells;
    for (int c = 1; c < 7; ++c) cells << rec().SG_AnS().Cell(c, row);
    return cells;
  }
};

TEST_F(ChannelEditorWindow, DisableClearsTheRowAndEscChangesNothing) {
  ReadModem();
  devices::TfTM w(ctx);
  w.show();
  RunFor(150);
  const QStringList before = Row(1);
  ASSERT_EQ(before.value(1), QStringLiteral("Pабс1"));
  QString heading;
  InFront(100, [&](QWidget* editor) {
    ASSERT_NE(editor, nullptr);
    heading = editor->findChild<QLabel*>(QStringLiteral("lReg"))->text();
    editor->findChild<QComboBox*>(QStringLiteral("cbNameS"))->setEditText(QStringLiteral("T1"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &esc);
  });
  RunModal([&] { ClickAnalogRow(w, 1); });
  // An edited row is applied by a timer after the editor has closed. Without this wait the
  // comparison would pass even if Esc had written something back.
  RunFor(100);
  EXPECT_EQ(heading, QStringLiteral("Аналоговый датчик "));
  EXPECT_EQ(Row(1), before) << "Esc writes nothing back";

  // Starts at the wrong value, so the check below fails if the queued action did not run.
  bool limitsEditable = true;
  InFront(100, [&](QWidget* editor) {
    ASSERT_NE(editor, nullptr);
    limitsEditable = editor->findChild<QLineEdit*>(QStringLiteral("leMin"))->isEnabled();
    editor->findChild<QPushButton*>(QStringLiteral("bErase"))->click();
  });
  // Row 2 has code T, whose limits are locked. Erasing must work on it all the same, and must
  // leave row 1 alone.
  RunModal([&] { ClickAnalogRow(w, 2); });
  RunFor(100);
  EXPECT_FALSE(limitsEditable) << "the controller temperature keeps its limits";
  EXPECT_EQ(Row(2), (QStringList{"0", "-\"-", "-\"-", "-\"-", "-\"-", "-\"-"}));
  EXPECT_EQ(Row(1), before);
  w.reject();
}

TEST_F(ChannelEditorWindow, DiscreteRowHidesTheLimits) {
  ReadModem();
  devices::TfTM w(ctx);
  w.show();
  RunFor(150);
  bool limitsVisible = true;
  QString heading;
  InFront(100, [&](QWidget* editor) {
    ASSERT_NE(editor, nullptr);
    heading = editor->findChild<QLabel*>(QStringLiteral("lReg"))->text();
    limitsVisible = editor->findChild<QLineEdit*>(QStringLiteral("lMax"))->isVisible();
    auto* channel = editor->findChild<QLineEdit*>(QStringLiteral("lCanal"));
    // Changing the channel from 3 to 5 proves that the write-back reaches a discrete row. The
    // channel lands in column 4, and name and code must come through unchanged.
    channel->setText(QStringLiteral("5"));
    editor->findChild<QPushButton*>(QStringLiteral("bWrPar"))->click();
  });
  auto* di = w.findChild<QTableView*>(QStringLiteral("SG_DiS"));
  RunModal([di] { emit di->clicked(di->model()->index(1, 2)); });
  RunFor(100);
  EXPECT_EQ(heading, QStringLiteral("Дискретный "));
  EXPECT_FALSE(limitsVisible);
  EXPECT_EQ(rec().SG_DiS().Cell(4, 1), QStringLiteral("5"));
  EXPECT_EQ(rec().SG_DiS().Cell(2, 1), QStringLiteral("затопления  \"0\""));
  EXPECT_EQ(rec().SG_DiS().Cell(1, 1), QStringLiteral("A")) << "the code follows the name";
  w.reject();
}

}  // namespace
