/*
 * Checks the editor's fields for the running edition and, when they pass, encodes the sensor grids
 * and opens the write chain through a hook. Edition 8 first goes through CheckEdition8, editions 8
 * and 9 go on without a question, and the others ask before they check meter numbers and blank
 * texts. A blank field travels as its caption in the shared ErrParTM, while a bad number is shown
 * at once and ends the save. On both paths the grids are encoded before the chain opens.
 */
#include "tm_save.h"

#include "code_account.h"
#include "current_loop.h"
#include "params/lang_text.h"
#include "sensor_grids.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "tm_editor_state.h"
#include "tm_hooks.h"
#include "tm_record.h"

namespace devices {

namespace {

using R = TmRecord;

constexpr int kCapInputError = 45;  // "Ошибка ввода, параметра - "
constexpr int kCapSetError = 55;    // "Ошибка набора - "

bool Blank(const TmRecord& tm, R::Id id) { return tm.Text(id).trimmed().isEmpty(); }

void Error(shell::AppContext& ctx, int capRow, const QString& tail) {
  ctx.ui().Message(shell::CapTabDevices.Text(capRow, ctx.shell.LangUI) + tail, shell::UiPort::Icon::Error);
}

// Each blank field names itself in ErrParTM; a later one replaces an earlier one.
void NameBlanks(TmRecord& tm, QString& err, std::initializer_list<R::Id> ids) {
  for (R::Id id : ids)
    if (Blank(tm, id)) err = tm.Caption(id);
}

// Edition 8: the loop ranges, then the operative archive. False when the save ends.
bool CheckEdition8(shell::AppContext& ctx, TmRecord& tm, QString& err) {
  // Without a loop sensor both loop steps are skipped; with one, the text is built only from
  // fields that passed the check.
  if (FindLoopSensors(ctx)) {
    if (!CheckLoopFields(ctx, tm)) return false;
    BuildLoopText(ctx, tm);
  }
  if (Blank(tm, R::cbCurArc)) err = tm.Caption(R::lCurArc);
  NameBlanks(tm, err, {R::leCurSens1, R::leCurSens2, R::leCurSens3, R::leCurSens4, R::leCurSens5, R::leCurSens6});
  // err holds the last blank in checking order: with cbCurArc and leCurSens3 both empty, the
  // message names leCurSens3.
  if (err.isEmpty()) return true;
  Error(ctx, kCapSetError, err);
  return false;
}

bool MeterNumbersValid(shell::AppContext& ctx, TmRecord& tm) {
  // Stops at the first text that is not a number, so one save reports one bad field, unlike
  // NameBlanks, which runs through its whole list.
  for (R::Id id : {R::leKimpW, R::leQmaxW, R::leQminW, R::leQtrnW, R::leQtrsW}) {
    if (shell::IsRealTextWarn(ctx, tm.Text(id))) continue;
    Error(ctx, kCapInputError, QStringLiteral(" \"") + tm.Caption(id) + '"');
    return false;
  }
  return true;
}

void OpenChain(shell::AppContext& ctx) { shell::Call(ctx.Part<TmHooks>().ShowWrAutoGRS, 0); }

}  // namespace

void SaveTm(shell::AppContext& ctx, TmRecord& tm) {
  TmEditorState& es = ctx.Part<TmEditorState>();
  // Cleared before any check, because a caption left from an earlier save would keep the chain
  // from opening below.
  es.ErrParTM.clear();
  es.DlgAbortFlag = 0;
  const int ed = ctx.shell.ProgEdition;
  if (ed == 8 && !CheckEdition8(ctx, tm, es.ErrParTM)) return;
  if (ed == 8 || ed == 9) {
    EncodeEditorGrids(ctx, tm);
    OpenChain(ctx);
    return;
  }
  // The parts are joined before the question, so leEIC holds the new text even when the answer is
  // no.
  if (ed == 5 || ed == 6)
    tm.SetText(R::leEIC, BuildCodeAccountText({tm.Text(R::lCodW_Ed), tm.Text(R::lPersAcc), tm.Text(R::lNameMet)}));
  if (ctx.ui().Confirm(params::LangText(ctx, "Дані записати?", "Данные записать?", "Write the data?"))) {
    if (ed != 6 && !MeterNumbersValid(ctx, tm)) return;
    EncodeEditorGrids(ctx, tm);
    if (ed == 5) {
      NameBlanks(tm, es.ErrParTM, {R::leQmaxW, R::leQminW, R::leQtrnW, R::leQtrsW, R::leMeterW, R::leNumMeterW, R::leKimpW});
      // In edition 5 these three texts never stop the save, as a blank becomes "***"; only the
      // meter fields above can leave a caption.
      for (R::Id id : {R::leManu, R::leBran, R::leEIC})
        if (Blank(tm, id)) tm.SetText(id, QStringLiteral("***"));
    } else if (ed != 6) {
      NameBlanks(tm, es.ErrParTM, {R::leManu, R::leBran, R::leEIC});
    }
    // Edition 6 adds no caption, so once confirmed it gets here with ErrParTM empty and opens the
    // chain.
    if (!es.ErrParTM.isEmpty())
      Error(ctx, kCapSetError, es.ErrParTM);
    else
      OpenChain(ctx);
  }
  tm.SetText(R::lWinError, es.ErrParTM);
}

}  // namespace devices
