/*
 * Connects the parameters window's file commands to their windows and the text export through
 * hooks. The hooks hold the context by reference, so it must outlive them.
 */
#include "prt_register.h"

#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "txt_report.h"

namespace reports {

void RegisterPrtFiles(shell::AppContext& ctx) {
  auto& h = ctx.Part<params::CorrectHooks>();
  h.ShowZagrFile = [&ctx](const QString& arg) {
    // Stored before the window is opened, so the name is already there for it.
    ctx.Part<shell::FormModes>().ZagrFileName = arg;
    ctx.ui().OpenWindow(QStringLiteral("TZagrFile"), 0);
  };
  h.WrTxtReport = [&ctx] { WrTxtReport(ctx); };
  h.ShowViewDir = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TViewDir"), 0); };
  h.ShowPrXls = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TPrXls"), 0); };
}

}  // namespace reports
