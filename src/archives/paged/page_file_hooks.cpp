/*
 * Installs callbacks that keep a reference to the context, which must outlive them; a nonzero
 * panel mode is passed on as true.
 */
#include "page_file_hooks.h"

#include "arc_grid_setup.h"
#include "page_file.h"
#include "params/params_hooks.h"
#include "shell/app_context.h"

namespace archives {

void BindPageFileHooks(shell::AppContext& ctx) {
  params::Hooks& hooks = ctx.Part<params::Hooks>();
  hooks.PageFilePath = [&ctx](const QString& stem) { return PageFilePath(ctx, stem); };
  hooks.LayoutNewCPanels = [&ctx](int mode) { LayoutNewCPanels(ctx, mode != 0); };
}

}  // namespace archives
