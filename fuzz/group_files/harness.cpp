// The group index Group\name_G.000 and a group file, read as the console reads them: the
// group list, the day's poll schedule built from the groups' windows, and the group's task
// flags, window rows and device ticks. Input: a length word, that many bytes of index, the
// rest the group file "g1" (also the group being handled).
#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "polling/cor_menu.h"
#include "polling/group_file.h"
#include "polling/group_index.h"
#include "polling/group_lists.h"
#include "polling/radsil_record.h"
#include "shell/poll_flags.h"
#include "polling/polling_register.h"
#include "polling/schedule.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<polling::GroupState, polling::Schedule, polling::PollFlags, polling::ListGrCor, polling::ConsoleState,
                     polling::SelRegCRecord>
      round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  // The group folder and its two files stay from input to input, each file rewritten where it
  // differs; the paths are made once.
  static const bool registered = (polling::RegisterPolling(ctx), fc.KeepFolders({QStringLiteral("Group")}), true);
  Q_UNUSED(registered);
  static const QString indexPath = polling::GroupIndexPath(ctx);
  static const QString groupPath = polling::GroupFilePath(ctx, QStringLiteral("g1"));
  const quint16 indexSize = in.Word();
  fc.WriteKept(indexPath, in.TakeRaw(indexSize));
  fc.WriteKept(groupPath, in.TakeRaw(-1));
  polling::LoadGrList(ctx);
  // The schedule marks its passed rows itself (FindDueSchedRow) when it has any.
  polling::BuildPollSchedule(ctx, true);
  polling::SelectGroupIndex(ctx);
  // The group file read once for its windows, tasks and devices, as an action that loads a
  // group reads it.
  ctx.Part<polling::GroupState>().GrFileEdit = QStringLiteral("g1");
  const QString group = polling::ReadGroupFile(ctx);
  polling::GrWindowsOfFile(group);
  polling::LoadGroupTasks(ctx, group, true);
  polling::LoadGroupDevices(ctx, group);
  // The console's record and the group editor's are costly to build: what the readers filled
  // in them is emptied instead, the editor's by its own reset.
  auto& console = ctx.Part<polling::ChargRecord>();
  console.CheckListBox_ChGroup.Clear();
  console.TimeList().SetRowCount(1);
  ctx.Part<polling::RadSilRecord>().Reset();
  return 0;
}
