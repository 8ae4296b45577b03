#include "../uvor_fixture.h"
#include "archives/paged/exchange_window_hooks.h"
#include "devices/plh/plh_register.h"
#include "devices/plh/plh_state.h"
#include "devices/plh/wr_auto_plh.h"
#include "devices/plh/wr_pp_record.h"
#include "params/correct_record.h"
#include "plh_chain_fixture.h"

namespace {

using R = devices::WrPpRecord;

// The write chain of a PLH device behind the uVor simulator, on virtual time: the modem was
// stopped before, so the chain renews the stop through the uVor engine (mode 4) and starts
// the parameter read only with more than 20 seconds of it left. The read stands in for the
// page window and notes when it came.
class PlhBehindStop : public uvortest::UvorFixture {
 protected:
  void SetUp() override {
    ctx.shell.ProgEdition = 3;
    ctx.shell.LangUI = 2;
    devices::RegisterPlh(ctx);
    ctx.Part<params::ModbusHooks>().EncPulseSensType = [this](const QString& text) {
      return reports::EncPulseSensType(ctx, text);
    };
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("170017"));
    FillPlhSet(ctx, 1234);
    auto& chain = ctx.Part<devices::WrAutoPlh>();
    for (devlink::LinkTimer* t : {&chain.tAutoWr_PLH, &chain.tWrkRdPPar, &chain.tPassAdm, &chain.tWrkWrPPar})
      time.Watch(*t);
    chain.closeWindow = [this] { open = false; };
    ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp = [this](int) {
      readAt << time.NowMs();
      secondsAtRead << ex().ModemSecLeft;
      stopsBeforeRead = int(RequestCodes().count(207));
    };
    ex().ModemPauseOn = 1;  // StopModemDone of an earlier stop
    ex().ModemSecLeft = 3;
  }
  bool Run() {
    open = true;
    ctx.Part<devices::WrAutoPlh>().Init();
    return time.Run([this] { return !open; });
  }
  QList<qint64> readAt;
  QList<int> secondsAtRead;
  int stopsBeforeRead = -1;
  bool open = false;
};

TEST_F(PlhBehindStop, TheStopIsRenewedBeforeTheReadWithMoreThanTwentySecondsLeft) {
  ASSERT_TRUE(Run()) << "the run does not end";
  ASSERT_FALSE(readAt.isEmpty()) << messages().join(" | ").toStdString();
  EXPECT_EQ(stopsBeforeRead, 1) << "one stop command before the read";
  EXPECT_GT(secondsAtRead.first(), devices::WrAutoPlh::kStopReadySec);
  EXPECT_EQ(ex().ModemCmdFailed, 0);
}

TEST_F(PlhBehindStop, AFailedStopEndsTheRunBeforeAnyRead) {
  dev.faults.silent = true;
  ASSERT_TRUE(Run()) << "the run does not end";
  EXPECT_TRUE(readAt.isEmpty());
  EXPECT_EQ(ex().ModemCmdFailed, 1) << "StopModemFail";
  EXPECT_TRUE(ctx.Part<R>().Visible(R::lWinError));
}

}  // namespace
