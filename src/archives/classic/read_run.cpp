/*
 * Runs the reading window from its buttons to its closing. A run marks the wanted kinds in
 * RdKindPending; NextRdKind picks the lowest one that can be asked for and starts it after a
 * pause, and SendRdKindReq sends its first request. RdAllRun keeps the run alive: the stop paths
 * clear it, and a step still waiting then does nothing. With no kind left, the run fills the
 * gauge, performs the follow-up and closes the window through a deferred call.
 */
#include "read_run.h"

#include "archives/common/arc_grids.h"
#include "arc_starters.h"
#include "archive_state.h"
#include "archives/common/archives_hooks.h"
#include "link/classic_link.h"
#include "link/follow_ups.h"
#include "link/request.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

// Kinds count from 1 while RdKindPending is indexed from 0, hence kind - 1 throughout.
constexpr int kRdKinds = 27;
constexpr int kStepMs = 200;  // Timer1 and Timer2 of the window
constexpr int kStopMs = 500;  // Timer_Stop

struct KindTitle {
  quint8 kind;
  const char16_t* title;
};
constexpr KindTitle kTitles[] = {
    {1, u"ЧТЕНИЕ ПАРАМЕТРОВ"}, {3, u"ЧАСОВОЙ АРХИВ"},   {4, u"СУТОЧНЫЙ АРХИВ"},    {5, u"МЕСЯЧНЫЙ АРХИВ"},
    {6, u"АВАРИЙНЫЙ АРХИВ"},   {7, u"АРХИВ ВМЕШАТЕЛЬСТВ"}, {8, u"СОСТОЯНИЕ АВАРИИ"}, {9, u"ОПЕРАТИВНЫЙ АРХИВ"},
    {10, u"СЛУЖЕБНЫЙ АРХИВ"},  {11, u"ТЕКУЩИЙ ЧАС"},     {12, u"ЧТЕНИЕ ВЕРСИИ ПО"},  {14, u"ЧТЕНИЕ ЧАСОВ"},
    {15, u"ДАВЛЕНИЕ"},         {16, u"НАПРЯЖЕНИЕ"},      {24, u"ЧИТАТЬ ВСЕ"},        {26, u"ВЫБОРОЧНОЕ ЧТЕНИЕ"},
};

// The read-all boxes of TInReadCor and the kinds they add.
struct BoxKind {
  const char* box;
  quint8 kind;
};
// Boxes may add kinds that have no request of their own, such as 8 and 11; NextRdKind drops these.
constexpr BoxKind kReadAllBoxes[] = {
    {"CheckBox1", 3},  {"CheckBox2", 4},   {"CheckBox3", 5},   {"CheckBox4", 6},  {"CheckBox5", 7},
    {"CheckBox14", 8}, {"CheckBox6", 9},   {"CheckBox12", 10}, {"CheckBox13", 11}, {"CheckBox7", 1},
    {"CheckBox8", 12}, {"CheckBox9", 14},  {"CheckBox10", 16}, {"CheckBox11", 15},
};

// Kinds whose first request SendRdKindReq knows.
bool KindSendsRequest(int kind) {
  // Must list the same kinds as the switch in SendRdKindReq. A kind accepted here but absent there
  // would be started and send nothing, and the run would wait for it.
  switch (kind) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 9: case 10: case 12: case 14: case 15: case 16:
      return true;
    default:
      return false;
  }
}

void SetIdle(ArchiveState& A, bool idle) { A.rdWr.running = !idle; }

// The run has nothing left: the gauge to its end, the follow-up, close 200 ms later.
void FinishRun(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  A.rdWr.Gauge1Progress = A.rdWr.Gauge1Max;
  // Cleared first, so that a kind step still waiting for its delay returns without sending.
  L.RdAllRun = false;
  devlink::RunRdNext(ctx);
  StartRdWrTimer2(ctx);
}

}  // namespace

void CloseRdWr(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  // Several deferred closes can be pending at once, for example after Escape and after the end of
  // a run. Only the first to find the window open does the closing work.
  if (!A.rdWr.open) return;
  A.rdWr.open = false;
  RdWrClose(ctx);
}

QString RdKindTitle(quint8 kind) {
  for (const KindTitle& t : kTitles)
    if (t.kind == kind) return QString::fromUtf16(t.title);
  // A null string marks a kind without a title; SetRdWrCaption tests for it.
  return {};
}

