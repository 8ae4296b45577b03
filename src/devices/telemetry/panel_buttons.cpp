/*
 * Offers the control name to three handlers in turn and stops at the first that returns true.
 */
#include "panel_buttons.h"

#include "sost_vtm.h"
#include "tm_cur_met_window.h"
#include "up_tap_window.h"

namespace devices {

bool TmPanelButton(shell::AppContext& ctx, const QString& control) {
  return CurMetButton(ctx, control) || UpTapButton(ctx, control) || SostVTMButton(ctx, control);
}

}  // namespace devices
