/*
 * Makes four PLH dialogs available by class name while a PlhWindows object lives, and lends the
 * PLH code a CSV file chooser through PlhHooks. The constructor passes the name table to
 * FormOpenerScope and sets the hook.
 */
#include "plh_windows.h"

#include <QFileDialog>
#include <QPointer>

#include "devices/plh/plh_hooks.h"
#include "hhs_plh_window.h"
#include "list_par_plh_window.h"
#include "shell/ui/main_window.h"
#include "wr_auto_plh_window.h"
#include "wr_pp_window.h"

namespace devices {
namespace {

template <class W>
std::function<void(int)> Modal(shell::AppContext& ctx, QWidget* parent) {
  // The lambda keeps a reference to ctx and the bare parent pointer, so both must outlive the
  // opener.
  return [&ctx, parent](int) {
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
}

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {{QStringLiteral("TfHhs_PLH"), Modal<TfHhs_PLH>(ctx, parent)},
          {QStringLiteral("TfWrPP_PLH"), Modal<TfWrPP_PLH>(ctx, parent)},
          {QStringLiteral("TfWrAutoPLH"), Modal<TfWrAutoPLH>(ctx, parent)},
          {QStringLiteral("TfListParPLH"), Modal<TfListParPLH>(ctx, parent)}};
}

}  // namespace

PlhWindows::PlhWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, Openers(ctx, &owner)), ctx_(ctx) {
  ctx.Part<PlhHooks>().ChooseCsvFile = [&owner](const QString& dir) {
    return QFileDialog::getOpenFileName(shell::FrontWindow(&owner), QString(), dir, QStringLiteral("Файл в формате (*.csv)"));
  };
}

// The hook's lambda refers to the owner window, so it must not stay installed after this object.
PlhWindows::~PlhWindows() { ctx_.Part<PlhHooks>().ChooseCsvFile = nullptr; }

}  // namespace devices
