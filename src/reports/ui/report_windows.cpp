/*
 * Registers the callbacks through which the core opens report windows by class name and asks for a
 * save file name. The constructor fills the opener table and the save hook, and the destructor
 * takes the same entries out again. The callbacks keep ctx by reference and the owner as a plain
 * pointer, so both must outlive this object.
 */
#include "report_windows.h"

#include <QFileDialog>
#include <QPointer>

#include "mask_al_window.h"
#include "page_print_window.h"
#include "print_ku_window.h"
#include "wait_pr_window.h"
#include "reports/report_hooks.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"

namespace reports {
namespace {

// The constructor pairs each index with a window class, so a reordering here must be repeated
// there.
const QStringList kWindows = {QStringLiteral("TPrint_ku"), QStringLiteral("TPagePrint"), QStringLiteral("TWaitPr")};

// "Описание (*.txt)|*.txt" as a file dialog filter.
QString DialogFilter(const QString& filter) { return filter.section('|', 0, 0); }

}  // namespace

ReportWindows::ReportWindows(shell::AppContext& ctx, QWidget& owner) : ctx_(ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert(kWindows[0], [&ctx, parent](int mode) {
    // Stored before the window is built, so its constructor can already read it; the cast keeps
    // the low 8 bits (256 becomes 0).
    ctx.Part<ReportState>().RepCallerKind = quint8(mode);
    QPointer<TPrint_ku> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  });
  openers.insert(kWindows[1], [&ctx, parent](int) {
    QPointer<TPagePrint> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  });
  openers.insert(kWindows[2], [&ctx, parent](int) {
    QPointer<TWaitPr> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  });
  RegisterMaskAlWindow(ctx, parent);
  // A cancelled dialog returns an empty string, which the caller has to handle.
  ctx.Part<ReportHooks>().AskSaveFile = [parent](const SaveAsk& ask) {
    return QFileDialog::getSaveFileName(shell::FrontWindow(parent), QString(), ask.folder + '/' + ask.proposed,
                                        DialogFilter(ask.filter));
  };
}

ReportWindows::~ReportWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows) openers.remove(name);
  UnregisterMaskAlWindow(ctx_);
  ctx_.Part<ReportHooks>().AskSaveFile = nullptr;
}

}  // namespace reports
