#include "param_state.h"

#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"

namespace params {

QString ParamState::SlotText(int n) const { return shell::FromCp1251(ParamTable[n]); }

double SlotReal(shell::AppContext& ctx, int n) {
  const ParamState& ps = ctx.Part<ParamState>();
  return ps.ParamTable[n].isEmpty() ? 0.0 : shell::TextToRealSafe(ctx, ps.SlotText(n));
}

}  // namespace params