void SetRdWrCaption(shell::AppContext& ctx, quint8 kind) {
  const QString title = RdKindTitle(kind);
  // Without a title the previous caption stays, so an untitled kind doesn't blank the window.
  if (title.isNull()) return;
  ctx.Part<ArchiveState>().rdWr.Label2 = title;
  // The parameter reading starts again from number 0 whenever its caption is set.
  if (kind == 1) ctx.Part<devlink::ClassicLink>().ParamNum = 0;
}

void OpenRdWrCor(shell::AppContext& ctx, quint8 kind) {
  auto& A = ctx.Part<ArchiveState>();
  if (kind != kSelRdKind) ctx.Part<devlink::ClassicLink>().SelRdRun = false;  // selective reading set it
  A.SelBlocksDone = 0;
  A.rdWr.Gauge1Progress = 0;
  SetIdle(A, true);
  A.RdKind = kind;
  SetRdWrCaption(ctx, kind);
  A.rdWr.open = true;
  // Opened last: the window is modal, so its state must be complete before it appears.
  ctx.ui().OpenWindow(QStringLiteral("TRdWrCor"), kind);
}

void ClearRdKindFlags(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.RdKindPending.fill(0);
  L.ArcPresentCor.fill(0);
}

void ResetRdKinds(shell::AppContext& ctx) {
  ClearRdKindFlags(ctx);
  // The column layout depends on the corrector's generation flag and is set again together with
  // the flags.
  SetArcGridCols(ctx.Part<params::CorrectRecord>(), ctx.Part<params::ModelProfile>().NewCorFlag == 1);
}

// Kinds 24 and 26 add to whatever is already pending, so a caller that wants a fresh plan must
// clear the flags first. A single kind clears them itself.
void PlanRdKinds(shell::AppContext& ctx, quint8 kind) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.ReqKind = kind;
  if (kind == 24) {
    const auto& settings = ctx.Part<shell::SettingsRecord>();
    // The boxes are read from the settings record, not from an open window.
    for (const BoxKind& b : kReadAllBoxes)
      if (settings.Checked(b.box)) L.RdKindPending[b.kind - 1] = 1;
  } else if (kind == 26) {
    for (int k : {1, 3, 4, 5, 6, 7}) L.RdKindPending[k - 1] = 1;
  } else {
    ClearRdKindFlags(ctx);
    if (kind >= 1 && kind <= kRdKinds) L.RdKindPending[kind - 1] = 1;
    // Each single-kind plan also reads the parameters, and they come first because the scan starts
    // at 1. Kind 3 thus reads 1, then 3. A kind outside 1 to 27 leaves just the parameters.
    L.RdKindPending[0] = 1;
  }
  // Shows the title of the whole run; each kind puts its own in place when it starts.
  SetRdWrCaption(ctx, L.ReqKind);
}

// Returns true when nothing is left to ask for, and false once a kind is scheduled. The scheduled
// kind keeps its flag here, so another call before that flag is cleared picks the same kind again.
bool NextRdKind(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  // Called before the scan, so that any change it makes to the flags counts in this pass.
  if (L.SelRdRun) shell::Call(ctx.Part<Hooks>().StepSelRead);
  for (int k = 1; k <= kRdKinds; ++k) {
    if (!L.RdKindPending[k - 1]) continue;
    if (!KindSendsRequest(k)) {  // nothing to ask: never read, never waited for
      L.RdKindPending[k - 1] = 0;
      continue;
    }
    L.ReqKind = quint8(k);
    // The step runs later and reads ReqKind then, so ReqKind must not change during the delay.
    ctx.Defer([&ctx] { StartRdKindStep(ctx); }, kStepMs);
    return false;
  }
  return true;
}

void StartRdKindStep(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  if (!L.RdAllRun) return;  // stopped or closed while the kind waited for its start
  SetIdle(A, false);
  // A selective reading with blocks already done keeps its gauge running across kinds.
  if (A.SelBlocksDone == 0) A.rdWr.Gauge1Progress = 0;
  SetRdWrCaption(ctx, L.ReqKind);
  SendRdKindReq(ctx);
}

