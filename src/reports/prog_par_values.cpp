/*
 * Answers yes-or-no questions about the meter model from its profile flags and turns a few stored
 * values into report text. Each call reads the context anew, so results follow the current model,
 * units and language.
 */
#include "prog_par_values.h"

#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "params/units.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/number_text.h"

namespace reports {
namespace {

constexpr double kAtPerMPa = 10.19716;

const params::ModelProfile& Prof(shell::AppContext& ctx) { return ctx.Part<params::ModelProfile>(); }

}  // namespace

bool IsZ300(shell::AppContext& ctx) { return Prof(ctx).Flag(7); }

bool IsBarometric(shell::AppContext& ctx) { return Prof(ctx).Flag(5) || Prof(ctx).Flag(10); }

bool HasSecondChannel(shell::AppContext& ctx) {
  const auto& p = Prof(ctx);
  // Flag 4 alone is not enough: a model with flags 4 and 6 has a total volume but no second
  // channel.
  return p.Flag(4) && !(p.Flag(5) || p.Flag(6) || p.Flag(9) || p.Flag(10));
}

bool HasTotalVolume(shell::AppContext& ctx) {
  const auto& p = Prof(ctx);
  return p.Flag(4) || p.Flag(5) || p.Flag(6) || p.Flag(9) || p.Flag(10);
}

QString VolUnitText(shell::AppContext& ctx) {
  return params::UnitCaption(ctx, params::IsMassAccounting(ctx) ? 3 : 2);
}

QString PressureText(shell::AppContext& ctx, int n) {
  const double value = params::SlotReal(ctx, n);
  // The shown unit is recognised by its caption text, not by an index. Under caption 0 a stored
  // 10.19716 kgf/cm2 becomes 1.
  if (ctx.Part<params::ParamState>().PressUnitText == params::UnitCaption(ctx, 0))
    return shell::FloatToTextTrim(9, 5, value / kAtPerMPa);
  return shell::FloatToTextTrim(9, 4, value);
}

bool IsOnText(shell::AppContext& ctx, params::Ctl combo) {
  return ctx.Part<params::CorrectRecord>().Text(combo) == shell::OnOffTexts.Text(0, ctx.shell.LangUI);
}

QString Z300SizeText(shell::AppContext& ctx) {
  // Without a hook the size is an empty text.
  const auto& size = ctx.Part<params::Hooks>().Z300DiameterText;
  return size ? size() : QString();
}

}  // namespace reports
