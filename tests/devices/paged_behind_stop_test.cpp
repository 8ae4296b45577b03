#include "uvor_fixture.h"

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/exchange_machine.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/modbus_par.h"
#include "sim/archive_images.h"

namespace {

using uvortest::UvorFixture;

// A paged-memory corrector behind the uVor: its hourly archive is read selectively while the
// uVor's modem is stopped, through the read's states that renew the stop.
class PagedBehindStop : public UvorFixture {
 protected:
  static constexpr quint32 kT0 = 86400u * 400;

  void SetUp() override {
    params::RegisterModbusHandlers(ctx);
    archives::RegisterPagedLine(ctx);
    sim::IdentSpec id;
    id.serN = 4711;
    behind.SetIdent(id);
    behind.pageHeaders = true;
    const int a = archives::FindArcRow(2);
    const archives::LayoutSel sel{10, 0, 2};
    sim::FillArcArea(behind, a, 10, [&](int n) {
      sim::ArcRecordBuilder b(a, sel);
      b.U16(0, quint16(n)).U32(1, kT0 + 3600 * quint32(n));
      return b.Bytes();
    });
    sim::PutArcPointer(behind, 2, 9, kT0 + 3600 * 9);
    auto& rec = ctx.Part<archives::RsNewCRecord>();
    for (int n = 0; n < 14; ++n) rec.SetChecked(archives::RsNewCRecord::SelBoxes()[size_t(n)], n == 2);
    ctx.Part<devlink::NewSender>().tRSV_ToutC.SetManual(true);
  }

  // Steps the read as its window would; a page request left unanswered times out at once.
  // `between` runs after every step.
  void Read(const std::function<void()>& between = {}) {
    archives::PrepareSelRead(ctx);
    archives::BeginSelRead(ctx);
    auto& nl = ctx.Part<devlink::NewLink>();
    auto& tout = ctx.Part<devlink::NewSender>().tRSV_ToutC;
    for (int i = 0; i < 20000 && ex().ExchResult == archives::kExchRunning; ++i) {
      archives::StepExchNewC(ctx);
      uvortest::VirtualTime::Pump();
      if (tout.IsActive() && !nl.ReplyOkNewP) tout.Fire();
      if (between) between();
    }
  }
  int Stops() const { return int(RequestCodes().count(207)); }
  int PageRequests() const { return int(behind.pageRequests.size()); }
};

TEST_F(PagedBehindStop, TheReadGoesOnBehindTheStop) {
  ex().ModemPauseOn = 1;
  ex().ModemSecLeft = 4;  // the pause of an earlier stop runs out
  Read();
  EXPECT_EQ(ex().ExchResult, archives::kExchFinished) << ex().ExchErrorText.toStdString();
  EXPECT_EQ(Stops(), 1);
  EXPECT_EQ(ex().ModemCmdFailed, 0);
  EXPECT_GT(PageRequests(), 5) << "the pages went to the corrector behind the uVor";
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(PagedBehindStop, ALowCountdownRenewsTheStopInTheMiddleOfTheRead) {
  ex().ModemPauseOn = 1;
  ex().ModemSecLeft = 4;
  auto& countdown = ctx.Part<devices::ModemStopCountdown>();
  bool ranDown = false;
  Read([&] {
    // Once the read has taken its first pages, 30 seconds pass.
    if (ranDown || PageRequests() < 3) return;
    ranDown = true;
    for (int i = 0; i < 30; ++i) countdown.tStopMod.Fire();
  });
  EXPECT_EQ(ex().ExchResult, archives::kExchFinished) << ex().ExchErrorText.toStdString();
  EXPECT_EQ(Stops(), 2);
}

TEST_F(PagedBehindStop, AFailedStopEndsTheRead) {
  ex().ModemPauseOn = 1;
  ex().ModemSecLeft = 4;
  dev.faults.silent = true;
  Read();
  EXPECT_EQ(ex().ExchResult, archives::kExchError);
  EXPECT_EQ(ex().ModemCmdFailed, 1);
  EXPECT_EQ(PageRequests(), 0);
}

TEST_F(PagedBehindStop, WithoutTheStopTheUvorKeepsTheLine) {
  Read();
  EXPECT_EQ(ex().ExchResult, archives::kExchError);
  EXPECT_EQ(PageRequests(), 0) << "nothing reaches the corrector";
  EXPECT_EQ(Stops(), 0);
}

}  // namespace
