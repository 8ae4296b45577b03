/*
 * Runs the read modes of the progress window and the ways they are stopped. StartReadMode zeroes
 * the step numbers and completion flags, so it has to come before RunReadMode, which calls the
 * mode's step routine until FileStepDone is set or the caller reports a stop. Keys, the stop
 * button and the silence watchdog do not break the loop themselves: they raise FileStepDone and
 * StopByUser, which the loop sees at its next check. StepRdParsNewC is one such step routine and
 * keeps its position in PageStepNo between calls.
 */
#include "read_operations.h"

#include <QFile>

#include "block_read.h"
#include "exchange_window_hooks.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "device_lists.h"
#include "rs_newc_record.h"
#include "first_pages_read.h"
#include "ident_binding.h"
#include "last_poll_file.h"
#include "archives/common/last_poll_state.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/status_texts.h"
#include "memory_unit_read.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_loaders.h"
#include "page_steps.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_table.h"
#include "reply_decode.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "wr_rd_eep.h"

namespace archives {

namespace {

constexpr int kWatchMs = 1000;
constexpr int kDeviceNumberChars = 6;
constexpr int kLastPage = 2333;  // first page of the last area: a full read covers 0..2333

// The read ends as stopped, with an error box when a text is given.
void EndRead(shell::AppContext& ctx, const QString& error = {}) {
  // Set for errors and normal stops alike, so the flag alone does not prove that the user stopped
  // the read.
  ctx.Part<ExchState>().StopByUser = 1;
  if (error.isEmpty())
    EndPageRead(ctx);
  else
    FailPageRead(ctx, error);
}

// The rows follow ReadMode less one: mode 4 is row 3. The selective row has no step routine and
// must not reach RunStepLoop.
const ReadModePlan kModes[] = {
    {15, kLastPage, StepRdDrnPages, false},   // kReadMemoryUnit
    {16, kLastPage, LoadArchivesStep, true},  // kReadPageFile
    {17, kLastPage, StepRdEExPages, false},   // kReadFirstPages
    {18, 4, StepRdParsNewC, false},           // kReadProgParams
    {14, kLastPage, nullptr, false},          // kReadSelective
};

}  // namespace

const ReadModePlan* ReadModePlanOf(int mode) {
  return mode >= kReadMemoryUnit && mode <= kReadSelective ? &kModes[mode - 1] : nullptr;
}

ReadWindowState::ReadWindowState(shell::AppContext& ctx) {
  // The lambda holds ctx by reference, so the context must outlive the timer.
  tprStartDirectAccessRS.onTimeout = [&ctx] { SilenceWatchTick(ctx); };
}

void StartReadMode(shell::AppContext& ctx, int mode) {
  auto& ex = ctx.Part<ExchState>();
  auto& pf = ctx.Part<PageFileState>();
  // Every mode but the page-file load talks to a device of the newer protocol.
  if (mode != kReadPageFile) ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  ex.PageStepNo = 0;
  ex.StopByUser = 0;
  ex.StepStop = 0;
  ex.ReadRepeats = 0;
  ex.StepCount = 0;
  ex.ExchErrorText.clear();
  pf.FileStep = 0;
  pf.FileStepDone = 0;
  ctx.Part<devlink::NewLink>().CurPageNo = 0;
  ctx.Part<MemoryUnitState>().DrnPageStep = 0;
}

void RunReadMode(shell::AppContext& ctx, int mode, const std::function<bool()>& stopped) {
  const ReadModePlan* plan = ReadModePlanOf(mode);
  if (!plan) return;
  if (mode == kReadSelective) {
    BeginSelRead(ctx);
    RunExchNewC(ctx);
    return;  // RunExchNewC re-reads the lists and closes the window
  }
  auto& pf = ctx.Part<PageFileState>();
  if (mode == kReadPageFile) {
    ctx.Part<devlink::NewLink>().ExchProgPos = 0;
    ctx.Part<ExchState>().ExchResult = kExchRunning;
    // Without an open page file the machine starts at the loader's end step, so the loop still
    // finishes through the loader and no pages are loaded.
    if (!pf.PageFileOpen) pf.FileStep = kLoaderEndStep;
  }
  RunStepLoop(
      ctx, [&ctx, plan] { plan->step(ctx); },
      [&pf, &stopped] { return pf.FileStepDone != 0 || (stopped && stopped()); }, plan->pumpEveryStep);
  if (mode == kReadPageFile) {
    CloseNewCFiles(ctx);
    shell::Call(ctx.Part<ExchWindowHooks>().ArcGridsToFirstRow);
  } else {
    ReReadDeviceLists(ctx);
  }
  // The completion flag and step go back to zero once the loop has ended, and the selected device
  // is loaded again if a list row is selected.
  if (mode == kReadProgParams) {
    pf.FileStepDone = 0;
    pf.FileStep = 0;
    auto& rs = ctx.Part<RsNewCRecord>();
    if (rs.ItemIndex(RsNewCRecord::lbFileDRN) >= 0) {
      LoadSelDevice(ctx, false);
      rs.SetText(RsNewCRecord::lTelemetry, QString());
    }
  }
  shell::Call(ctx.Part<ExchWindowHooks>().CloseWrRdEEp);
}

void OpenPrbImage(shell::AppContext& ctx, const QString& path) {
  auto& profile = ctx.Part<params::ModelProfile>();
  profile.NewCorFlag = 1;
  profile.Set(2, true);
  ctx.Part<PageFileState>().FileStepDone = 0;
  // Table and earlier files are cleared away before the new image is opened; closing after
  // OpenPageFile would shut the file just opened. The load itself is started by the window hook
  // with the file mode.
  params::ClearParamTable(ctx);
  ResetParTableNewC(ctx);
  CloseNewCFiles(ctx);
  OpenPageFile(ctx, path);
  shell::Call(ctx.Part<ExchWindowHooks>().ShowWrRdEEp, int(kReadPageFile));
}

void StartSilenceWatch(shell::AppContext& ctx) {
  // Zeroed before the timer starts, so silence is counted from this moment.
  ctx.Part<devlink::ClassicLink>().RxIdleSec = 0;
  ctx.Part<ReadWindowState>().tprStartDirectAccessRS.Start(kWatchMs);
}

void SilenceWatchTick(shell::AppContext& ctx) {
  auto& w = ctx.Part<ReadWindowState>();
  auto& idle = ctx.Part<devlink::ClassicLink>().RxIdleSec;
  auto& sender = ctx.Part<devlink::NewSender>();
  ++idle;
  w.DirectAccessText = QStringLiteral("%1 / %2").arg(sender.tRSV_ToutC.IsActive() ? "ON" : "OFF").arg(idle);
  // A running block watches its own silence (it then goes on with one-page requests).
  if (!ctx.Part<BlockState>().BlockStreamOn && sender.GetToutNewP() < int(idle) * 1000) {
    // Timer and flags are settled before the message is shown, so the watchdog is not running
    // behind the box.
    w.tprStartDirectAccessRS.Stop();
    ctx.Part<PageFileState>().FileStepDone = 1;
    ctx.Part<ExchState>().StopByUser = 1;
    ctx.ui().Message(shell::SettingsCaps.Text(26, ctx.shell.LangUI), shell::UiPort::Icon::Warning);
    return;
  }
  // Armed again on each tick that does not end the read; the watch stops if this is left out on a
  // path.
  w.tprStartDirectAccessRS.Start(kWatchMs);
}

bool ReadKeyDown(shell::AppContext& ctx, int key) {
  if (key != 121 && key != 32) return false;
  ctx.Part<PageFileState>().FileStepDone = 1;
  ctx.Part<ExchState>().StopByUser = 1;
  return true;
}

void StopReadButton(shell::AppContext& ctx) {
  ReadKeyDown(ctx, 121);
  ctx.Part<ExchState>().StepStop = 1;
}

void CloseReadWindow(shell::AppContext& ctx) {
  auto& w = ctx.Part<ReadWindowState>();
  w.tprStartDirectAccessRS.Stop();
  ClearFlashBuffers(ctx);
  // With a shorter device number the closing ends here: the last-poll file is not touched and the
  // flags below keep their values.
  if (ctx.Part<params::CorrectRecord>().Text(params::StaticText1).size() < kDeviceNumberChars) return;
  auto& lp = ctx.Part<LastPollState>();
  // A gap found while a page file was loading removes the device's last-poll file. Both flags are
  // tested here, so they may be cleared only afterwards.
  if (w.CorPrbLoad == 1 && lp.ArcGapFlag == 1) QFile::remove(LastQuizPath(ctx, DeviceStem(ctx)));
  w.CorPrbLoad = 0;
  lp.ArcGapFlag = 0;
  w.ReadWinClosed = 1;
  ctx.Part<ExchState>().StepReply = 1;
}

void StepRdParsNewC(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  qint32& state = ex.PageStepNo;
  // With under 5 seconds left the current state is saved and the read goes to state 60. States 60
  // and 61 are exempt, otherwise the saved state would be overwritten by the pause itself and the
  // read could not resume.
  if (ex.ModemPauseOn == 1 && ex.ModemSecLeft < 5 && ex.ModemCmdFailed == 0 && state != 60 && state != 61) {
    ex.PageStepSaved = state;
    state = 60;
  }
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return RequestPage(ctx, page); };
  plan.failState = 40;
  plan.refuse = [&ctx] { return !DeviceFitsEdition(ctx); };
  plan.pageFileFailed = [&ctx] {
    EndRead(ctx, PageFileFailed(ctx));
    // EndRead has already ended the read, so the state returned here only satisfies the plan.
    return qint32(3);
  };
  // States 1 to 8 are handled by the shared steps; the switch below adds the start, the last two
  // decodes, the endings and the modem pause.
  if (StepFirstPages(ctx, state, plan) || StepDecodeStoredPages(ctx, state)) return;
  switch (state) {
    case 0:
      // The result is not needed: the call sets the next state itself, and on a port failure it
      // has already ended the read.
      StartPageRead(ctx, state);
      break;
    case 9:
      DecodeStoredParams(ctx);
      if (auto& show = ctx.Part<PageHooks>().ShowModeCaption) show(4);
      state = 10;
      break;
    case 10:
      ex.ParsReadNewC = 1;
      // The EIC line is read from the page file, so the file is closed only after this.
      DecodeStoredEic(ctx);
      ClosePageFile(ctx);
      EndPageRead(ctx);
      break;
    case 30:
      EndRead(ctx);
      break;
    case 40:
      EndRead(ctx, devlink::WithLinkPlace(ctx, ExchCaps.Text(12, ctx.shell.LangUI)));
      break;
    case 50:
      EndRead(ctx, NotSupportedText(ctx));
      break;
    case 60:
      ex.LinkStepNo = 0;
      ctx.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
      state = ex.ModemCmdFailed == 1 ? 30 : 61;
      break;
    case 61:
      // The read resumes in the saved state once more than 20 seconds are left. The gap between 5
      // and 20 keeps it from falling straight back into the pause; until then state 61 repeats.
      if (ex.ModemCmdFailed == 1)
        state = 30;
      else if (ex.ModemSecLeft > 20)
        state = ex.PageStepSaved;
      break;
    default:
      break;
  }
}

}  // namespace archives
