#include "paged_register.h"

#include "block_read.h"
#include "frame_log.h"
#include "ident_binding.h"
#include "page_file_hooks.h"

namespace archives {

void RegisterPagedLine(shell::AppContext& ctx) {
  RegisterIdentHooks(ctx);
  RegisterFrameLogHooks(ctx);
  RegisterBlockRead(ctx);
  BindPageFileHooks(ctx);
}

}  // namespace archives
