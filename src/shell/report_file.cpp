/*
 * Marks the shared report file closed, then closes it; repeated calls do nothing.
 */
#include "report_file.h"

#include "app_context.h"

namespace shell {

void CloseRepFile(AppContext& ctx) {
  State& s = ctx.shell;
  if (s.RepFileOpen != 1) return;
  s.RepFileOpen = 0;
  if (s.RepTextFile) s.RepTextFile->close();
}

}  // namespace shell
