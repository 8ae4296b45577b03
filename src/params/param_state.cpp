/*
 * Reads parameter slots as text or numbers; an empty slot gives SlotReal 0 without a conversion.
 */
#include "param_state.h"

#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"

namespace params {

QString ParamState::SlotText(int n) const { return shell::FromCp1251(ParamTable[n]); }

// The buffer is sized first, one character per byte, because the conversion writes straight into
// it.
SlotChars::SlotChars(QByteArrayView bytes) : chars_(bytes.size()) { shell::FromCp1251Into(bytes, chars_.data()); }

double SlotReal(shell::AppContext& ctx, int n) {
  const ParamState& ps = ctx.Part<ParamState>();
  return ps.ParamTable[n].isEmpty() ? 0.0 : shell::BytesToRealSafe(ctx, ps.ParamTable[n]);
}

qint64 SlotInt(const ParamState& ps, int n) { return shell::TextToInt64Safe(SlotChars(ps, n).View()); }

}  // namespace params
