// The manual modem routines against the simulated Hayes modem (in process) on a set clock:
// a call from the directory, the line in use, the hang-up and a lost carrier.
#include <QFile>
#include <gtest/gtest.h>

#include "modem_fixture.h"
#include "link/handlers.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "polling/manual_modem.h"
#include "polling/polling_register.h"
#include "shell/hooks.h"

namespace {

using pollingtest::ModemHome;

// ModemHome supplies the simulated modem, its port and the clock. The routines' own timers are
// fired by hand with Fire(), so a test decides when each step happens.
class ManualModemTest : public ::testing::Test, public ModemHome {
 protected:
  void SetUp() override {
    polling::RegisterManualModem(ctx());
    mm().SetManual(true);
    // The first line is the directory's heading and isn't offered as a number. An entry is the
    // number, then // and a name.
    WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("//справочник телефонов"),
                                                   QStringLiteral("555 12 34 // ГРП-1")});
  }
  polling::ManualModem& mm() { return ctx().Part<polling::ManualModem>(); }
  // The clock moves, the modem does what is due and its bytes arrive.
  void Wait(int ms) {
    // Small steps let the modem answer at about the time it is due. The clock moves first, then
    // the modem acts on it, then Pump delivers its bytes. The routines' timers are not run here.
    for (int t = 0; t < ms; t += 50) {
      clock->Set(clock->Now().addMSecs(50));
      modem.Tick();
      Pump();
    }
  }
  // The path of a whole call: open, connect, then the two timers in this order with time for the
  // modem between them. A failed ASSERT leaves only this helper, so the test that called it goes
  // on.
  void Call() {
    polling::OpenModC(ctx());
    polling::ModCConnect(ctx());
    ASSERT_TRUE(mm().Timer_StarMod.Fire());
    Wait(1500);
    ASSERT_TRUE(mm().Timer_InitModem.Fire());
    Wait(4100);
  }
};

TEST_F(ManualModemTest, CallsADirectoryNumberAndClosesOnConnect) {
  Call();
  // The blanks and the name after // are dropped before dialling: "555 12 34 // ГРП-1" becomes
  // 5551234.
  EXPECT_EQ(modem.commands, (QStringList{QStringLiteral("ATE0"), QStringLiteral("ATDP5551234")}));
  EXPECT_EQ(mm().ComboBox1Items, QStringList{QStringLiteral("555 12 34 // ГРП-1")});
  EXPECT_TRUE(mm().closeRequested);
  EXPECT_EQ(poll().ModemOnLine, 1);
  EXPECT_FALSE(mm().tStepConn.IsActive());
  auto& rec = ctx().Part<params::CorrectRecord>();
  EXPECT_TRUE(rec.Visible("Label_ConnectModem"));
  EXPECT_EQ(rec.Caption("Label_ConnectModem"), QStringLiteral("Установлено соединение с  -  \"555 12 34 // ГРП-1\""));
  EXPECT_TRUE(ctx().Part<params::CorrectHooks>().ModemOnLine());
  sentBytes.clear();
  ctx().Part<devlink::SerialFacade>().SendStrRS("frame");
  EXPECT_EQ(farBytes, QByteArray("frame"));  // the line carries the corrector's bytes
}

