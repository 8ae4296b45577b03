/*
 * Reads the selected data sets of a device page by page, as a step machine whose state is
 * ExchState.PageStepNo. PrepareSelRead and BeginSelRead set the start values, then RunExchNewC
 * repeats StepExchNewC until ExchResult leaves kExchRunning. States 0 to 12 open the link, store
 * pages 0 to 4 and decode them. State 30 starts a set, which goes through 31 and 60 to 64 (daily
 * records with their alarm pages) or through 90, 91, 120 and 121, and 32 moves on to the next.
 * States 180 and 200 end with an error; 210 and 211 wait for the modem.
 */
#include "exchange_machine.h"

#include "arc_area_tab.h"
#include "block_read.h"
#include "data_set_selection.h"
#include "exchange_window_hooks.h"
#include "exchange_state.h"
#include "ident_binding.h"
#include "last_poll_file.h"
#include "archives/common/last_poll_state.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/status_texts.h"
#include "page528.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_steps.h"
#include "paged_state.h"
#include "params/model_profile.h"
#include "read_operations.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

constexpr quint8 kDailyKind = 3, kDailyAlarmKind = 5, kHourlyKind = 2, kHourlyAlarmKind = 12;

// A new Machine is built for every step, so nothing can be kept in it: its members refer to parts
// of the context, and state is ExchState.PageStepNo itself. Assigning state chooses what the next
// step does.
struct Machine {
  shell::AppContext& ctx;
  ExchState& ex = ctx.Part<ExchState>();
  PagedState& ps = ctx.Part<PagedState>();
  LastPollState& lp = ctx.Part<LastPollState>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  qint32& state = ex.PageStepNo;

  int Kind() const { return ps.ArcKindNewC; }
  bool Answer() const { return PageAnswered(ctx); }
  bool Short() const { return nl.ShortAnsNewP == 1; }
  bool NeverRead(int k) const { return lp.QuizState[size_t(k)] == 0 || lp.QuizState[size_t(k)] == 7; }
  bool Modem() const { return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::cbModem_MB); }
  bool DirectAccess() const { return Modem() && ctx.Part<RsNewCRecord>().Checked(RsNewCRecord::chDirectAccess); }

  // A request that cannot go out would leave the state waiting for ever: the exchange error.
  void Ask(quint16 page, qint32 next) { state = RequestPage(ctx, page) ? next : 180; }
  void AskReading(int k, qint32 next) { Ask(lp.reading[size_t(k)].NumStrF, next); }

  void End(quint8 result, const QString& text) {
    if (auto& stop = ctx.Part<PageHooks>().StopProgressTimer) stop();
    ex.ExchResult = result;
    FinishKind(ctx, true, true, 1);
    ex.ExchErrorText = text;
    ctx.ui().Message(text, shell::UiPort::Icon::Error);
  }
  void Done() {
    CloseNewCFiles(ctx);
    ex.ExchResult = kExchFinished;
    if (auto& stop = ctx.Part<PageHooks>().StopProgressTimer) stop();
  }
  void Close(quint8 pollState) {
    FinishKind(ctx, false, false, pollState);
    state = 32;
  }

  void Step();
  void InitPort();
  void StartKind();
  void FirstDaily();
  void DayAlarms();
  void NextDaily();
  void NextPage();
  void PageOfKind();
};

// A failed port sets FileStepDone, which Step tests first, so the next step ends as kExchStopped
// whatever state is chosen here. State 180 serves a port error found although InitPortNewP
// succeeded.
void Machine::InitPort() {
  const bool ok = ctx.Part<devlink::NewSender>().InitPortNewP();
  if (!ok) ctx.Part<PageFileState>().FileStepDone = 1;
  state = AnyPortError(ctx) ? 180 : 3;
}