void SendRdKindReq(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  const auto& hooks = ctx.Part<Hooks>();
  // In a selective reading the hourly and daily archives go through the hooks, which fetch chosen
  // blocks; the remaining kinds are read in the same way in either mode.
  const auto selective = [&](const std::function<void()>& sel, void (*plain)(shell::AppContext&)) {
    if (L.SelRdRun)
      shell::Call(sel);
    else
      plain(ctx);
  };
  switch (L.ReqKind) {
    case 1:
      // Parameters have their own gauge length. The archive starters set theirs from the block
      // count, and the short reads below leave the value as it was.
      ctx.Part<ArchiveState>().rdWr.Gauge1Max = 3;
      params::RequestParam(ctx);
      break;
    case 3: selective(hooks.SelRdHourBlock, StartRdArcHour); break;
    case 4: selective(hooks.SelRdDayBlock, StartRdArcDay); break;
    case 5: StartRdArcMonth(ctx); break;
    case 6: StartRdArcAlarm(ctx); break;
    case 7: StartRdArcInterv(ctx); break;
    case 9: StartRdArcOper(ctx); break;
    case 10: StartRdArcServ(ctx); break;
    // These four are single reads with command 0x00: the argument selects the data, the next
    // number changes with it, and no further blocks are requested.
    case 12: devlink::SendRdReq(ctx, 0x00, 0, 48, ctx.shell.RepeatRS, 0); break;
    case 14: devlink::SendRdReq(ctx, 0x00, 1, 32, ctx.shell.RepeatRS, 0); break;
    case 15: devlink::SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0); break;
    case 16: devlink::SendRdReq(ctx, 0x00, 4, 32, ctx.shell.RepeatRS, 0); break;
    default: break;
  }
}

void RunReading(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  // Must be set before a kind is scheduled, because StartRdKindStep gives up when it is false.
  L.RdAllRun = true;
  PlanRdKinds(ctx, A.RdKind);
  SetIdle(A, false);
  A.rdWr.Gauge1Progress = 0;
  // This happens, for example, when the read-all plan holds only kinds 8 and 11: both are dropped
  // and the window closes by itself.
  if (NextRdKind(ctx)) FinishRun(ctx);  // a plan without any request ends at once
}

void RdWrYes(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  // A second press during a run is ignored, so the state of the block in hand is not reset.
  if (A.rdWr.running) return;
  L.OneParBusy = 0;
  A.rdWr.Gauge1Progress = 0;
  SetRdWrCaption(ctx, A.RdKind);
  A.arc.ArcEnd = 0;
  // The reading is started through the follow-up mechanism, not by a direct call of RunReading.
  L.RdNext = 5;
  devlink::RunRdNext(ctx);
}

void RdWrStop(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  if (!A.rdWr.running) return;
  auto& L = ctx.Part<devlink::ClassicLink>();
  SetIdle(A, true);
  L.RdAllRun = false;
  // With no blocks left to request, the link has nothing more to ask for. The pending flags stay
  // here, unlike in RdWrEnter and RdWrEscape, and the window remains open.
  L.ReqBlocksRS = 0;
}

void RdWrNo(shell::AppContext& ctx) {
  // The refusing button acts only while idle; a run has to be stopped first.
  if (ctx.Part<ArchiveState>().rdWr.running) return;
  ClearRdKindFlags(ctx);
  ctx.Part<devlink::ClassicLink>().RdAllRun = false;
  CloseRdWr(ctx);
}

// One key with two roles: it starts the reading when idle and stops it when running. The start
// skips the resets made by RdWrYes, and the stop also discards the plan.
void RdWrEnter(shell::AppContext& ctx) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  if (!A.rdWr.running) {
    L.RdNext = 5;
    devlink::RunRdNext(ctx);
    return;
  }
  SetIdle(A, true);
  L.RdAllRun = false;
  L.ReqBlocksRS = 0;
  ClearRdKindFlags(ctx);
}

// Works in either state. The run is halted at once, but the window closes only after 500 ms.
void RdWrEscape(shell::AppContext& ctx) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  ClearRdKindFlags(ctx);
  L.RdAllRun = false;
  L.ReqBlocksRS = 0;
  ctx.Defer([&ctx] { CloseRdWr(ctx); }, kStopMs);
}

