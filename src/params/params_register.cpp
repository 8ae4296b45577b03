/*
 * Connects the lower layers to the parameter code by filling their callback slots with lambdas.
 * Link events such as a received reply or a progress step end up in the parameter table and the
 * corrector record, while shell requests for texts, captions and access levels are answered from
 * the same state. A lambda that needs the context holds it by reference, so the context must
 * outlive the slots.
 */
#include "params_register.h"

#include "access_levels.h"
#include "address_dialog.h"
#include "correct_captions.h"
#include "correct_menu_state.h"
#include "correct_record.h"
#include "dictionary.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "modbus_hooks.h"
#include "model_profile.h"
#include "param_write.h"
#include "param_table.h"
#include "params_hooks.h"
#include "saved_set_program.h"
#include "reg_map.h"
#include "sp_par_window.h"
#include "start_timers.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

namespace {
// Counts on from whatever value the record holds; no upper limit is applied here.
void StepBar(CorrectRecord& rec, Ctl bar) { rec.SetValue(bar, rec.Value(bar) + 1); }

void BindLink(shell::AppContext& ctx) {
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  h.DecodeParamReply = [&ctx] { DecodeParamReply(ctx, ctx.Part<devlink::ClassicLink>().RxPayload); };
  h.LargeParamSet = [&ctx] { return ctx.Part<ModelProfile>().IsNewerModel(); };
  h.ShowParams = [&ctx] { ctx.Part<CorrectRecord>().ShowParams(); };
  // An id without a dictionary entry or without a device variable gives -1, so a caller can tell
  // it from slot 0.
  h.ParamDeviceSlot = [](int id) {
    const ParDef& d = ParDefOf(id);
    return d.id != 0 && d.devVar != kNoDevVar ? int(d.devVar) : -1;
  };
  h.StepProgressBar1 = [&ctx] { StepBar(ctx.Part<CorrectRecord>(), ProgressBar1); };
  h.StepProgressBar2 = [&ctx] { StepBar(ctx.Part<CorrectRecord>(), ProgressBar2); };
  // An address that is not in the map resolves to row 0, which is not a secret row. Address 1792
  // resolves to row 76, the first password entry, and gives true.
  h.IsPasswordRegister = [](quint16 reg) { return IsSecretRow(RegMapRowOfAddr(reg)); };
  h.ShowLabel49 = [&ctx](bool on) { ctx.Part<CorrectRecord>().SetVisible(Label49, on); };
  h.DecodeOneParReply = [&ctx] { DecodeOneParReply(ctx); };
  h.CloseWrRdSpP = [&ctx] { CloseWrRdSpP(ctx); };
  h.SavedSetWrite = [&ctx] { return ctx.Part<SavedSetRun>().PrParActive != 0; };
  h.SavedSetWriteAck = [&ctx] { SavedSetWriteAck(ctx); };
  h.SpParCloseFlag = [&ctx] { return ctx.Part<WriteState>().OneParCloseFlag != 0; };
  h.SetSpParCloseFlag = [&ctx](bool on) { ctx.Part<WriteState>().OneParCloseFlag = on ? 1 : 0; };
  // The date and time texts are cut from the value text itself: "05.03.2024 13:45" gives
  // "05.03.2024" and "13:45". The raw bytes are passed empty.
  ctx.Part<ModbusHooks>().ShowOneParam = [&ctx](int id, const QString& text, quint8 byteValue, int code) {
    ShowOneParam(ctx, id, text, {}, byteValue, code, text.left(10), text.mid(10).trimmed());
  };
  h.StartTimerIzmAlarm = [&ctx] { ctx.Part<CorTimers>().Timer_IzmAlarm.Start(); };
  h.ShowAlarmLabels = [&ctx] {
    for (Ctl c : {Label_MaskHex, Edit_IzmAlarm, Label_IzmAlarm}) ctx.Part<CorrectRecord>().SetVisible(c, true);
  };
}
}  // namespace

void RegisterParams(shell::AppContext& ctx) {
  BindLink(ctx);
  shell::Hooks& sh = ctx.Part<shell::Hooks>();
  sh.ContractHourText = [&ctx] { return ctx.Part<CorrectRecord>().Text(MaskEdit3); };
  sh.ContractDayText = [&ctx] { return ctx.Part<CorrectRecord>().Text(LabeledEdit17); };
  sh.CorNumKnown = [&ctx] { return CorNumKnown(ctx); };
  sh.CorNumText = [&ctx] { return ctx.Part<CorrectRecord>().Text(StaticText1); };
  sh.ClearParamTable = [&ctx] { ClearParamTable(ctx); };
  sh.ResetAddressDialog = [&ctx] {
    ctx.Part<AddressState>().LastAdrText.clear();
    ctx.Part<devlink::ClassicLink>().AdrCor = 1;
  };
  sh.ApplyAccessLevel = [&ctx](int level) { ApplyAccessLevel(ctx, level); };
  sh.ClearPasswordFlags = [&ctx] {
    ClearPassFlags(ctx);
    shell::Call(ctx.Part<Hooks>().ClearPassLevels);
  };
  sh.SetCorCaptions = [&ctx] { SetCorCaptions(ctx); };
  ctx.Part<Hooks>().CloseSpParWindow = [&ctx] { StartSpParClose(ctx); };
  ctx.Part<Hooks>().SetPrtFileMode = [&ctx](int mode) { ctx.Part<CorMenuState>().PrtFileMode = quint8(mode); };
  // The slot's earlier handler is copied before the slot is replaced. Reading the slot inside the
  // lambda instead would make it call itself without end.
  auto visible = sh.SetControlVisible;
  sh.SetControlVisible = [&ctx, visible](const QString& window, const QString& control, bool on) {
    CorrectRecord& rec = ctx.Part<CorrectRecord>();
    // Controls the record does not hold, and those of other windows, go on to the earlier handler.
    if (window == "TCorrect" && rec.Has(control))
      rec.SetVisible(control, on);
    else
      shell::Call(visible, window, control, on);
  };
}

}  // namespace params
