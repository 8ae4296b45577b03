#include "group_task_check.h"

#include "charg_record.h"
#include "database/field_access.h"
#include "database/queries.h"
#include "poll_machine.h"
#include "poll_texts.h"
#include "radsil_record.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

// Items of the configurator's task list.
constexpr int kGasItem = 5, kClockItem = 6;
// The registry's password and gas name of the link settings.
constexpr int kSlotMesk = 1, kFieldPassword = 13, kFieldGasName = 23;
constexpr int kNameWidth = 20;  // as the poll names the device
constexpr int kNoPassword = 15, kNoGas = 16;

QString NoGasRow() { return QStringLiteral("в БД нет данных для записи парам. газа"); }

// Why the ticked tasks (both need the password) cannot run on the registered device of the
// identifier; empty when they can.
QString Unfit(shell::AppContext& ctx, const QString& id, bool gas) {
  if (!database::SelCorBD(ctx, id)) return {};
  if (database::GetFieldBD(ctx, kSlotMesk, kFieldPassword).isEmpty()) return PollStepText(kNoPassword);
  if (!gas) return {};
  const QString name = database::GetFieldBD(ctx, kSlotMesk, kFieldGasName).trimmed();
  if (name.isEmpty()) return PollStepText(kNoGas);
  if (!database::SelGasByName(ctx, name)) return NoGasRow();
  return {};
}

}  // namespace

QStringList UnfitGroupTasks(shell::AppContext& ctx) {
  const auto& tasks = ctx.Part<RadSilRecord>().CheckListBox_ArcGr;
  const bool gas = tasks.Checked(kGasItem), clock = tasks.Checked(kClockItem);
  QStringList lines;
  if ((!gas && !clock) || ctx.shell.BDEnabled == 0) return lines;
  const auto& devices = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  for (int i = 0; i < devices.Count(); ++i) {
    if (!devices.Checked(i)) continue;
    const QString why = Unfit(ctx, CorIdOfItem(ctx, i), gas);
    if (!why.isEmpty()) lines << devices.Item(i).left(kNameWidth).trimmed() + QStringLiteral(" - ") + why;
  }
  database::SelAllMesk(ctx);
  return lines;
}

bool ConfirmGroupTasks(shell::AppContext& ctx) {
  const QStringList lines = UnfitGroupTasks(ctx);
  if (lines.isEmpty()) return true;
  return ctx.ui().Confirm(QStringLiteral("Задания группы не будут выполнены:\n") + lines.join(u'\n') +
                          QStringLiteral("\nСохранить группу?"));
}

}  // namespace polling
