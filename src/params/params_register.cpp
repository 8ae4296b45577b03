#include "params_register.h"

#include "correct_record.h"
#include "param_table.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

void RegisterParams(shell::AppContext& ctx) {
  shell::Hooks& sh = ctx.Part<shell::Hooks>();
  sh.ContractHourText = [&ctx] { return ctx.Part<CorrectRecord>().Text(MaskEdit3); };
  sh.ContractDayText = [&ctx] { return ctx.Part<CorrectRecord>().Text(LabeledEdit17); };
  sh.CorNumKnown = [&ctx] { return CorNumKnown(ctx); };
  sh.CorNumText = [&ctx] { return ctx.Part<CorrectRecord>().Text(StaticText1); };
  sh.ClearParamTable = [&ctx] { ClearParamTable(ctx); };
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
