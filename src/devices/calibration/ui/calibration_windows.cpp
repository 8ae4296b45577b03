/*
 * Registers, for each window class name, a function that opens that window modally. The functions
 * keep a reference to the context and a pointer to the main window, so both must outlive the
 * registration.
 */
#include "calibration_windows.h"

#include <QPointer>

#include "edit_jlr_window.h"
#include "jlr_window.h"
#include "k300_window.h"
#include "pass_jlr_window.h"
#include "shell/ui/main_window.h"

namespace devices {
namespace {

template <class W>
std::function<void(int)> Opener(shell::AppContext& ctx, QWidget* parent) {
  return [&ctx, parent](int) {
    // The pointer is new for each call, and the front window is looked up at opening time, not at
    // registration.
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
}

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {{QStringLiteral("TfJLR"), Opener<TfJLR>(ctx, parent)},
          {QStringLiteral("TMet_K300"), Opener<TMet_K300>(ctx, parent)},
          {QStringLiteral("TfEditJLR"), Opener<TfEditJLR>(ctx, parent)},
          {QStringLiteral("TfPassJLR"), Opener<TfPassJLR>(ctx, parent)}};
}

}  // namespace

CalibrationWindows::CalibrationWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, Openers(ctx, &owner)) {}

}  // namespace devices
