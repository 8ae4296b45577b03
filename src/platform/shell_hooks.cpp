#include "shell_hooks.h"

#include "parallel_port.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace platform {

void BindShellHooks(shell::AppContext& ctx) {
  ctx.Part<shell::Hooks>().ProbeParallelPort = [](int n) {
    return shell::ParPortProbe{ParPortDevicePath(n), ParPortExists(n)};
  };
}

}  // namespace platform
