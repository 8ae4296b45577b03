/*
 * Turns the group name picked in the report window into the shared CurGroup value that later
 * report steps can read.
 */
#include "group_choice.h"

#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"

namespace dbreports {

namespace {
constexpr int kGroupFileLength = 20;
}

bool SetCurGrOfPrintKu(shell::AppContext& ctx) {
  const auto& fileOf = ctx.Part<polling::ConsoleHooks>().GrFileOfName;
  const QString name = ctx.Part<reports::PrintKuRecord>().Text(reports::PrintKuRecord::ComboBox_Group);
  QString& group = ctx.Part<polling::GroupState>().CurGroup;
  // An empty lookup slot clears CurGroup, so a group from an earlier report is not kept.
  group = fileOf ? fileOf(name).left(kGroupFileLength) : QString();
  return !group.isEmpty();
}

}  // namespace dbreports
