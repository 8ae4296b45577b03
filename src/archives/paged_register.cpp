/*
 * Registers the identification hooks and then the frame-log hooks on the context.
 */
#include "paged_register.h"

#include "frame_log.h"
#include "ident_binding.h"

namespace archives {

void RegisterPagedLine(shell::AppContext& ctx) {
  RegisterIdentHooks(ctx);
  RegisterFrameLogHooks(ctx);
}

}  // namespace archives
