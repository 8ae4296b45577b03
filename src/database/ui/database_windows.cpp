/*
 * Creates the opener of the tables window and lends the programming window a factory for
 * PrParPanel, withdrawn in the destructor.
 */
#include "database_windows.h"

#include "bdmesk_window.h"
#include "params/ui/pr_par_window.h"
#include "pr_par_panel.h"
#include "shell/app_context.h"

namespace database {

DatabaseWindows::DatabaseWindows(shell::AppContext& ctx)
    : ctx_(ctx), bdmesk_(std::make_unique<BDmeskOpener>(ctx)) {
  ctx.Part<params::PrParPanels>().MakePanel_BD = [&ctx](QWidget* parent) { return new PrParPanel(ctx, parent); };
}

DatabaseWindows::~DatabaseWindows() { ctx_.Part<params::PrParPanels>().MakePanel_BD = nullptr; }

}  // namespace database
