/*
 * Drives the parameter windows as a user would, with key presses and clicks on the real dialogs,
 * and checks what reaches the simulated corrector. Each window is opened through its registered
 * form opener by WhileOpen, which runs the test's steps inside the modal loop and reports whether
 * they closed the window. Acknowledgement and re-read are pumped explicitly, inside or after the
 * window, so a test decides when the access level or a value may change. State in the context
 * outlives a window, which is why several tests reopen the same one to see what was kept.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "modbus_fixture.h"
#include "params/access_levels.h"
#include "params/reg_map.h"
#include "params/address_dialog.h"
#include "params/calibration.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/dictionary.h"
#include "params/modbus_hooks.h"
#include "params/param_write.h"
#include "params/saved_set_program.h"
#include "params/modbus_par_state.h"
#include "params/sp_par_window.h"
#include "params/ui/param_windows.h"
#include "shell/main_hooks.h"
#include "shell/text_lines.h"
#include "sim_write_fixture.h"
#include "support/screenshot.h"

namespace {

using namespace paramtest;

// Opens `name` through its form opener and runs `act` on it while it is shown; a window
// that `act` left open is closed afterwards. True when `act` closed it.
bool WhileOpen(shell::AppContext& ctx, const QString& name, const std::function<void(QDialog&)>& act) {
  bool closed = false;
  // Queued before the opener is called, because a modal opener returns only when its window is
  // gone; the timer then fires inside that window's event loop.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!w || w->objectName() != name) {
      ADD_FAILURE() << "no modal " << name.toStdString();
      // A different modal window must be closed too, or the opener would never return and the test
      // would hang.
      if (w) w->reject();
      return;
    }
    QTest::qWait(250);  // the window's start timers
    act(*w);
    // Sampled before the clean-up reject, so the result tells whether `act` itself closed the
    // window.
    closed = !w->isVisible();
    if (!closed) w->reject();
  });
  const auto open = ctx.Part<shell::MainHooks>().FormOpeners.value(name);
  if (!open) {
    ADD_FAILURE() << "no opener for " << name.toStdString();
    return false;
  }
  open(0);
  return closed;
}

template <class W = QLineEdit>
W* Child(QWidget& w, const char* name) {
  // The fatal ASSERT form needs a void function, so a missing child is reported by name and the
  // null pointer still goes back to the caller.
  W* c = w.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

QAction* MenuItem(QWidget& w, const char* name) {
  for (QAction* a : w.findChild<QMenuBar*>()->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  ADD_FAILURE() << name;
  return nullptr;
}

// Adds the real windows to the simulated corrector. They are built after the base set-up and
// released in TearDown, while `owner` and the context are still alive.
class ParamWindowsTest : public SimWrite {
 protected:
  void SetUp() override {
    SimWrite::SetUp();
    windows = std::make_unique<params::ParamWindows>(ctx, owner);
  }
  void TearDown() override { windows.reset(); }
  // -1 stands for no write at all, so a comparison with an expected variable fails instead of
  // reading from an empty list.
  int LastVar() const { return dev.writes.isEmpty() ? -1 : dev.writes.last().slot; }

  QWidget owner;
  std::unique_ptr<params::ParamWindows> windows;
};

TEST_F(ParamWindowsTest, MenuSlotsOpenTheWindowsByName) {
  const auto& ch = ctx.Part<params::CorrectHooks>();
  for (const char* item : {"N23", "N30", "N_WrProgParam"}) EXPECT_TRUE(params::CorMenuItemReady(ctx, item)) << item;
  // The hooks are plain callables that ask the shell to open a form; `ui.opened` records the form
  // name and its argument in call order, which the list below checks.
  for (const auto* slot : {&ch.ShowAdrCr, &ch.ShowParolCr, &ch.ShowPrPar}) {
    ASSERT_TRUE(*slot);
    (*slot)();
  }
  ctx.Part<params::ModbusHooks>().ShowWrRdSpP();
  EXPECT_EQ(ui.opened, QStringList({"TAdrCr:0", "TParolCr:0", "TfPrPar:0", "TWrRd_SpP:0"}));
  EXPECT_EQ(L.OneParBusy, 1);
  // Destroying the windows object has to withdraw its hooks, menu readiness and form openers. `ch`
  // is a reference, so it shows the emptied hook without being fetched again.
  windows.reset();
  EXPECT_FALSE(ch.ShowParolCr);
  EXPECT_FALSE(params::CorMenuItemReady(ctx, "N30"));
  EXPECT_FALSE(ctx.Part<shell::MainHooks>().FormOpeners.contains("TParolCr"));
}

TEST_F(ParamWindowsTest, PasswordWindowSendsTheTypedPasswordAndFollowsTheFlags) {
  const bool closed = WhileOpen(ctx, "TParolCr", [&](QDialog& w) {
    SaveScreenshot(w, "TParolCr");
    for (int n = 1; n <= 15; ++n) {
      auto* e = w.findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(n));
      ASSERT_NE(e, nullptr) << n;
      EXPECT_EQ(e->echoMode(), QLineEdit::Password) << n;
      // Edits 1 to 7 take a role's password, 8 to 14 its replacement and 15 the confirmation. At
      // level 0 only the first group is open.
      EXPECT_EQ(e->isEnabled(), n <= 7) << n;
    }
    EXPECT_EQ(Child(w, "LabeledEdit6")->accessibleName(), QString::fromUtf8("КОНФИГУРАТОР"));
    QTest::keyClicks(Child(w, "LabeledEdit6"), "3333");
    PressEnter(Child(w, "LabeledEdit6"));
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(LastVar(), params::ParDefOf(53).devVar);
  EXPECT_TRUE(ui.opened.contains("TWrRd_SpP:0"));
  // Enter only sends the password and opens the exchange window. The level is checked after the
  // corrector's acknowledgement and the re-read have been played.
  AckAndReRead();
  EXPECT_EQ(ps.CorAccessLevel, 3);

  // Reopened: only the configurator's change edit and the confirmation are open.
  EXPECT_FALSE(WhileOpen(ctx, "TParolCr", [&](QDialog& w) {
    // A role with index r uses edit r + 1 to enter and r + 8 to change. The configurator has index
    // 5, hence edits 6 and 13; the verifier has index 6, hence 7 and 14.
    for (int n = 8; n <= 14; ++n)
      EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(n))->isEnabled(), n == 13) << n;
    EXPECT_TRUE(Child(w, "LabeledEdit15")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(w, "BitBtn1")->isEnabled());
    SaveScreenshot(w, "TParolCr_configurator");
  }));
  // "ЗАКРЫТЬ ДОСТУП" locks everything and clears the flags.
  EXPECT_TRUE(WhileOpen(ctx, "TParolCr", [&](QDialog& w) { MenuItem(w, "N2")->trigger(); }));
  EXPECT_EQ(ps.CorAccessLevel, 0);
  EXPECT_TRUE(WhileOpen(ctx, "TParolCr", [&](QDialog& w) {
    EXPECT_FALSE(Child(w, "LabeledEdit13")->isEnabled());
    EXPECT_FALSE(Child(w, "LabeledEdit15")->isEnabled());
    QTest::keyClicks(Child(w, "LabeledEdit7"), "4444");
    PressEnter(Child(w, "LabeledEdit7"));
  }));
  AckAndReRead();
  ASSERT_EQ(ps.CorAccessLevel, 4);

  // The verifier: restart button open; a change goes out when the confirmation repeats it.
  EXPECT_TRUE(WhileOpen(ctx, "TParolCr", [&](QDialog& w) {
    EXPECT_TRUE(Child<QPushButton>(w, "BitBtn1")->isEnabled());
    QTest::keyClicks(Child(w, "LabeledEdit14"), "5555");
    QTest::keyClicks(Child(w, "LabeledEdit15"), "5556");
    PressEnter(Child(w, "LabeledEdit15"));
    EXPECT_TRUE(w.isVisible()) << "a confirmation that differs sends nothing";
    EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QString::fromUtf8("Ошибка ввода!!!"));
    // The refused confirmation stays in the edit, so replacing its last character is enough to
    // make it equal to the change edit, and the second Enter sends it.
    QTest::keyClick(Child(w, "LabeledEdit15"), Qt::Key_Backspace);
    QTest::keyClicks(Child(w, "LabeledEdit15"), "5");
    PressEnter(Child(w, "LabeledEdit15"));
  }));
  // A change travels under its own parameter id, 61 for the verifier, while the simulated
  // corrector stores the result under the login id 54.
  EXPECT_EQ(LastVar(), params::ParDefOf(61).devVar);
  AckAndReRead();
  EXPECT_EQ(dev.passwords.value(54), 5555u);
}

TEST_F(ParamWindowsTest, AddressDialogListsTheFileAndKeepsTheChosenEntry) {
  // Three lines go into the file but the list shows two: the line that starts with the comment
  // sign is not an entry.
  ASSERT_TRUE(shell::WriteTextLines(params::AdrListPath(ctx), {QString::fromUtf8("//адреса корректров в системе"),
                                                               QString::fromUtf8("1 // корректор N1"), "2 // второй"}));
  EXPECT_TRUE(WhileOpen(ctx, "TAdrCr", [&](QDialog& w) {
    auto* combo = Child<QComboBox>(w, "ComboBox1");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("1 // корректор N1"));
    SaveScreenshot(w, "TAdrCr");
    // The address is the part in front of the comment sign. "A" is not a number, so the window
    // reports it and stays open.
    combo->setEditText("A // letter");
    PressEnter(combo->lineEdit());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QString::fromUtf8("Адрес корректора определен неверно !!!"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "left through ВЫХОД or Enter only";
    combo->setCurrentIndex(1);
    PressEnter(combo->lineEdit());
  }));
  // The second entry, "2 // второй", yields address 2, and the reopened window finds its way back
  // to that entry's full text.
  EXPECT_EQ(L.AdrCor, 2);
  EXPECT_TRUE(WhileOpen(ctx, "TAdrCr", [&](QDialog& w) {
    EXPECT_EQ(Child<QComboBox>(w, "ComboBox1")->currentText(), QString::fromUtf8("2 // второй"));
    MenuItem(w, "N2")->trigger();
  }));
}

TEST_F(ParamWindowsTest, SingleParameterWindowShowsTheWriteAndClosesAfterTheReRead) {
  // The density write needs level 1, so a role password is sent and acknowledged first, without
  // any window.
  ASSERT_TRUE(params::WrParValue(ctx, {"1111", {}, {}}, params::kFirstEntryId, "A"));
  AckAndReRead();
  ASSERT_EQ(ps.CorAccessLevel, 1);
  // The write is out; the window runs while it is acknowledged and read back.
  ASSERT_TRUE(params::WrParValue(ctx, {"0.7", {}, {}}, 1, "Density"));
  auto& sp = ctx.Part<params::SpParClose>();
  EXPECT_TRUE(WhileOpen(ctx, "TWrRd_SpP", [&](QDialog& w) {
    SaveScreenshot(w, "TWrRd_SpP");
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), QString::fromUtf8("Запись - Density"));
    EXPECT_EQ(Child<QLabel>(w, "Label2")->text(), QString::fromUtf8("Останов  - клавиша   \"F10\" или \"Space\""));
    // Cleared so that the check after the window proves this exchange set it, not the login
    // before.
    L.ReplyDone = 0;
    AckAndReRead();
    // The re-read may leave the closing timer still running or the window already closed; both are
    // right, and the wait below covers the first.
    EXPECT_TRUE(sp.tCloseF.IsActive() || !w.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
  }));
  EXPECT_EQ(L.ReplyDone, 1);
  // Parameter 51 occupies four bytes from offset 51 * 4 = 204 of the device's parameter area.
  EXPECT_EQ(dev.paramArea.mid(51 * 4, 4), Single(0.7f));
  EXPECT_EQ(rec.Text(params::LabeledEdit1), "0.7");
}

TEST_F(ParamWindowsTest, SingleParameterWindowStopsOnF10WhenConfirmed) {
  ctx.Part<params::WriteState>().WrParText = "Density";
  ctx.Part<params::WriteState>().ParWrMode = 0;
  // The stop keys ask first. With the answer no the window must stay, and WhileOpen closes it,
  // giving false; with yes the window closes itself and raises the stop flag.
  ui.confirmAnswer = false;
  EXPECT_FALSE(WhileOpen(ctx, "TWrRd_SpP", [&](QDialog& w) { QTest::keyClick(&w, Qt::Key_F10); }));
  ASSERT_EQ(ui.questions.size(), 1);
  EXPECT_EQ(ui.questions[0], QString::fromUtf8("Чтение - Density остановить?"));
  ui.confirmAnswer = true;
  EXPECT_TRUE(WhileOpen(ctx, "TWrRd_SpP", [&](QDialog& w) { QTest::keyClick(&w, Qt::Key_Space); }));
  EXPECT_EQ(ctx.Part<params::ModbusParState>().ExchStopFlag, 1);
}

TEST_F(ParamWindowsTest, CalibrationWindowShowsTheRowAndClosesOnEscape) {
  auto& page = ctx.Part<params::CalPage>();
  // Cells are addressed as column, then row. Row 2 is the chosen one, so eB must show column 2 of
  // it, 0.50000.
  page.sgCal.SetCell(1, 2, "1.00000");
  page.sgCal.SetCell(2, 2, "0.50000");
  page.row = 2;
  // A key goes to the control it is sent to, so Escape is tried on each of these four; none of
  // them may swallow it.
  for (const char* control : {"ePass", "eB", "bWrPar", "bExit"}) {
    EXPECT_TRUE(WhileOpen(ctx, "TfCal_G", [&](QDialog& w) {
      EXPECT_EQ(Child(w, "ePass")->text(), "6173");
      EXPECT_EQ(Child(w, "ePass")->echoMode(), QLineEdit::Password);
      EXPECT_EQ(Child(w, "eB")->text(), "0.50000");
      // The std::string makes this a comparison of text; two plain char pointers would be compared
      // by address.
      if (control == std::string("ePass")) SaveScreenshot(w, "TfCal_G");
      QTest::keyClick(Child<QWidget>(w, control), Qt::Key_Escape);
    })) << control;
  }
  EXPECT_TRUE(WhileOpen(ctx, "TfCal_G", [&](QDialog& w) { Child<QPushButton>(w, "bExit")->click(); }));
}

TEST_F(ParamWindowsTest, ProgrammingWindowPassesThePasswordAndRefusesABadSet) {
  // The simulated corrector expects the same password that the window fills in by itself, so the
  // button can log in without typing.
  dev.passwords[53] = 6173;
  rec.SetText(params::LabeledEdit7, "1234.5");
  EXPECT_TRUE(WhileOpen(ctx, "TfPrPar", [&](QDialog& w) {
    EXPECT_EQ(Child(w, "LabeledEdit_Meter")->text(), "1234.5");
    EXPECT_EQ(Child(w, "LabeledEdit_Parol")->text(), "6173");
    EXPECT_EQ(Child(w, "LabeledEdit_Parol")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Child(w, "MaskEdit_Time")->text().size(), 5);
    auto* wr = Child<QPushButton>(w, "SpeedButton_WrPar");
    EXPECT_FALSE(wr->isEnabled());
    SaveScreenshot(w, "TfPrPar");

    // Typing one more digit turns 1234.5 into 1234.50, and the run's state follows the edit at
    // once, before any button is pressed.
    QTest::keyClicks(Child(w, "LabeledEdit_Meter"), "0");
    EXPECT_EQ(ctx.Part<params::SavedSetRun>().meterText, "1234.50");
    Child<QPushButton>(w, "SpeedButton_Parol")->click();
    EXPECT_EQ(LastVar(), params::ParDefOf(53).devVar);
    EXPECT_FALSE(Child<QPushButton>(w, "SpeedButton_Parol")->isEnabled());
    AckAndReRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wr->isEnabled(); }, 1000));

    // "X" is not a valid density. Pressing the write button must then name the parameter in a
    // message and leave the count of writes unchanged, so a bad set is not sent in part.
    rec.SetText(params::LabeledEdit1, "X");
    rec.SetCaption(params::LabeledEdit1, "Density");
    const int writes = dev.writes.size();
    wr->click();
    EXPECT_EQ(dev.writes.size(), writes);
    EXPECT_TRUE(ui.messages.value(ui.messages.size() - 1).contains("Density"));
    Child<QPushButton>(w, "SpeedButton_StopWrPar")->click();
  }));
  // Leaving through the stop button also gives up the access gained inside the window and marks
  // the run as inactive.
  EXPECT_EQ(ps.CorAccessLevel, 0);
  EXPECT_EQ(ctx.Part<params::SavedSetRun>().PrParActive, 0);
}

// On a Modbus corrector the window sends the request itself and closes once it is answered.
TEST_F(ModbusFixture, SingleParameterWindowRunsTheModbusRead) {
  QWidget owner;
  params::ParamWindows windows(ctx, owner);
  ms.ModParId = 33;
  ms.ParWrMode = 0;
  ms.ModParDone = 0;
  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;  // as ShowWrRdSpP sets it
  settings.SetChecked(SR::CheckBox_ModemYes, true);
  settings.SetChecked(SR::cbModem_MB, true);
  ms.WrParText = params::RegMapCaption(params::RegMapRowOfId(33));
  EXPECT_TRUE(WhileOpen(ctx, "TWrRd_SpP", [&](QDialog& w) {
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), QString::fromUtf8("Чтение - ") + ms.WrParText);
    // WhileOpen has already let the start timers run, so the request must be on the wire before
    // Pump delivers the answer.
    ASSERT_FALSE(wire.isEmpty()) << "tInit sent the read";
    Pump();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
  }));
  EXPECT_EQ(shown.size(), 1);
}

// The operation line of the single-parameter window on either line.
TEST(SpParTexts, OperationLineOfEachExchange) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto& ws = ctx.Part<params::WriteState>();
  // Without NewCorFlag the line is built from WriteState. Once the flag is set below,
  // ModbusParState supplies it, and the "Qmin" left here must no longer appear.
  ws.ParWrMode = 1;
  ws.WrParText = "Qmin";
  EXPECT_EQ(params::SpParWindowTexts(ctx).operation, QString::fromUtf8("Запись - Qmin"));
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  auto& ms = ctx.Part<params::ModbusParState>();
  // A Modbus write also shows its value, a read does not. Id 68 is shown times 1000 with four
  // decimals, so 0.0345 becomes 34.5000, while id 32 shows 60 unchanged.
  struct Case {
    int mode, id;
    const char* text;
    const char* line;
  } cases[] = {
      {1, 32, "60", "Запись - T - 60"},
      {1, 68, "0.0345", "Запись - T - 34.5000"},
      {1, 53, "6173", "Запись - T"},  // a password never shows
      {0, 32, "", "Чтение - T"},
  };
  for (const Case& c : cases) {
    ms.ParWrMode = quint8(c.mode);
    ms.ModParId = c.id;
    ms.ModParText = c.text;
    ms.WrParText = "T";
    EXPECT_EQ(params::SpParWindowTexts(ctx).operation, QString::fromUtf8(c.line)) << c.id;
  }
  ctx.shell.LangUI = 3;
  EXPECT_EQ(params::SpParWindowTexts(ctx).stopHint, "Stop - \"F10\" or \"Space\" key");
}

}  // namespace
