/*
 * Answers the shell's parallel-port probe with the device path for port n and, when the ppdev
 * interface is absent, a reason text for the user.
 */
#include "shell_hooks.h"

#include "parallel_port.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace platform {

void BindShellHooks(shell::AppContext& ctx) {
  ctx.Part<shell::Hooks>().ProbeParallelPort = [](int n) {
    if (PpdevInterfacePresent()) return shell::ParPortProbe{ParPortDevicePath(n), true, QString()};
    return shell::ParPortProbe{ParPortDevicePath(n), false,
                               QStringLiteral(u"в этой системе нет интерфейса ppdev ядра Linux")};
  };
}

}  // namespace platform
