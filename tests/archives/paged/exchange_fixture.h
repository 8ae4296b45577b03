/*
 * Sets up a simulated corrector with known records and wires it to the program's context, so that
 * the selective page read can be tested in one process. A test picks data sets with Select, then
 * either lets Read run the whole exchange or calls PrepareSelRead and BeginSelRead itself and
 * moves on with StepUntil to break in at a chosen state. The outcome is judged from the pages the
 * device was asked for, the stored page file and the poll states.
 */
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/exchange_machine.h"
#include "archives/paged/exchange_state.h"
#include "archives/common/last_poll_state.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/rs_newc_record.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "sim/archive_images.h"
#include "support/paged_records.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"

// A paged-memory corrector with hourly, daily (two records with the alarm flag) and
// interventions records behind the in-process port, and the selective read run on it.
class ExchangeFixture : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;
  using Rec = archives::RsNewCRecord;
  static constexpr quint32 kT0 = 86400u * 400;

  void SetUp() override {
    params::RegisterModbusHandlers(ctx);
    archives::RegisterPagedLine(ctx);
    sim::IdentSpec id;
    id.serN = 4711;
    dev.SetIdent(id);
    dev.pageHeaders = true;
    AddRecords(2, 10, 3600);
    AddRecords(3, 6, 86400);
    AddRecords(9, 5, 600);
  }

  // Records 0..count-1 of a data set, one every `step` seconds from kT0.
  void AddRecords(int code, int count, quint32 step) { testsupport::AddPagedRecords(dev, code, count, step, kT0); }

  // The codes index the 14 boxes directly. All boxes are cleared first, so a second call replaces
  // the earlier choice instead of adding to it.
  void Select(std::initializer_list<int> codes) {
    for (int n = 0; n < 14; ++n) rec().SetChecked(Rec::SelBoxes()[size_t(n)], false);
    for (int n : codes) rec().SetChecked(Rec::SelBoxes()[size_t(n)], true);
  }

  // The selective read as the window runs it; a run that hangs is stopped after 30 s.
  void Read() {
    dev.pageRequests.clear();
    archives::PrepareSelRead(ctx);
    archives::BeginSelRead(ctx);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [this] {
      ADD_FAILURE() << "read hangs in state " << ex().PageStepNo << " of set " << int(ctx.Part<archives::PagedState>().ArcKindNewC)
                    << " page " << ctx.Part<devlink::NewLink>().CurPageNo << " ok " << int(ctx.Part<devlink::NewLink>().ReplyOkNewP) << " rx " << ctx.Part<devlink::NewLink>().RxBufNewP.size() << " last req " << (dev.pageRequests.isEmpty() ? -1 : dev.pageRequests.last()) << " n " << dev.pageRequests.size() << " newcor " << int(ctx.Part<params::ModelProfile>().NewCorFlag) << " rs " << ctx.Part<devlink::ClassicLink>().RxBufRS.size();
      // The same flag the stop keys raise: the exchange ends at its next step and RunExchNewC can
      // return, so a hang becomes a failed test.
      ctx.Part<archives::PageFileState>().FileStepDone = 1;
    });
    guard.start(10000);
    archives::RunExchNewC(ctx);
  }

  // Steps the read by hand until the state is reached (or the read ended).
  void StepUntil(qint32 state) {
    // The state is tested before each step, so the machine is left standing in it with that
    // state's work not yet done. The loop also ends when the read ends or after 100000 steps, so
    // the caller has to check which it was.
    for (int i = 0; i < 100000 && ex().ExchResult == archives::kExchRunning && ex().PageStepNo != state; ++i) {
      archives::StepExchNewC(ctx);
      testsupport::PagedSimLink::Pump();
    }
  }

  // Page n lies at byte n * 528, page 3 at 1584; a page past the end of the file comes back empty.
  QByteArray StoredPage(int n) { return home.Read(PageFile()).mid(n * 528, 528); }
  QString PageFile() { return QStringLiteral("EEx_NewC\\pb_") + archives::DeviceStem(ctx) + ".prb"; }
  static int AreaFirst(int code) { return archives::ArcAreaCell(archives::FindArcRow(code) + 1, archives::kAreaFirstPage); }
  static int AreaPages(int code) { return archives::ArcAreaCell(archives::FindArcRow(code) + 1, archives::kAreaPages); }

  archives::ExchState& ex() { return ctx.Part<archives::ExchState>(); }
  archives::LastPollState& lp() { return ctx.Part<archives::LastPollState>(); }
  Rec& rec() { return ctx.Part<Rec>(); }
  SR& settings() { return ctx.Part<SR>(); }

  // The order of these members counts: ctx refers into home, sim is built on ctx and dev refers
  // into sim, and C++ initialises members in the order they are declared.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::PagedSimLink sim{ctx};
  sim::PagedCorrector& dev = sim.dev;
};
