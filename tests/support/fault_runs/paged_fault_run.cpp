/*
 * Reads a simulated paged corrector on a virtual clock and judges what came of it. PagedSeed turns
 * a seed into a fault schedule, RunPagedRead plays it and gathers the outcome, and JudgePaged
 * holds that against a fault-free run kept by PagedFaultFree. The fault-free run also sets the
 * limits: its requests, blocks, tries and time-out go through PagedMaxRequests into PagedBound,
 * and a seed's read is stopped just past that bound.
 */
#include "paged_fault_run.h"

#include <limits>
#include <memory>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/block_read.h"
#include "archives/paged/exchange_machine.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "link/link_register.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "paged_schedule.h"
#include "params/modbus_par.h"
#include "shell/settings_record.h"
#include "support/paged_records.h"
#include "virtual_site.h"

namespace faultruns {

namespace {

using SR = shell::SettingsRecord;
using Rec = archives::RsNewCRecord;

constexpr int kBaud = 115200;
constexpr quint32 kT0 = 86400u * 400;
constexpr int kPreambleMs = 500;          // the wake-up preamble's wait before each repeat
constexpr int kLongestAnswerMs = 2600;    // a block of 50 pages at 115200 baud, with the pauses of a schedule
constexpr int kPortSetUpMs = 1500;        // the port set-up's waits
constexpr int kBoxOpenMs = 3000;          // how long a message box stays open
constexpr int kBlockPages = archives::kBlockMaxPages;

QString ExchState(shell::AppContext& ctx) {
  const auto& ex = ctx.Part<archives::ExchState>();
  const auto& nl = ctx.Part<devlink::NewLink>();
  return QStringLiteral("state %1, page %2, result %3, %4 bytes held, time-out %5")
      .arg(ex.PageStepNo)
      .arg(nl.CurPageNo)
      .arg(ex.ExchResult)
      .arg(nl.RxBufNewP.size())
      .arg(ctx.Part<devlink::NewSender>().tRSV_ToutC.IsActive() ? QStringLiteral("running") : QStringLiteral("stopped"));
}

}  // namespace

PagedOutcome RunPagedRead(const PagedRunSpec& plan) {
  // Declared before the site so that it outlives it: the site's destructor still clears the
  // device's output and pause slots.
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  dev.pageHeaders = true;
  testsupport::AddPagedRecords(dev, 2, 10, 3600, kT0);
  testsupport::AddPagedRecords(dev, 3, 6, 86400, kT0);
  testsupport::AddPagedRecords(dev, 9, 5, 600, kT0);
  dev.faults.schedule = plan.schedule;
  dev.directAccess = plan.offerBlocks;
  VirtualSite site([] { return kBoxOpenMs; }, kBaud);
  site.Connect(dev);
  shell::AppContext& ctx = site.ctx;
  testsupport::VirtualClock& clock = site.clock;

  devlink::RegisterLink(ctx);
  params::RegisterModbusHandlers(ctx);
  archives::RegisterPagedLine(ctx);
  site.WaitOnTheClock();
  auto& settings = ctx.Part<SR>();
  auto& rec = ctx.Part<Rec>();
  if (plan.blocks) {
    settings.SetChecked(SR::cbModem_MB, true);
    settings.SetText(SR::pRSV_Tout, QStringLiteral("1500"));
    rec.SetChecked(Rec::chDirectAccess, true);
  }
  // Sets each of the 14 boxes, ticked or not, so their defaults don't count; the three ticked are
  // the sets given records above.
  for (int n = 0; n < 14; ++n) rec.SetChecked(Rec::SelBoxes()[size_t(n)], n == 2 || n == 3 || n == 9);

  auto& ex = ctx.Part<archives::ExchState>();
  // Without a limit, half the largest qint64 stands in. The timer below takes an int, so it fires
  // at 2147483647 ms at the latest, about 24.8 days of virtual time.
  const qint64 limit = plan.limitMs > 0 ? plan.limitMs : std::numeric_limits<qint64>::max() / 2;
  bool done = false, stopped = false;
  // A read still running at the limit is stopped there, so that the driver's loop ends.
  clock.CallAfter(int(std::min<qint64>(limit, std::numeric_limits<int>::max())), nullptr, [&] {
    if (done || ex.ExchResult != archives::kExchRunning) return;
    stopped = true;
    ex.ExchResult = archives::kExchStopped;
  });
  clock.Drive(
      [&] {
        archives::PrepareSelRead(ctx);
        archives::BeginSelRead(ctx);
        archives::RunExchNewC(ctx);
        done = true;
      },
      limit);

  PagedOutcome out;
  out.state = ExchState(ctx);
  // A read stopped by the timer may still return and set done, so both flags are needed.
  out.ended = done && !stopped;
  out.success = out.ended && ex.ExchResult == archives::kExchFinished;
  out.exchangeError = out.ended && ex.ExchResult == archives::kExchError;
  out.endMs = clock.Elapsed();
  out.requests = dev.requests;
  out.blocks = int(dev.blockRequests.size());
  out.blockReading = ex.BlockReadOn == 1;
  out.timeoutMs = ctx.Part<devlink::NewSender>().GetToutNewP();
  out.tries = ctx.Part<devlink::NewSender>().TriesInAll();
  out.messages = site.ui.messages;
  archives::CloseNewCFiles(ctx);
  out.pageFile = site.home.Read(QStringLiteral("EEx_NewC\\pb_") + archives::DeviceStem(ctx) + ".prb");
  return out;
}

// Each block adds kBlockPages requests, and each request counts with all its tries. With 100
// requests, 4 blocks of 50 pages and 3 tries: (100 + 4 * 50) * 3 = 900. Tries of 0 count as 1.
int PagedMaxRequests(const PagedOutcome& faultFree) {
  return (faultFree.requests + faultFree.blocks * kBlockPages) * std::max(faultFree.tries, 1);
}

// With a time-out of 1500 ms a try may cost 1500 + 500 + 2600 = 4600 ms; 900 requests then give
// 4140000 ms, and four port set-ups add 6000. The product is taken in qint64, since an int could
// overflow.
qint64 PagedBound(const PagedOutcome& faultFree) {
  const qint64 perTry = faultFree.timeoutMs + kPreambleMs + kLongestAnswerMs;
  return qint64(PagedMaxRequests(faultFree)) * perTry + 4 * kPortSetUpMs;
}

QString JudgePaged(const PagedOutcome& run, const PagedOutcome& faultFree) {
  const qint64 bound = PagedBound(faultFree);
  if (!run.ended)
    return QStringLiteral("the read did not end (stopped at %1 ms, bound %2 ms): %3").arg(run.endMs).arg(bound).arg(run.state);
  if (run.endMs > bound) return QStringLiteral("the read took %1 ms, more than the bound of %2 ms").arg(run.endMs).arg(bound);
  if (run.requests > PagedMaxRequests(faultFree))
    return QStringLiteral("%1 requests, more than %2").arg(run.requests).arg(PagedMaxRequests(faultFree));
  if (!run.success && !run.exchangeError) return QStringLiteral("the read ended neither finished nor with the exchange error: ") + run.state;
  // Block reading changes which alarm pages are asked for: the reference went the same way.
  const PagedOutcome& same = run.blockReading == faultFree.blockReading ? faultFree : PagedFaultFree(true, run.blockReading);
  for (int n = 0; n < archives::kPageCount; ++n) {
    // Past the end of the file mid gives an empty array: a page missing from both files counts as
    // equal, and one missing only from a read that ended with the exchange error passes below.
    const QByteArray page = run.pageFile.mid(qsizetype(n) * archives::kPageSize, archives::kPageSize);
    const QByteArray sound = same.pageFile.mid(qsizetype(n) * archives::kPageSize, archives::kPageSize);
    if (page == sound) continue;
    if (run.success) return QStringLiteral("the read finished, but page %1 is not the page of the fault-free read").arg(n);
    if (page != archives::MakeNoInfoPage(quint16(n)) && !page.isEmpty())
      return QStringLiteral("page %1 holds bytes the device did not send").arg(n);
  }
  return {};
}

// The first call makes all three reads, whichever is asked for; later calls return the same
// objects, so the references stay good while the process runs. With blocks false, offerBlocks has
// no effect.
const PagedOutcome& PagedFaultFree(bool blocks, bool offerBlocks) {
  static const PagedOutcome pages = RunPagedRead({});
  static const PagedOutcome inBlocks = RunPagedRead({nullptr, true, true, 0});
  static const PagedOutcome noBlocksOffered = RunPagedRead({nullptr, true, false, 0});
  if (!blocks) return pages;
  return offerBlocks ? inBlocks : noBlocksOffered;
}

SeedVerdict PagedSeed(quint32 seed) {
  const bool blocks = seed % 2 == 1;
  const PagedOutcome& sound = PagedFaultFree(blocks);
  // Shared, because std::function copies what it holds: the copies then draw from one generator,
  // and the journal read after the run is the one that was filled.
  auto schedule = std::make_shared<PagedSchedule>(seed);
  PagedRunSpec plan;
  plan.schedule = [schedule](int request, sim::PagedRequest kind, sim::PagedReplyFaults& f) { (*schedule)(request, kind, f); };
  plan.blocks = blocks;
  // One past the bound, so that a read ending exactly on it is not stopped.
  plan.limitMs = PagedBound(sound) + 1;
  const PagedOutcome run = RunPagedRead(plan);
  return Verdict(seed, run.success, run.exchangeError, JudgePaged(run, sound), schedule->Journal(),
                 blocks ? QStringLiteral("blocks") : QStringLiteral("pages"));
}

}  // namespace faultruns
