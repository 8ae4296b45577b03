/*
 * Checks the period and the group before the selection window opens, and offers that entry to the
 * report dispatcher through a hook.
 */
#include "show_select.h"

#include "dbreports/dispatch/group_select_hooks.h"
#include "sel_period.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/report_file.h"

namespace dbreports {
namespace {

void Refuse(shell::AppContext& ctx, const QString& text) {
  ctx.ui().Message(text, shell::UiPort::Icon::Error);
  shell::CloseRepFile(ctx);
}

}  // namespace

void ShowSelectBD(shell::AppContext& ctx, quint8 mode) {
  // Stored before the checks because they read the mode to choose between the report window and
  // the chart set-up.
  ctx.Part<shell::FormModes>().ModeSelectBD = mode;
  if (!GetSelPeriod(ctx)) return Refuse(ctx, QStringLiteral("Ошибка выбранного периода!!!"));
  if (!SelGrInputOk(ctx)) return Refuse(ctx, QStringLiteral("Не выбрана группа!!!"));
  ctx.ui().OpenWindow(QStringLiteral("TfSelectBD"), mode);
}

void RegisterGroupSelect(shell::AppContext& ctx) {
  // The lambda holds ctx by reference, so ctx must outlive the hook.
  ctx.Part<GroupSelectHooks>().ShowSelectBD = [&ctx](quint8 mode) { ShowSelectBD(ctx, mode); };
}

}  // namespace dbreports
