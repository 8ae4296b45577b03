#include "params_register.h"

#include "correct_captions.h"
#include "correct_menu_state.h"
#include "correct_record.h"
#include "dictionary.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "model_profile.h"
#include "param_table.h"
#include "params_hooks.h"
#include "reg_map.h"
#include "start_timers.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

namespace {
void StepBar(CorrectRecord& rec, Ctl bar) { rec.SetValue(bar, rec.Value(bar) + 1); }

void BindLink(shell::AppContext& ctx) {
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  h.DecodeParamReply = [&ctx] { DecodeParamReply(ctx, ctx.Part<devlink::ClassicLink>().RxPayload); };
  h.LargeParamSet = [&ctx] { return ctx.Part<ModelProfile>().IsNewerModel(); };
  h.ShowParams = [&ctx] { ctx.Part<CorrectRecord>().ShowParams(); };
  h.ParamDeviceSlot = [](int id) {
    const ParDef& d = ParDefOf(id);
    return d.id != 0 && d.devVar != kNoDevVar ? int(d.devVar) : -1;
  };
  h.StepProgressBar1 = [&ctx] { StepBar(ctx.Part<CorrectRecord>(), ProgressBar1); };
  h.StepProgressBar2 = [&ctx] { StepBar(ctx.Part<CorrectRecord>(), ProgressBar2); };
  h.IsPasswordRegister = [](quint16 reg) { return IsSecretRow(RegMapRowOfAddr(reg)); };
  h.ShowLabel49 = [&ctx](bool on) { ctx.Part<CorrectRecord>().SetVisible(Label49, on); };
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
  sh.SetCorCaptions = [&ctx] { SetCorCaptions(ctx); };
  ctx.Part<Hooks>().SetPrtFileMode = [&ctx](int mode) { ctx.Part<CorMenuState>().PrtFileMode = quint8(mode); };
  auto visible = sh.SetControlVisible;
  sh.SetControlVisible = [&ctx, visible](const QString& window, const QString& control, bool on) {
    CorrectRecord& rec = ctx.Part<CorrectRecord>();
    if (window == "TCorrect" && rec.Has(control))
      rec.SetVisible(control, on);
    else
      shell::Call(visible, window, control, on);
  };
}

}  // namespace params
