/*
 * Runs the modem diagnostics window with its two grids, one for flags and one for telemetry. The
 * buttons open the engine in a mode or another window, and the received bytes are later turned
 * into grid values by DecodeFlags and DecodeTelemetry, which read RxDataQZM. The number of flag
 * rows and their labels depend on the device's model and firmware, held in QzmState. After
 * telemetry a separate permission query may follow, run by two timers that send it and then poll
 * for the answer.
 */
#include "diag_flags_form.h"

#include "contr_mod_form.h"
#include "diag_layout.h"
#include "link/serial_facade.h"
#include "params/value_lists.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "task_form.h"
#include "uvor_caps.h"
#include "uvor_window_kit.h"
#include "wr_sim_form.h"

namespace devices {
namespace {

using R = DiagFlagsRecord;

constexpr int kInitMs = 50;
constexpr int kPermQueryMs = 100;
constexpr int kPermWatchMs = 50;
constexpr int kHeight = 600;
// The row counts include the heading row, so the extended grid holds 22 flags and the basic one
// 18.
constexpr int kExtRows = 23;
constexpr int kBasicRows = 19;
constexpr int kStartRows = 22;
constexpr int kTelemRows = 18;
// This telemetry row is not decoded from the reply; the permission query fills it.
constexpr int kPermRow = 16;
constexpr int kSim2Row = 17;
constexpr int kLastTelemRow = 13;
// In bytes of reply data; a reply no longer than this fills only the first ten rows.
constexpr int kShortTelemetry = 30;

enum Row : int {
  kRowName = 0, kRowRestart = 3, kRowForbidden = 4, kRowAllowed = 5, kRowTelemetry = 6, kRowDirectOnly = 7,
  kRowMonitor = 8, kRowPhone = 9, kRowFlags = 10, kRowTelemTitle = 11, kRowCaption = 14, kRowValue = 2,
};

// Column 0 of rows 1.. from the labels, their texts made once per table and language; with
// clearRest, the rows past the labels emptied.
void SetLabels(shell::GridModel& grid, const shell::Lang3Table& labels, int lang, bool clearRest = false) {
  const QStringList& texts = params::ListTexts(labels, lang);
  for (int r = 1; r < grid.RowCount(); ++r) {
    // Row 0 is the heading, so row r takes text r - 1. Without clearRest a row past the labels
    // keeps its old text.
    if (r <= texts.size()) grid.SetCell(0, r, texts[r - 1]);
    else if (clearRest) grid.SetCell(0, r, QString());
  }
}

}  // namespace

DiagFlagsRecord::DiagFlagsRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fDiagFlags"), QStringLiteral("TB_Flags"), QStringLiteral("TB_TM"),
                     QStringLiteral("TB_Task"), QStringLiteral("TB_setTM"), QStringLiteral("tbResetModem"),
                     QStringLiteral("TB_NumSIM"), QStringLiteral("ToolButton10"), QStringLiteral("TB_Exit"),
                     QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                     QStringLiteral("stNumPhone")},
                    {kFlagGrid, kTelemGrid}, parent) {
  Flags().SetColCount(2);
  Flags().SetColWidth(0, 300);
  Flags().SetColWidth(1, 98);
  Telem().SetColCount(2);
  Telem().SetRowCount(kTelemRows);
  Telem().SetColWidth(0, 300);
  Telem().SetColWidth(1, 125);
  SetText(stNumPhone, kNoValue);
  // Literals: a window made costs no text for its captions.
  const std::pair<Id, QString> buttons[] = {
      {TB_Flags, QStringLiteral(u"ОПРОС Ф.")},      {TB_TM, QStringLiteral(u"ОПРОС Т.")},
      {TB_Task, QStringLiteral(u"ЗАДАНИЯ")},        {TB_setTM, QStringLiteral(u"ТМ->СЕРВЕР")},
      {tbResetModem, QStringLiteral(u"ПЕРЕЗАПУСК")}, {TB_NumSIM, QStringLiteral(u"SIM")},
      {ToolButton10, QStringLiteral(u"МОНИТОР")},   {TB_Exit, QStringLiteral(u"ВЫХОД")}};
  for (const auto& [id, caption] : buttons) SetCaption(id, caption);
}

DiagFlagsForm::DiagFlagsForm(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tStartTask.onTimeout = [this] {
    // Stopped before the task window opens, so the timer cannot fire again while that window is
    // up.
    tStartTask.Stop();
    ShowTaskEEx(ctx_);
  };
  tKontrPassWr.onTimeout = [this] { KontrPassWrTimer(); };
  tContrRS_PassWrPP.onTimeout = [this] { ContrPassWrTimer(); };
}

