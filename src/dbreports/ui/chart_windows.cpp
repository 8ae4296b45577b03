/*
 * Registers four chart dialogs by name through one opener template that varies only in the window
 * class. The openers ignore their number and hold ctx and the owner without owning them, so both
 * must outlive this object.
 */
#include "chart_windows.h"

#include "color_g_window.h"
#include "graf_window.h"
#include "make_graf_mk_window.h"
#include "set_gr_window.h"

namespace dbreports {
namespace {

template <class W>
std::function<void(int)> Opener(shell::AppContext& ctx, QWidget* owner) {
  return [&ctx, owner](int) {
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx);
  };
}

}  // namespace

ChartWindows::ChartWindows(shell::AppContext& ctx, QWidget& owner)
    : scope_(ctx, {{QStringLiteral("TfGraf"), Opener<TfGraf>(ctx, &owner)},
                   {QStringLiteral("TfMakeGrafMK"), Opener<TfMakeGrafMK>(ctx, &owner)},
                   {QStringLiteral("TfColorG"), Opener<TfColorG>(ctx, &owner)},
                   {QStringLiteral("TfSet_Gr"), Opener<TfSet_Gr>(ctx, &owner)}}) {}

}  // namespace dbreports