void Machine::StartKind() {
  ex.KindRetry = 0;
  ex.KindFirstReq = 1;
  ex.BlockFallback = 0;
  if (!NextSelArcKind(ctx)) {
    Done();
    return;
  }
  const int k = Kind();
  PrepReadPointer(ctx, k);
  // In block mode an alarm set with poll state 0 keeps the start that PrepReadPointer chose if the
  // page file holds a valid page after the newest one of its main set; otherwise FirstReadPage
  // sets the start.
  if ((k == kDailyAlarmKind || k == kHourlyAlarmKind) && lp.QuizState[size_t(k)] == 0 && ex.BlockReadOn == 1) {
    if (!NextPageInFile(ctx, k == kDailyAlarmKind ? kDailyKind : kHourlyKind)) FirstReadPage(ctx, k);
    AskReading(k, 91);
    return;
  }
  AskReading(k, k == kDailyKind && ex.BlockReadOn == 0 ? 31 : 91);
}

void Machine::FirstDaily() {
  const int k = Kind();
  if (Answer()) {
    StorePageOrNoInfo(ctx, k);
    // A short answer for a never-read set leads to another start: the first retry uses
    // FirstReadPage, the second and third NextReadPage. The fourth short answer closes the set
    // with poll state 1; reaching the device's page closes it with 2.
    if (Short() && NeverRead(k)) {
      ++ex.KindRetry;
      if (ex.KindRetry > 3) return Close(1);
      TakeLastRecord(ctx, k);
      if (ReadReachedDevice(ctx, k)) return Close(2);
      if (ex.KindRetry == 1)
        FirstReadPage(ctx, k);
      else
        NextReadPage(ctx, k);
      return AskReading(k, 31);
    }
    if (Short()) ++ex.KindRetry;
    DecodeArcPage(ctx, ps.ArcRowNewC, nl.RxBlock);
    state = 60;
    return;
  }
  if (PageTimedOut(ctx)) state = 180;
}

// Handles one of the four record slots of a daily page per step, so state 61 repeats until
// DayRecIdx is 4. A slot with an alarm is requested, and state 62 moves the index on. A valid slot
// with a time but no alarm gets a no-information page without a request.
void Machine::DayAlarms() {
  const int i = ex.DayRecIdx;
  if (i > 3) {
    state = 63;
    return;
  }
  SetDayAlarmPage(ctx, i);
  if (lp.SlotAlarm[size_t(i)]) {
    AskReading(kDailyAlarmKind, 62);
    return;
  }
  if (lp.SlotValid[size_t(i)] && lp.SlotTime[size_t(i)] != 0)
    StoreKindPage(ctx, kDailyAlarmKind, MakeNoInfoPage(lp.reading[kDailyAlarmKind].NumStrF));
  ++ex.DayRecIdx;
}

void Machine::NextDaily() {
  if (Answer()) {
    StorePageOrNoInfo(ctx, kDailyKind);
    if (Short()) {
      // KindRetry is reset in StartKind, not between daily pages, so short answers add up over the
      // set. With three already counted in FirstDaily, the first one here makes 4 and closes the
      // set.
      if (++ex.KindRetry > 3) return Close(2);
      NextReadPage(ctx, kDailyKind);
      return AskReading(kDailyKind, 64);
    }
    DecodeArcPage(ctx, FindArcRow(kDailyKind), nl.RxBlock);
    state = 60;
    return;
  }
  if (PageTimedOut(ctx)) state = 180;
}

void Machine::NextPage() {
  const int k = Kind();
  if (ReadReachedDevice(ctx, k)) return Close(2);
  if (ex.BlockReadOn == 1 && ex.BlockFallback == 0) {
    // PlanBlockRead has moved the reading pointer on even when it returns false, so the single
    // page is requested without NextReadPage; calling that as well would advance twice.
    if (PlanBlockRead(ctx, k)) {
      state = 120;
      return;
    }
    return AskReading(k, 91);
  }
  NextReadPage(ctx, k);
  AskReading(k, 91);
}