void StartRdWrTimer2(shell::AppContext& ctx) {
  // Goes through CloseRdWr, so the call has no effect if the window has been closed in the
  // meantime.
  ctx.Defer([&ctx] { CloseRdWr(ctx); }, kStepMs);
}

void RdWrClose(shell::AppContext& ctx) {
  const auto& poll = ctx.Part<polling::PollFlags>();
  // The follow-on write is started only for a poll that asked for identification and only if the
  // identifying text has at least six characters.
  if (poll.PollIdentReq && ctx.Part<params::CorrectRecord>().Text("StaticText1").size() >= 6)
    shell::Call(ctx.Part<Hooks>().StartWrBD, 5);
}

void ClearParCor(shell::AppContext& ctx) {
  auto& rec = ctx.Part<params::CorrectRecord>();
  // The form reset that calls this has put the access level back first, and with it the
  // locks of these panels.
  rec.ShowAccessNewC(0);
  // Every control the window shows from a reading.
  static constexpr params::Ctl kNotRead[] = {
      params::StaticText1, params::StaticText_JLR, params::StaticText22, params::LabeledEdit1,
      params::LabeledEdit2, params::LabeledEdit3, params::LabeledEdit4, params::ComboBox1,
      params::LabeledEdit30, params::ComboBox_KgV, params::ComboBox_TypeGas, params::LabeledEdit5,
      params::LabeledEdit6, params::LabeledEdit7, params::LabeledEdit8, params::LabeledEdit9,
      params::LabeledEdit10, params::ComboBox9, params::ComboBox13, params::ComboBox_TypeR,
      params::LabeledEdit16, params::LabeledEdit_OutMeter, params::Edit_ImpRot, params::LabeledEdit13,
      params::LabeledEdit17, params::ComboBox3, params::ComboBox4, params::LabeledEdit14,
      params::LabeledEdit18, params::ComboBox6, params::ComboBox_RS2, params::ComboBox7,
      params::ComboBox_Term2, params::StaticText_TypeInt, params::ComboBox_Lang, params::LabeledEdit20,
      params::LabeledEdit21, params::LabeledEdit22, params::LabeledEdit23, params::LabeledEdit26,
      params::LabeledEdit27, params::ComboBox10, params::LabeledEdit11, params::ComboBox5,
      params::LabeledEdit24, params::LabeledEdit25, params::ComboBox8, params::LabeledEdit15,
      params::LabeledEdit29, params::leIdentPLH, params::leEIC, params::LabeledEdit28, params::ComboBox2,
      params::LabeledEdit19, params::StaticText10, params::StaticText11, params::StaticText12,
      params::StaticText13, params::StaticText14, params::StaticText15, params::StaticText16,
      params::StaticText17, params::StaticText23, params::StaticText37, params::LabeledEdit_HvGc,
      params::ComboBox_dHvGs, params::LabeledEdit_EsAl, params::StaticText4, params::StaticText5,
      params::StaticText6, params::StaticText18, params::StaticText19, params::StaticText20,
      params::StaticText8, params::StaticText21, params::StaticText24, params::StaticText31,
      params::StaticText9, params::LabeledEdit_EsH, params::LabeledEdit_EsD, params::LabeledEdit_EsM,
  };
  const QString notRead = QStringLiteral("X");
  // A control left out of the list would keep showing the value of the previous reading after a
  // reset.
  for (const params::Ctl id : kNotRead) rec.SetText(id, notRead);
  rec.SetVisible(params::StaticText_JLR, false);
  rec.SetText(params::Edit_IzmAlarm, QStringLiteral("XXXX"));
  const auto& sh = ctx.shell;
  const QString gap = QStringLiteral("  ");
  // Blanks replace the digits while the separators stay, so the text keeps the width of a date:
  // two, two and four characters. The time fields are built the same way.
  rec.SetText(params::MaskEdit1, gap + sh.DateSep + gap + sh.DateSep + QStringLiteral("    "));
  rec.SetText(params::MaskEdit2, gap + sh.TimeSep + gap);
  rec.SetText(params::MaskEdit3, gap + sh.TimeSep + gap);
  // The spin fields take numbers instead of the "X" mark.
  rec.SetText(params::SpinEdit1, QStringLiteral("0"));
  rec.SetText(params::SpinEdit2, QStringLiteral("1"));
}

}  // namespace archives
