/*
 * Plays a whole read-all against the simulated corrector on a virtual clock and judges the outcome
 * by a run without faults. ClassicSeed joins the parts: it takes the cached fault-free outcome,
 * derives the time bound from it, runs a seeded schedule under that limit and passes the result to
 * JudgeClassic. RunClassicReadAll builds a new site and device for each run, so runs share only
 * the cached outcome and the cached default settings.
 */
#include "classic_fault_run.h"

#include <limits>
#include <memory>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "archives/classic/registration.h"
#include "archives/classic/version_check.h"
#include "classic_schedule.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/link_register.h"
#include "params/correct_record.h"
#include "params/params_register.h"
#include "shell/settings_record.h"
#include "sim/demo_corrector.h"
#include "support/temp_home.h"
#include "virtual_site.h"

namespace faultruns {

namespace {

constexpr int kBaud = 19200;
constexpr int kYesAfterMs = 300;        // the person presses ДА this long after the window opens
constexpr int kLongestAnswerMs = 400;   // a 258-byte answer and a signal at 19200 baud, with the pauses of a schedule
constexpr int kLongestBoxMs = 5000;     // see ClassicSchedule::AnswerMs
constexpr int kDecoderRefusals = 3;     // a block is asked for again at most three times
constexpr int kRunPausesMs = 20 * 200 + 3000;  // the kind steps, the version ticks, the close
const char* const kGrids[] = {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4",
                              "StringGrid2", "StringGrid5", "StringGrid_Rez"};

QString LinkState(const devlink::ClassicLink& L) {
  return QStringLiteral("request %1 %2 (kind %3), %4 bytes of %5 held, time-out %6, tries left %7")
      .arg(L.ReqCmdRS, 2, 16, QChar(u'0'))
      .arg(L.ReqArgRS)
      .arg(L.ReqKind)
      .arg(L.RxBufRS.size())
      .arg(L.RxLenRS)
      .arg(L.Timer1.IsActive() ? QStringLiteral("running") : QStringLiteral("stopped"))
      .arg(L.RepeatLeftRS);
}

struct Settings {
  int timeoutMs, tries, waitWrMs;
};

// Taken from the record of a new home, so the bounds follow the defaults when those change.
Settings DefaultSettings() {
  testsupport::TempHome home;
  using R = shell::SettingsRecord;
  const R& rec = home.ctx().Part<R>();
  return {rec.SpinValue(R::SpinEdit4), rec.SpinValue(R::SpinEdit1), rec.SpinValue(R::eTM_WaitWr)};
}

}  // namespace

ClassicOutcome RunClassicReadAll(const ClassicRunSpec& plan) {
  sim::ClassicCorrector dev;
  sim::LoadDemoCorrector(dev);
  dev.faults.schedule = plan.schedule;
  VirtualSite site(plan.answerMs, kBaud);
  site.Connect(dev);
  shell::AppContext& ctx = site.ctx;
  testsupport::VirtualClock& clock = site.clock;

  devlink::RegisterLink(ctx);
  params::RegisterParams(ctx);
  archives::RegisterArchives(ctx);
  site.WaitOnTheClock();
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& A = ctx.Part<archives::ArchiveState>();
  auto& h = ctx.Part<devlink::Handlers>();
  int noAnswers = 0;
  // The slot is wrapped, not replaced: the capture copies the old handler before the assignment,
  // and it still runs after the count. A handler assigned later would silently stop the counting.
  h.ShowLabel49 = [&noAnswers, show = h.ShowLabel49](bool on) {
    if (on) ++noAnswers;
    if (show) show(on);
  };
  bool windowOpened = false;
  site.ui.opened = [&](const QString& name, int) {
    if (name != QLatin1String("TRdWrCor")) return;
    windowOpened = true;
    // The press goes through the clock, so the call that opens the window returns first and the
    // answer comes 300 virtual milliseconds later.
    clock.CallAfter(kYesAfterMs, nullptr, [&ctx] { archives::RdWrYes(ctx); });
  };

  const qint64 limit = plan.limitMs > 0 ? plan.limitMs : std::numeric_limits<qint64>::max();
  archives::StartRdCor(ctx, 0);
  // Before the window opens, rdWr.open may be false as well; windowOpened keeps that from passing
  // for a closed window.
  const bool closed = clock.RunUntil([&] { return windowOpened && !A.rdWr.open; }, limit);

  ClassicOutcome out;
  out.noAnswer = noAnswers > 0;
  // Without the window closed, the run ended only when a request went unanswered and nothing
  // was left to happen before the limit.
  const bool quiet = !L.Timer1.IsActive() && !clock.Pending();
  // A run cut off by the limit with the timer running or a call pending counts as not ended, even
  // if a request went unanswered.
  out.ended = closed || (out.noAnswer && quiet);
  out.success = closed && !out.noAnswer;
  out.endMs = clock.Elapsed();
  out.requests = dev.frames;
  out.messages = site.ui.messages;
  out.state = LinkState(L);
  const auto& rec = ctx.Part<params::CorrectRecord>();
  for (const char* name : kGrids) {
    const shell::GridModel& grid = rec.Grid(QString::fromLatin1(name));
    QList<QStringList>& rows = out.grids[QString::fromLatin1(name)];
    // Row 0 is the head, so row 0 of the outcome is row 1 of the grid; JudgeClassic adds the one
    // back in its message.
    for (int r = 1; r < grid.RowCount(); ++r) rows << grid.RowTexts(r);
  }
  return out;
}

qint64 ClassicBound(const ClassicOutcome& faultFree) {
  // Read once per process, as making the settings needs a whole temporary home.
  static const Settings s = DefaultSettings();
  const qint64 perTry = s.waitWrMs + s.timeoutMs + kLongestAnswerMs + kLongestBoxMs;
  // The cast comes before the product, so the milliseconds are multiplied in 64 bits.
  return qint64(ClassicMaxRequests(faultFree)) * perTry + kRunPausesMs;
}

int ClassicMaxRequests(const ClassicOutcome& faultFree) {
  static const Settings s = DefaultSettings();
  // One asking and three refusals make four askings, each with all its tries: 10 fault-free
  // requests at 3 tries allow 10 * 4 * 3 = 120.
  return faultFree.requests * (1 + kDecoderRefusals) * s.tries;
}

// Returns the first broken rule. Whether the run ended is asked first, since only then does its
// end time mean a duration.
QString JudgeClassic(const ClassicOutcome& run, const ClassicOutcome& faultFree) {
  const qint64 bound = ClassicBound(faultFree);
  if (!run.ended)
    return QStringLiteral("the run did not end (stopped at %1 ms, bound %2 ms): %3").arg(run.endMs).arg(bound).arg(run.state);
  if (run.endMs > bound) return QStringLiteral("the run took %1 ms, more than the bound of %2 ms").arg(run.endMs).arg(bound);
  if (run.requests > ClassicMaxRequests(faultFree))
    return QStringLiteral("%1 requests, more than %2").arg(run.requests).arg(ClassicMaxRequests(faultFree));
  for (auto it = run.grids.begin(); it != run.grids.end(); ++it) {
    const QList<QStringList>& sound = faultFree.grids.value(it.key());
    for (int r = 0; r < it->size(); ++r) {
      const QStringList& row = it->at(r);
      for (int c = 0; c < row.size(); ++c) {
        // A run may lack values, as after an unanswered request, but may not hold wrong ones, so
        // empty cells pass here.
        if (row[c].isEmpty()) continue;
        // A place outside the fault-free grid wants an empty text, so any value in a surplus row
        // or column is reported.
        const QString want = r < sound.size() && c < sound[r].size() ? sound[r][c] : QString();
        if (row[c] != want)
          return QStringLiteral("%1 row %2 column %3 holds \"%4\", the device sent \"%5\"").arg(it.key()).arg(r + 1).arg(c).arg(row[c], want);
      }
    }
    // Filled cells have already matched, so what can still differ is a missing row or an empty
    // cell, and only a successful run is held to that.
    if (run.success && *it != sound)
      return QStringLiteral("the run reported success, but %1 holds %2 rows, not the %3 of the fault-free run")
          .arg(it.key()).arg(it->size()).arg(sound.size());
  }
  return {};
}

const ClassicOutcome& ClassicFaultFree() {
  // The empty plan means no faults and no time limit, so this run has to come to its end by
  // itself.
  static const ClassicOutcome sound = RunClassicReadAll({});
  return sound;
}

SeedVerdict ClassicSeed(quint32 seed) {
  const ClassicOutcome& sound = ClassicFaultFree();
  // Both functions of the plan share this one object, so faults and answer times draw from one
  // generator and the journal can be read after the run. Copies would each repeat the same random
  // sequence.
  auto schedule = std::make_shared<ClassicSchedule>(seed);
  ClassicRunSpec plan;
  plan.schedule = [schedule](int request, quint8 cmd, quint8 arg, sim::ReplyFaults& f) { (*schedule)(request, cmd, arg, f); };
  plan.answerMs = [schedule] { return schedule->AnswerMs(); };
  // One millisecond past the bound leaves the run its whole allowance and still stops one that
  // would go on.
  plan.limitMs = ClassicBound(sound) + 1;
  const ClassicOutcome run = RunClassicReadAll(plan);
  return Verdict(seed, run.success, run.noAnswer, JudgeClassic(run, sound), schedule->Journal());
}

}  // namespace faultruns
