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
}

}  // namespace params