void DiagFlagsForm::Open() {
  // Removes the number left from an earlier opening until ShowPhone brings a new one.
  rec_.SetText(R::stNumPhone, kNoValue);
  tInit.Start(kInitMs);
}

void DiagFlagsForm::InitTimer() {
  tInit.Stop();
  auto& s = ctx_.Part<QzmState>();
  s.PhoneNoQZM = 0;
  // Marks the window as open for the code sharing QzmState; Close takes the mark back.
  s.FlagsOpenQZM = 1;
  rec_.Flags().SetRowCount(kStartRows);
  rec_.SetValue(R::fDiagFlags, kHeight);
  InitDiagGrids();
  const int lang = ctx_.shell.LangUI;
  const std::pair<int, int> hints[] = {{R::TB_Flags, 0},     {R::TB_TM, 1},     {R::TB_Task, 2},
                                       {R::TB_setTM, 3},     {R::tbResetModem, 4}, {R::TB_NumSIM, 5},
                                       {R::ToolButton10, 6}, {R::TB_Exit, 8}};
  for (const auto& [id, row] : hints) rec_.SetHint(id, HintTabDiagFlags.Text(row, lang));
  rec_.SetCaption(R::fDiagFlags, CapTabDiagFlags.Text(kRowCaption, lang));
  rec_.SetCaption(R::Label1, CapTabDiagFlags.Text(kRowFlags, lang));
  rec_.SetCaption(R::Label2, CapTabDiagFlags.Text(kRowTelemTitle, lang));
  rec_.SetCaption(R::Label3, CapTabDiagFlags.Text(kRowPhone, lang));
}

// Writes the headings and labels of both grids. It can run before a device has answered, so the
// flag layout rests on whatever model and firmware QzmState holds at that moment.
void DiagFlagsForm::InitDiagGrids() {
  const int lang = ctx_.shell.LangUI;
  for (shell::GridModel* g : {&rec_.Flags(), &rec_.Telem()}) {
    g->SetCell(0, 0, CapTabDiagFlags.Text(kRowName, lang));
    g->SetCell(1, 0, CapTabDiagFlags.Text(kRowValue, lang));
  }
  SetLabels(rec_.Telem(), TelemLabels, lang);
  const bool extended = ExtFlagLayout();
  rec_.Flags().SetRowCount(kExtRows);
  if (extended) SetLabels(rec_.Flags(), ExtFlagLabels, lang);
  // Edition 3 gets the basic labels even when the device has the extended layout. This must follow
  // the extended labels, as it cuts the grid to 19 rows and overwrites them.
  if (!extended || ctx_.shell.ProgEdition == 3) SetFlagLabels(false);
}

void DiagFlagsForm::SetFlagLabels(bool extended) {
  shell::GridModel& g = rec_.Flags();
  g.SetRowCount(extended ? kExtRows : kBasicRows);
  // Clearing the rest matters when the tables differ in length, as labels of the former layout
  // would otherwise stay in the lower rows.
  SetLabels(g, extended ? ExtFlagLabels : BasicFlagLabels, ctx_.shell.LangUI, true);
}

// Chooses the layout by TmRow17On alone, unlike InitDiagGrids, which goes by model and firmware.
void DiagFlagsForm::InitFlagRows() {
  const bool extended = ctx_.Part<QzmState>().TmRow17On == 1;
  if (extended) rec_.SetValue(R::fDiagFlags, kHeight);
  SetFlagLabels(extended);
}

// RelKindFlag settles it before the model is looked at. Otherwise each listed model has its first
// extended firmware: model 3 with 21 is basic, with 22 extended. An unlisted model counts as
// extended.
bool DiagFlagsForm::ExtFlagLayout() const {
  const auto& s = ctx_.Part<QzmState>();
  if (s.RelKindFlag) return true;
  const quint8 v = s.IdVersionNo;
  switch (s.IdModelNo) {
    case 1:
    case 2: return v >= 40;
    case 3: return v >= 22;
    case 10: return v >= 6;
    default: return true;
  }
}

void DiagFlagsForm::DecodeFlags() {
  // The layout is chosen anew at each decoding, so it follows the model and firmware known by
  // then. The labels are not touched here.
  const auto layout = ExtFlagLayout() ? ExtFlagLayoutRows() : BasicFlagLayoutRows();
  DecodeRows(ctx_.shell, rec_.Flags(), ctx_.Part<QzmState>().RxDataQZM, layout, int(layout.size()), true,
             [](int) { return true; });
}