void Machine::PageOfKind() {
  const int k = Kind();
  if (Answer()) {
    StorePageOrNoInfo(ctx, k);
    if (!Short()) {
      DecodeArcPage(ctx, ps.ArcRowNewC, nl.RxBlock);
      state = 90;
      return;
    }
    // In an alarm set or a set read before, a short answer is a gap: its no-information page is
    // stored and reading goes on until the device's page is reached. Other sets get one restart
    // from FirstReadPage, tracked by KindFirstReq, and the next short answer closes them with poll
    // state 1.
    if (k == kDailyAlarmKind || k == kHourlyAlarmKind || !NeverRead(k)) {
      if (ReadReachedDevice(ctx, k)) return Close(2);
      NextReadPage(ctx, k);
      return AskReading(k, 91);
    }
    if (ex.KindFirstReq == 1) {
      FirstReadPage(ctx, k);
      ex.KindFirstReq = 0;
      return AskReading(k, 91);
    }
    return Close(1);
  }
  if (PageTimedOut(ctx)) state = 180;
}

void Machine::Step() {
  auto& pf = ctx.Part<PageFileState>();
  if (pf.FileStepDone == 1) {
    ex.ExchResult = kExchStopped;
    if (state > 9) FinishKind(ctx, true, true, 1);
    return;
  }
  // The modem keep-alive pause; not again from inside its own dialogue.
  if (ex.ModemPauseOn == 1 && ex.ModemSecLeft < 5 && ex.ModemCmdFailed == 0 && state != 210 && state != 211) {
    // With 4 seconds left in state 90, for example, 90 is saved and the switch below runs 210 in
    // this same step. State 211 returns to 90 once more than 20 seconds are left, far enough above
    // the limit of 5 that the pause does not restart at once.
    ex.PageStepSaved = state;
    state = 210;
  }
  switch (state) {
    case 0:
      nl.CurPageNo = 0;
      if (ex.BlockReadWanted == 1) {
        ex.BlockReadOn = 1;
        if (ctx.Part<devlink::NewSender>().InitPortNewP())
          state = 3;
        else
          pf.FileStepDone = 1;
      } else if (Modem()) {
        state = 1;
      } else {
        InitPort();
      }
      break;
    case 1:
      if (DirectAccess()) {
        state = ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeRaw, DirectAccessFrame()) ? 2 : 3;
      } else {
        state = 3;
      }
      break;
    case 2:
      if (Answer() || nl.RetryNewP >= 2) state = 3;
      break;
    case 3:
      Ask(nl.CurPageNo, 4);
      break;
    case 4:
      if (Answer() && Short()) {
        state = 180;
      } else if (Answer()) {
        if (DirectAccess()) StartSilenceWatch(ctx);
        IdentifyPage0(ctx, nl.RxBlock, true);
        state = 5;
      } else if (PageTimedOut(ctx)) {
        state = 180;
      }
      break;
    case 5:
      if (!DeviceFitsEdition(ctx)) {
        state = 200;
      } else if (!OpenDevPageFile(ctx)) {
        End(kExchError, PageFileFailed(ctx));
      } else {
        // RxBlock still holds page 0 from state 4, so it has to be written before state 6 asks for
        // page 1.
        WriteCurPage(ctx, nl.RxBlock);
        state = 6;
      }
      break;
    case 6:
      if (++nl.CurPageNo > 4) {
        ClosePageFile(ctx);
        state = 8;
      } else {
        Ask(nl.CurPageNo, 7);
      }
      break;
    case 7:
      if (Answer()) {
        if (!Short()) WriteCurPage(ctx, nl.RxBlock);
        state = 6;
      } else if (PageTimedOut(ctx)) {
        state = 180;
      }
      break;
    case 8:
      OpenStoredPages(ctx);
      state = 9;
      break;
    case 9:
      DecodeStoredIdent(ctx);
      state = 10;
      break;
    case 10:
      DecodeStoredCurPars(ctx);
      state = DeviceFitsEdition(ctx) ? 11 : 200;
      break;
    case 11:
      DecodeStoredParams(ctx);
      state = 12;
      break;
    case 12:
      ex.ParsReadNewC = 1;
      DecodeStoredEic(ctx);
      if (auto& show = ctx.Part<PageHooks>().ShowModeCaption) show(0);
      PrepLastQuizFile(ctx);
      state = 30;
      break;
    case 30:
      StartKind();
      break;
    case 31:
      FirstDaily();
      break;
    case 32:
      // The step past the finished set comes first, or the search would find the same set again.
      // State 30 repeats the search from the set found here.
      ps.ArcKindNewC = quint8(ps.ArcKindNewC + 1);
      if (NextSelArcKind(ctx)) {
        state = 30;
      } else {
        nl.ExchProgPos = ex.ExchProgMax;
        Done();
      }
      break;
    case 60:
      ex.DayRecIdx = 0;
      state = 61;
      break;
    case 61:
      DayAlarms();
      break;
    case 62:
      if (Answer()) {
        StorePageOrNoInfo(ctx, kDailyAlarmKind);
        ++ex.DayRecIdx;
        state = 61;
      } else if (PageTimedOut(ctx)) {
        state = 180;
      }
      break;
    case 63:
      CarryDailyToAlarm(ctx);
      if (ReadReachedDevice(ctx, kDailyKind)) {
        Close(2);
      } else {
        NextReadPage(ctx, kDailyKind);
        AskReading(kDailyKind, 64);
      }
      break;
    case 64:
      NextDaily();
      break;
    case 90:
      NextPage();
      break;
    case 91:
      PageOfKind();
      break;
    case 120: {
      const int a = FindArcRow(Kind());
      const quint16 first = ArcAreaCell(a + 1, kAreaFirstPage);
      const quint16 last = quint16(first + ArcAreaCell(a + 1, kAreaPages) - 1);
      RequestBlock(ctx, lp.reading[size_t(Kind())].NumStrF, ctx.Part<BlockState>().BlockPages, first, last);
      state = 121;
      break;
    }
    case 121: {
      const BlockState& b = ctx.Part<BlockState>();
      if (b.BlockDone == 1) {
        // A short block switches this set to one-page requests until StartKind clears
        // BlockFallback for the next one.
        if (b.BlockShort) ex.BlockFallback = 1;
        state = 90;
      }
      break;
    }
    case 180:
      End(kExchError, devlink::WithLinkPlace(ctx, QString::fromUtf8("Ошибка обмена!!!")));
      break;
    case 200:
      End(kExchNotSupported, NotSupportedText(ctx));
      break;
    case 210:
      ex.LinkStepNo = 0;
      ctx.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
      state = 211;
      break;
    case 211:
      if (ex.ModemCmdFailed == 1)
        state = 180;
      else if (ex.ModemSecLeft > 20)
        state = ex.PageStepSaved;
      break;
    default:
      break;
  }
}

}  // namespace

