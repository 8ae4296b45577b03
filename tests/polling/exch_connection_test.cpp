// The exchange window's share of a manual modem connection, through the program's own
// registration: the connection line and its blink, the hold count-down and "XXX".
#include <gtest/gtest.h>

#include "archives/paged/exch_connection.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/rs_newc_record.h"
#include "link/handlers.h"
#include "params/correct_hooks.h"
#include "polling/manual_modem.h"
#include "shell/poll_flags.h"
#include "support/program_home.h"

namespace {

using R = archives::RsNewCRecord;

class ExchConnectionTest : public ::testing::Test {
 public:
  // Both timers are switched to manual before a connection can start them. Time then moves only
  // when a test calls Fire, and each count below is exact.
  void SetUp() override {
    mm().SetManual(true);
    blink().SetManual(true);
  }
  shell::AppContext& ctx() { return home.ctx(); }
  polling::ManualModem& mm() { return ctx().Part<polling::ManualModem>(); }
  devlink::LinkTimer& blink() { return ctx().Part<archives::ExchConnection>().tBlink; }
  R& exch() { return ctx().Part<R>(); }
  // The modem window calls and the modem answers CONNECT.
  void Connect() {
    // Follows the order of a real call: the window opens, the number is set, then the answer
    // arrives. The number must be there before CONNECT because the connection line quotes it. A
    // failed assertion here leaves only this helper, not the calling test.
    polling::OpenModC(ctx());
    mm().ModemPhone = QStringLiteral("555 12 34 // ГРП-1");
    ctx().Part<devlink::Handlers>().OnModemAnswer(QStringLiteral("CONNECT 9600\r"));
    ASSERT_EQ(ctx().Part<polling::PollFlags>().ModemOnLine, 1);
  }
  testsupport::ProgramHome home{0};
};

TEST_F(ExchConnectionTest, TheOpenWindowShowsTheLineBlinkingAndTheHoldSeconds) {
  exch().RS_NewCReady = 1;  // the exchange window is open
  ctx().shell.ModemHoldSec = 0;
  Connect();
  const QString connected = QStringLiteral("Установлено соединение с  -  \"555 12 34 // ГРП-1\"");
  EXPECT_EQ(exch().Text(R::lTelemetry), connected);
  EXPECT_TRUE(exch().Visible(R::lTelemetry));
  ASSERT_TRUE(blink().IsActive());
  EXPECT_EQ(blink().Interval(), archives::kBlinkMs);
  // The first tick disables the line and the second enables it again, so one full blink takes two
  // intervals.
  ASSERT_TRUE(blink().Fire());
  EXPECT_FALSE(exch().Enabled(R::lTelemetry));
  ASSERT_TRUE(blink().Fire());
  EXPECT_TRUE(exch().Enabled(R::lTelemetry)) << "the line blinks";

  // The hold time is changed while the line is up and the next tick uses it: 30 less one second
  // shows as 29.
  ctx().shell.ModemHoldSec = 30;
  ASSERT_TRUE(mm().Timer_ConnectModOff.Fire());
  EXPECT_EQ(exch().Text(R::curEdit_Break), QStringLiteral("29"));

  // The hang-up button of the exchange window (through the parameters window's slot).
  ctx().Part<params::CorrectHooks>().HangUpModem();
  EXPECT_EQ(exch().Text(R::curEdit_Break), QStringLiteral("XXX"));
  // Hanging up does not stop the blink at once. The timer still has to fire one more time, and on
  // that tick it finds no line, hides the text and stops itself.
  ASSERT_TRUE(blink().Fire());
  EXPECT_FALSE(blink().IsActive()) << "with no line up the blink stops";
  EXPECT_FALSE(exch().Visible(R::lTelemetry));
}

TEST_F(ExchConnectionTest, ALostCarrierOrTheEndOfTheHoldShowXxx) {
  struct Case {
    const char* name;
    std::function<void(ExchConnectionTest&)> drop;
  };
  const Case cases[] = {
      {"NO CARRIER", [](ExchConnectionTest& t) { t.ctx().Part<devlink::Handlers>().OnNoCarrier(QStringLiteral("\r\nNO CARRIER\r\n")); }},
      {"the hold count-down ends", [](ExchConnectionTest& t) {
         // With one second left, a single tick brings the count to zero and ends the connection.
         t.ctx().shell.ModemHoldSec = 1;
         ASSERT_TRUE(t.mm().Timer_ConnectModOff.Fire());
       }},
  };
  // Both cases share one home, so each sets the window state again and connects anew after the
  // previous drop.
  for (const Case& c : cases) {
    exch().RS_NewCReady = 1;
    // A value left from an earlier count-down, so "XXX" can only come from the drop itself.
    exch().SetText(R::curEdit_Break, QStringLiteral("17"));
    Connect();
    c.drop(*this);
    EXPECT_EQ(ctx().Part<polling::PollFlags>().ModemOnLine, 0) << c.name;
    EXPECT_EQ(exch().Text(R::curEdit_Break), QStringLiteral("XXX")) << c.name;
  }
}

TEST_F(ExchConnectionTest, AClosedWindowIsLeftAlone) {
  // The connection still succeeds, as Connect asserts, but with the window closed neither the line
  // nor the blink may start, and the hang-up must not overwrite the old "17".
  exch().RS_NewCReady = 0;
  exch().SetText(R::curEdit_Break, QStringLiteral("17"));
  Connect();
  EXPECT_TRUE(exch().Text(R::lTelemetry).isEmpty());
  EXPECT_FALSE(blink().IsActive());
  ctx().Part<params::CorrectHooks>().HangUpModem();
  EXPECT_EQ(exch().Text(R::curEdit_Break), QStringLiteral("17"));
}

}  // namespace