TEST_F(ManualModemTest, IdleCountDownEscapesThenHangsUp) {
  Call();
  ASSERT_TRUE(modem.Online());
  ctx().shell.ModemHoldSec = 3;
  Wait(1000);  // the modem's guard time before the escape
  sentBytes.clear();
  // The hold time is 3, so the third shot of the timer brings the count to its end and sends the
  // escape.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(mm().Timer_ConnectModOff.Fire());
  EXPECT_EQ(sentBytes, QByteArray("+++"));
  EXPECT_EQ(poll().ModemOnLine, 0);
  EXPECT_TRUE(ctx().Part<params::CorrectHooks>().HangUpPending());
  EXPECT_EQ(mm().Timer1.Interval(), 1500);
  // The modem also needs silence after +++ before it takes commands again, so ATH0 is held back
  // for this long.
  Wait(1500);
  ASSERT_TRUE(mm().Timer1.Fire());
  // sentBytes was last cleared before the count-down, so both the escape and the hang-up are in
  // it.
  EXPECT_EQ(sentBytes, QByteArray("+++ATH0\r"));
  EXPECT_FALSE(ctx().Part<params::CorrectHooks>().HangUpPending());
  Wait(100);
  EXPECT_FALSE(modem.Online());
  EXPECT_EQ(modem.commands.last(), QStringLiteral("ATH0"));
  int setUps = 0;
  // Put in place just before the last shot, so it counts the port set-up of that shot alone. After
  // it the timer stops.
  ctx().Part<devlink::Handlers>().CallInitPort = [&] { ++setUps; };
  ASSERT_TRUE(mm().Timer1.Fire());
  EXPECT_EQ(setUps, 1);
  EXPECT_FALSE(mm().Timer1.IsActive());
}

TEST_F(ManualModemTest, NoCarrierClearsTheConnection) {
  Call();
  // The window is closed first: the loss of the carrier must be noticed without it.
  polling::CloseModC(ctx());
  modem.DropCarrier();
  Pump();
  EXPECT_EQ(poll().ModemOnLine, 0);
  EXPECT_FALSE(ctx().Part<params::CorrectRecord>().Visible("Label_ConnectModem"));
  EXPECT_FALSE(mm().Timer_ConnectModOff.IsActive());
}

TEST_F(ManualModemTest, RefusesWhileAGroupPollRunsOrWithoutNumberOrPort) {
  polling::OpenModC(ctx());
  // Acts as a group poll in progress. The connect is refused at once, before its timer starts.
  poll().StepTimerOn = true;
  polling::ModCConnect(ctx());
  EXPECT_EQ(home.ui().messages.value(0), QStringLiteral("Внимание!!!  Порт занят"));
  EXPECT_FALSE(mm().Timer_StarMod.IsActive());
  poll().StepTimerOn = false;

  // A missing number is found later than the other two faults: connect still starts the timer, and
  // the message comes when it fires.
  mm().ComboBox1.clear();
  polling::ModCConnect(ctx());
  ASSERT_TRUE(mm().Timer_StarMod.Fire());
  EXPECT_EQ(home.ui().messages.value(1), QStringLiteral("Нет информации \"Телефон:\""));

  // A port that can't be opened is reported by the connect itself, and no timer is left running.
  port->SetPresent(false);
  polling::ModCConnect(ctx());
  EXPECT_TRUE(home.ui().messages.value(2).startsWith(QStringLiteral("Ошибка открытия порта ")));
  EXPECT_FALSE(mm().Timer_StarMod.IsActive());
  EXPECT_TRUE(sentBytes.isEmpty());
}

TEST_F(ManualModemTest, MissingDirectoryIsCreatedWithItsDefaultLine) {
  QFile::remove(home.Path(QStringLiteral("Work/FlInPh.000")));
  polling::OpenModC(ctx());
  // The new file has just its heading, so there is still no number to offer.
  EXPECT_TRUE(mm().ComboBox1Items.isEmpty());
  EXPECT_EQ(Lines(QStringLiteral("Work/FlInPh.000")), QStringList{QStringLiteral("//справочник телефонов")});
}

TEST_F(ManualModemTest, WorkStateResetDropsTheLine) {
  // RegisterPolling installs the reset hook that is called below, so it has to come first.
  polling::RegisterPolling(ctx());
  Call();
  shell::Call(ctx().Part<shell::Hooks>().ResetLinkState);
  EXPECT_EQ(poll().ModemOnLine, 0);
  EXPECT_EQ(poll().LinkDataMode, 1);
  EXPECT_FALSE(mm().Timer_LineYes.IsActive());
}

}  // namespace