void PrepareSelRead(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  ex.ModemCmdFailed = 0;
  ctx.Part<PagedState>().ArcKindNewC = 1;
  ex.SelFlagsNC = BuildSelFlags(ctx);
  CloseNewCFiles(ctx);
  ctx.Part<PageFileState>().FileStepDone = 0;
}

// Leaves ArcKindNewC and SelFlagsNC alone, so PrepareSelRead has to run before the first step.
void BeginSelRead(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  ex.PageStepNo = 0;
  ctx.Part<PageFileState>().FileStepDone = 0;
  ctx.Part<devlink::NewLink>().ExchProgPos = 0;
  ex.ExchResult = kExchRunning;
  ex.ExchErrorText.clear();
  ex.StepCount = 0;
  ex.ExchProgMax = TotalSelPages(ctx, 0);
  // Block reading is offered anew by each exchange (state 0 or the direct-access answer).
  ex.BlockReadOn = 0;
  ClearFlashBuffers(ctx);
}

void StepExchNewC(shell::AppContext& ctx) { Machine{ctx}.Step(); }

void RunExchNewC(shell::AppContext& ctx) {
  const auto& ex = ctx.Part<ExchState>();
  RunStepLoop(ctx, [&ctx] { StepExchNewC(ctx); }, [&ex] { return ex.ExchResult != kExchRunning; });
  ReReadDeviceLists(ctx);
  shell::Call(ctx.Part<ExchWindowHooks>().CloseWrRdEEp);
}