void DiagFlagsForm::DecodeTelemetry() {
  auto& s = ctx_.Part<QzmState>();
  // A 30-byte reply gives ten rows, one of 31 bytes the whole layout.
  const int rows = s.RxDataQZM.size() > kShortTelemetry ? int(TelemLayoutRows().size()) : 10;
  const bool row17 = s.TmRow17On == 1;
  // Every row written once, kNoValue where nothing is decoded.
  DecodeRows(ctx_.shell, rec_.Telem(), s.RxDataQZM, TelemLayoutRows(), rows, false,
             [row17](int r) { return r <= kLastTelemRow || (r == kSim2Row && row17); }, &kNoValue);
  // The query waits for its own timer instead of being sent from within the decoding.
  if (s.PermQueryOn == 1) tKontrPassWr.Start(kPermQueryMs);
}

void DiagFlagsForm::KontrPassWrTimer() {
  tKontrPassWr.Stop();
  // Zero stands for "no answer yet" in ContrPassWrTimer, so it is set before the command goes out;
  // an old answer would otherwise be shown at the first check.
  ctx_.Part<QzmState>().PermWrQZM = 0;
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdPermission);
  tContrRS_PassWrPP.Start(kPermWatchMs);
}

// The answer is watched until it comes or the query has run out of tries.
void DiagFlagsForm::ContrPassWrTimer() {
  tContrRS_PassWrPP.Stop();
  const auto& s = ctx_.Part<QzmState>();
  if (s.PermWrQZM == 0) {
    // Once the exchange has failed the watch is not restarted, and the permission row keeps the
    // text it had.
    if (!s.ReplyFailQZM) tContrRS_PassWrPP.Start(kPermWatchMs);
    return;
  }
  const int lang = ctx_.shell.LangUI;
  // The answer 1 means forbidden and 2 allowed; another value leaves the row alone.
  if (s.PermWrQZM == 1) rec_.Telem().SetCell(1, kPermRow, CapTabDiagFlags.Text(kRowForbidden, lang));
  if (s.PermWrQZM == 2) rec_.Telem().SetCell(1, kPermRow, CapTabDiagFlags.Text(kRowAllowed, lang));
}

void DiagFlagsForm::ShowPhone(const QString& number) { rec_.SetText(R::stNumPhone, number); }

// The common path of the flag, telemetry, server and restart buttons: the port is dealt with
// first, because the engine opened next does its own exchange.
void DiagFlagsForm::StartMode(int mode) {
  ClosePortIfModem(ctx_);
  ShowSetQZM(ctx_, mode);
}

void DiagFlagsForm::FlagsClick() {
  TakeHoldSec(ctx_);
  StartMode(kModeFlags);
}

void DiagFlagsForm::TelemetryClick() {
  TakeHoldSec(ctx_);
  StartMode(kModeTelemetry);
}

void DiagFlagsForm::TaskClick() {
  // Tasks do not go through StartMode: here ClosePortCor is called without the modem condition.
  devlink::ClosePortCor(ctx_);
  ShowSetQZM(ctx_, kModeTaskArc);
}

void DiagFlagsForm::SetTelemetryClick() {
  // Runs before the question, so it takes effect even when the user then declines.
  TakeHoldSec(ctx_);
  if (ConfirmCmd(ctx_, CapTabDiagFlags.Text(kRowTelemetry, ctx_.shell.LangUI))) StartMode(kModeTelemetrySrv);
}

void DiagFlagsForm::ResetModemClick() {
  // The port is touched only after a yes, so declining leaves the connection as it was.
  if (ConfirmCmd(ctx_, CapTabDiagFlags.Text(kRowRestart, ctx_.shell.LangUI))) StartMode(kModeRestart);
}

void DiagFlagsForm::NumSimClick() {
  ClosePortIfModem(ctx_);
  ShowWrSIM_Ph(ctx_);
}

void DiagFlagsForm::MonitorClick() {
  const int lang = ctx_.shell.LangUI;
  // The monitor works only over a direct connection, so with the modem box ticked the user gets
  // the message and is never asked to confirm.
  if (ModemBoxTicked(ctx_)) {
    ctx_.ui().Message(CapTabDiagFlags.Text(kRowDirectOnly, lang), shell::UiPort::Icon::Error);
    return;
  }
  if (ConfirmCmd(ctx_, CapTabDiagFlags.Text(kRowMonitor, lang))) ShowContrMod(ctx_);
}

void DiagFlagsForm::Close() {
  // All four are stopped, whichever is running, so no tick opens a window or sends a query after
  // the close.
  for (devlink::LinkTimer* t : {&tInit, &tStartTask, &tKontrPassWr, &tContrRS_PassWrPP}) t->Stop();
  auto& s = ctx_.Part<QzmState>();
  s.FlagsOpenQZM = 0;
  // Waiting is ended only when no exchange is open, so closing this window does not cut off one
  // still in progress.
  if (!s.ExchOpenQZM()) ctx_.Part<QzmLink>().StopWaiting();
}

void ShowDiagFlags(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfDiagFlags"), 0); }

}  // namespace devices
