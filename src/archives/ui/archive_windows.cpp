/*
 * Adds the reading, key and exchange windows to FormOpeners, the main window's map from class name
 * to opener. TInReadCor is built once and shown again on each request, while the others are opened
 * through functions that get the context and a parent. The destructor takes the same names out, so
 * that no opener stays behind with a captured this.
 */
#include "archive_windows.h"

#include "archives/keys/ui/key_windows.h"

#include "archives/classic/ui/port_windows.h"
#include "archives/classic/ui/read_options_window.h"
#include "archives/classic/ui/reading_window.h"
#include "archives/paged/ui/rs_newc_window.h"
#include "archives/paged/ui/wr_rd_eep_window.h"
#include <QApplication>
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/main_window.h"

namespace archives {
namespace {
// The constructor binds these names by index, so their order must match the openers: kWindows[2]
// belongs to TRdWrCor.
const QStringList kWindows = {"TfInitPort", "TfVersRS", "TRdWrCor", "TInReadCor"};
const QStringList kKeyWindows = {"TFlash", "TZag_Lpt", "TDRN_8_16"};
const QStringList kExchWindows = {"TfRS_NewC", "TfWrRdEEp"};

// The window above which a modal window opens: the one in front, else the main window.
QWidget* Front(QWidget* owner) {
  // A window opened over the main window while another modal one is active could land behind it.
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}
}

ArchiveWindows::ArchiveWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : ctx_(ctx), readOptions_(new TInReadCor(ctx, &owner)) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert(kWindows[0], [&ctx, parent](int) {
    QPointer<TfInitPort> w;
    shell::OpenModal(w, parent, ctx);
  });
  openers.insert(kWindows[1], [&ctx, parent](int) {
    QPointer<TfVersRS> w;
    shell::OpenModal(w, parent, ctx);
  });
  openers.insert(kWindows[2], [&ctx, parent](int) {
    QPointer<TRdWrCor> w;
    shell::OpenModal(w, parent, ctx);
  });
  openers.insert(kWindows[3], [this](int) { readOptions_->exec(); });
  // The name is captured by value, because the loop's reference ends with each pass while the
  // opener runs much later.
  for (const QString& name : kKeyWindows)
    openers.insert(name, [&ctx, parent, name](int) { OpenKeyWindow(ctx, name, parent); });
  openers.insert(kExchWindows[0], [&ctx, parent](int) { ShowRS_NewC(ctx, Front(parent)); });
  // The int argument is used only by this opener, as the read mode.
  openers.insert(kExchWindows[1], [&ctx, parent](int mode) { ShowWrRdEEp(ctx, mode, Front(parent)); });
}

ArchiveWindows::~ArchiveWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows + kKeyWindows + kExchWindows) openers.remove(name);
  // The QPointer turns null if the main window has already destroyed this window, and the delete
  // then does nothing.
  delete readOptions_;
}

}  // namespace archives
