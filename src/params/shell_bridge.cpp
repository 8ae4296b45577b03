/*
 * Looks up unit captions in one flat table, three UI languages to each unit row.
 */
#include "shell_bridge.h"

#include "shell/app_context.h"

namespace params::bridge {

namespace {
const char* const kUnitCaps3[12] = {"МПа", "МПа", "MPa", "кгс/см2", "кгс/см2", "kgf/cm2",
                                    "м.куб", "м.куб", "m.cube", "кг", "кг", "kg"};
}  // namespace

QString UnitCaption(shell::AppContext& ctx, int row) {
  // LangUI outside 1..3 falls back to 2, so row 1 reads index 4.
  const int lang = ctx.shell.LangUI >= 1 && ctx.shell.LangUI <= 3 ? ctx.shell.LangUI : 2;
  return QString::fromUtf8(kUnitCaps3[row * 3 + lang - 1]);
}

void ReloadVolDecimals(shell::AppContext&) {}

}  // namespace params::bridge
