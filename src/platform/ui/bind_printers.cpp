/*
 * Installs the Qt printer and its dialogs; the language is read at each call, so a change shows in
 * the next dialog.
 */
#include "bind_printers.h"

#include "platform/printer_port.h"
#include "qt_printer.h"
#include "shell/app_context.h"

namespace platform {

void BindPrinters(shell::AppContext& ctx) {
  auto& access = ctx.Part<PrinterAccess>();
  access.printer = std::make_unique<QtPrinterPort>();
  access.dialogs = std::make_unique<QtPrintDialogs>([&ctx] { return int(ctx.shell.LangUI); });
}

}  // namespace platform
