/*
 * Registers openers for the corrector configurator and the gas editor through a FormOpenerScope.
 */
#include "config_windows.h"

#include "database/cor_config.h"
#include "database/gas_editor.h"
#include "ed_cor_bd_window.h"
#include "ed_gas_window.h"

namespace database {
namespace {

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* owner) {
  return {
      {QStringLiteral("TfEdCorBD"),
       [&ctx, owner](int mode) {
         // The mode is handed over before the window is made, because TfEdCorBD fills its controls
         // from the record in its constructor.
         PrepareEdCorBD(ctx, quint8(mode));
         QPointer<TfEdCorBD> w;
         shell::OpenModal(w, shell::FrontWindow(owner), ctx);
       }},
      {QStringLiteral("TfEd_Gas"),
       [&ctx, owner](int mode) {
         PrepareEdGas(ctx, quint8(mode));
         QPointer<TfEd_Gas> w;
         shell::OpenModal(w, shell::FrontWindow(owner), ctx);
       }},
  };
}

}  // namespace

ConfigWindows::ConfigWindows(shell::AppContext& ctx, QWidget& owner) : scope_(ctx, Openers(ctx, &owner)) {}

}  // namespace database
