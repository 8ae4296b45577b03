/*
 * Gathers three values from the context into one LayoutSel, read afresh at each call.
 */
#include "layout_sel.h"

#include "paged_state.h"
#include "shell/app_context.h"

namespace archives {

LayoutSel CurrentLayoutSel(shell::AppContext& ctx) {
  return {ctx.shell.ProgEdition, ctx.Part<PagedState>().TmacVariant, ctx.shell.VolDecimals};
}

}  // namespace archives
