#include "param_state.h"

#include "shell/codec1251.h"

namespace params {

QString ParamState::SlotText(int n) const { return shell::FromCp1251(ParamTable[n]); }

}  // namespace params
