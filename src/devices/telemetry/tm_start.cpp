/*
 * Carries the telemetry editor from opening to closing. OpenTm resets the record, StartTm fills it
 * from the texts of CorrectRecord, from the settings file and from the meter list, and CloseTm
 * saves the settings. While the editor is open two flags stand at 1, one in TmEditorState and one
 * in ExchWindowState, and ShowTmStopSec relies on the first. The remaining functions answer typing
 * and clicks in single fields.
 */
#include "tm_start.h"

#include "archives/paged/exchange_state.h"
#include "code_account.h"
#include "current_loop.h"
#include "meter_list.h"
#include "params/correct_record.h"
#include "params/saved_set_program.h"
#include "quick_discrete.h"
#include "sensor_grids.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "tm_captions.h"
#include "tm_editor_state.h"
#include "tm_record.h"
#include "tm_settings.h"

namespace devices {

namespace {

using R = TmRecord;
constexpr int kCapSerial = 7;  // "Серийный номер прибора "

QString FromCor(shell::AppContext& ctx, const char* name) {
  return ctx.Part<params::CorrectRecord>().Text(QString::fromLatin1(name));
}

// Only hides controls and never shows one again, so it counts on the visibility that Reset gave
// the record in OpenTm.
void HideForEdition(TmRecord& tm, int edition) {
  if (edition == 8 || edition == 9)
    for (R::Id id : {R::leManu, R::leBran, R::lCodW_Ed, R::lPersAcc, R::pParMeter}) tm.SetVisible(id, false);
  if (edition == 6) tm.SetVisible(R::pParMeter, false);
}

void CopyOperativeArchive(shell::AppContext& ctx, TmRecord& tm) {
  tm.SetVisible(R::pCurArc, true);
  tm.SetText(R::cbCurArc, FromCor(ctx, "leSetCurArc"));
  static const char* const kDeltas[] = {"leCurSens1", "leCurSens2", "leCurSens3", "leCurSens4", "leCurSens5", "leCurSens6"};
  // The target is computed as leCurSens1 + k, so the six ids must stay consecutive and in the
  // order of kDeltas: k = 2 fills leCurSens3.
  for (int k = 0; k < 6; ++k) tm.SetText(R::Id(R::leCurSens1 + k), FromCor(ctx, kDeltas[k]));
}

void CopyMeterPanel(shell::AppContext& ctx, TmRecord& tm) {
  tm.SetVisible(R::pMeterW, true);
  tm.SetText(R::cbTypeOutM, FromCor(ctx, "cbTypeM_W"));
  const QString divider = FromCor(ctx, "leDel");
  // Kept apart from the field so that TypeOutChanged can bring the divider back after it has put
  // "0" into seDel.
  ctx.Part<TmEditorState>().DelTextTM = divider;
  tm.SetText(R::seDel, divider);
  const std::pair<R::Id, const char*> fields[] = {{R::leQmaxW, "leQmaxW"}, {R::leQminW, "leQminW"},
                                                  {R::leQtrnW, "leQtrnW"}, {R::leQtrsW, "leQtrsW"},
                                                  {R::leMeterW, "leMeterW"}, {R::leNumMeterW, "leNumMeterW"},
                                                  {R::leKimpW, "leKimpW"}};
  for (const auto& [id, name] : fields) tm.SetText(id, FromCor(ctx, name));
}

void CopyTexts(shell::AppContext& ctx, TmRecord& tm) {
  tm.SetText(R::leManu, FromCor(ctx, "lOrg_TM"));
  tm.SetText(R::leBran, FromCor(ctx, "lAdr_TM"));
  tm.SetText(R::leEIC, FromCor(ctx, "lEIC_TM"));
  // Splits the text just put into leEIC, so that line must come first; SaveTm joins the same three
  // parts again for editions 5 and 6.
  const CodeAccountParts parts = SplitCodeAccountText(tm.Text(R::leEIC));
  tm.SetText(R::lCodW_Ed, parts.code);
  tm.SetText(R::lPersAcc, parts.account);
  tm.SetText(R::lNameMet, parts.meter);
  tm.SetText(R::meContTm, FromCor(ctx, "meContTm_TM"));
  tm.SetText(R::cbWinterSum, FromCor(ctx, "cbWinterSum_TM"));
}

}  // namespace

void OpenTm(shell::AppContext& ctx, TmRecord& tm) {
  tm.Reset();
  tm.SetText(R::leSetPass_Adm, ctx.Part<params::ParamSettings>().DefaultPassText);
}

void StartTm(shell::AppContext& ctx, TmRecord& tm) {
  const int edition = ctx.shell.ProgEdition;
  SetTmCaptions(ctx, tm);
  HideForEdition(tm, edition);
  tm.SetText(R::lAn_Sens, FromCor(ctx, "lAn_Sens"));
  tm.SetText(R::lDis_Sens, FromCor(ctx, "lDis_Sens"));
  if (edition == 8) {
    tm.SetVisible(R::pCurArc, true);
    // With no loop sensor found, the codes are not taken and pIsens is not shown; otherwise both
    // slots are decoded before the fields are shown.
    if (FindLoopSensors(ctx)) {
      TakeLoopCodes(ctx, tm);
      DecodeLoopSlot(ctx, 1);
      DecodeLoopSlot(ctx, 2);
      tm.SetVisible(R::pIsens, true);
      ShowLoopFields(ctx, tm);
    }
  }
  TmEditorState& es = ctx.Part<TmEditorState>();
  es.TmFormOpen = 1;
  ctx.Part<archives::ExchWindowState>().ParEditorOpen = 1;
  FindQuickDiChoice(ctx, tm);
  // The grids are set up before the cells are copied into them.
  SetupEditorGrids(ctx, tm);
  CopyGridsFromCorrect(ctx, tm);
  if (edition == 8) CopyOperativeArchive(ctx, tm);
  if (edition == 5) CopyMeterPanel(ctx, tm);
  CopyTexts(ctx, tm);
  ShowClockFields(tm);
  tm.SetText(R::meDataC, FromCor(ctx, "meDataC_TM"));
  tm.SetText(R::meHour, FromCor(ctx, "meHour_TM"));
  tm.SetText(R::lSerNum, shell::CapTabDevices.Text(kCapSerial, ctx.shell.LangUI) + FromCor(ctx, "StaticText1"));
  // Comes after the copied fields and ends by setting the clock fields' visibility again, so the
  // stored box has the last word. It also puts the meter list's separator and file name into the
  // record before LoadMeterTypes runs.
  ReadTmSettings(ctx, tm);
  LoadMeterTypes(ctx, tm);
}

void CloseTm(shell::AppContext& ctx, TmRecord& tm) {
  // The result is not used: the flags below are cleared whether or not the file could be written.
  WriteTmSettings(ctx, tm);
  TmEditorState& es = ctx.Part<TmEditorState>();
  es.TmFormOpen = 0;
  ctx.Part<archives::ExchWindowState>().ParEditorOpen = 0;
}

void ShowTmStopSec(shell::AppContext& ctx, int seconds) {
  // The countdown can arrive with the editor closed; the record is then left untouched.
  if (ctx.Part<TmEditorState>().TmFormOpen != 1) return;
  TmRecord& tm = ctx.Part<TmRecord>();
  tm.SetText(R::lStopMod, QString::number(seconds));
  tm.SetVisible(R::lStopMod, seconds > 0);
}

void FitTypedPart(shell::AppContext& ctx, TmRecord& tm, int id) {
  QString text = tm.Text(id);
  // The field is set again only when CutPart reports a cut, so ordinary typing does not rewrite
  // it.
  if (CutPart(ctx, text)) tm.SetText(id, text);
}

void TypeOutChanged(shell::AppContext& ctx, TmRecord& tm) {
  // The divider returns to the text copied at the start, not to one typed into seDel since.
  tm.SetText(R::seDel, tm.Text(R::cbTypeOutM) == u"НЧ" ? QStringLiteral("0") : ctx.Part<TmEditorState>().DelTextTM);
}

}  // namespace devices