void ReReadDeviceLists(shell::AppContext& ctx) {
  ctx.ui().OpenWindow(QStringLiteral("TfCFil_NC"), 2);
  if (auto& reread = ctx.Part<ExchWindowHooks>().ReReadDeviceLists) reread();
}

void CloseNewCFiles(shell::AppContext& ctx) {
  CloseLastQuiz(ctx);
  ClosePageFile(ctx);
}

// The recompute flag matters for the daily pair alone; other sets take their newest record on
// every call. With kNoArcKind (0xFF) in hand the range test fails, and at most the files are
// closed.
void FinishKind(shell::AppContext& ctx, bool closeFiles, bool recompute, quint8 state) {
  const int k = ctx.Part<PagedState>().ArcKindNewC;
  // Only a set with an area has pointers and a poll state.
  if (k < kSelCodes && FindArcRow(k) >= 0) {
    if (k == kDailyKind && ctx.Part<ExchState>().BlockReadOn == 0) {
      if (recompute) TakeNewestRecord(ctx, kDailyKind);
      CarryDailyToAlarm(ctx);
      CommitKindState(ctx, kDailyKind, state);
      CommitKindState(ctx, kDailyAlarmKind, state);
    } else {
      TakeNewestRecord(ctx, k);
      CommitKindState(ctx, k, state);
    }
  }
  if (closeFiles) CloseNewCFiles(ctx);
}

void StorePageOrNoInfo(shell::AppContext& ctx, int kind) {
  const auto& nl = ctx.Part<devlink::NewLink>();
  if (nl.ShortAnsNewP == 1)
    StoreKindPage(ctx, kind, MakeNoInfoPage(ctx.Part<LastPollState>().reading[size_t(kind)].NumStrF));
  else
    StoreKindPage(ctx, kind, nl.RxBlock);
}

// A count under 3 is refused and left unchanged. A larger one is cut to kBlockMaxPages, so the
// pages beyond that need a later plan.
bool ClampBlockPages(quint16& pages) {
  if (pages < 3) return false;
  pages = qMin<quint16>(pages, kBlockMaxPages);
  return true;
}

bool PlanBlockRead(shell::AppContext& ctx, int kind) {
  auto& lp = ctx.Part<LastPollState>();
  const int a = FindArcRow(kind);
  if (a < 0) return false;
  const int pages = ArcAreaCell(a + 1, kAreaPages);
  QuizPtr& r = lp.reading[size_t(kind)];
  r.time = 0;
  r.NumBl = 0;
  // The area is a ring: with 10 pages, page 9 is followed by page 0.
  r.NumStrZ = r.NumStrZ + 1 >= pages ? 0 : quint16(r.NumStrZ + 1);
  RecomputePage(kind, r.NumStrF, r.NumStrZ);
  const int newest = lp.device[size_t(kind)].NumStrZ;
  // A block does not cross the end of the ring. With 10 pages, reading at 7 and newest at 2, the
  // count is 3 (7, 8, 9); reading at 3 and newest at 6 gives 4 (3 to 6).
  quint16 count = quint16(r.NumStrZ > newest ? pages - r.NumStrZ : newest - r.NumStrZ + 1);
  const bool block = ClampBlockPages(count);
  ctx.Part<BlockState>().BlockPages = count;
  return block;
}

bool NextPageInFile(shell::AppContext& ctx, int kind) {
  const int a = FindArcRow(kind);
  if (a < 0) return false;
  const int pages = ArcAreaCell(a + 1, kAreaPages);
  // Past the last page the ring starts again: with 10 pages and the newest at 9, next is 10 and
  // page 0 is checked.
  const int next = ctx.Part<LastPollState>().device[size_t(kind)].NumStrZ + 1;
  return SeekPage(ctx, ArcAreaCell(a + 1, kAreaFirstPage) + (next >= pages ? 0 : next)) && ReadPageChecked(ctx);
}

}  // namespace archives
