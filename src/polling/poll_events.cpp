/*
 * Turns a poll event code into a coloured, time-stamped log line and carries out what the event
 * entails. LogPollEvent hands the code to BuildEvent, which writes the journal record, closes the
 * schedule row or stops the timers before it returns the text. Group, device and mode come from
 * state shared with the rest of polling, so they must still describe the event when it is logged.
 * EndScheduleOnStop takes polling out of mode 3 and serves events 6 and 7.
 */
#include "poll_events.h"

#include "charg_record.h"
#include "group_index.h"
#include "journal.h"
#include "poll_flags.h"
#include "poll_hooks.h"
#include "poll_log.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

enum Colour : quint8 { kBlack = 0, kBlue = 1, kRed = 2 };

struct EventLine {
  QString text;
  quint8 colour = kBlack;
};

QString Quoted(const QString& s) { return u'"' + s + u'"'; }

// The event's line; the journal record of a device or group event is written on the way.
EventLine BuildEvent(shell::AppContext& ctx, int code) {
  auto& poll = ctx.Part<PollFlags>();
  const QString group = Quoted(GrNameOfItem(ctx, ctx.Part<ChargRecord>().CheckListBox_ChGroup.ItemIndex()));
  const QString name = Quoted(poll.PollDevName);
  // Journal record of a device result; the last argument is false here and true for the group
  // result of event 2.
  auto device = [&ctx, &poll](const char* result) { WrJoinRec(ctx, poll.PollDevId, QString::fromUtf8(result), false); };
  switch (code) {
    case 1:
      return {QStringLiteral("*СТАРТ* группы   - ") + group};
    case 2:
      WrJoinRec(ctx, poll.PollDevId, ctx.Part<Schedule>().GroupErrFlag ? SchedError() : SchedNormal(), true);
      // Mode 3 is polling by time; in other modes no schedule row belongs to the group.
      if (poll.PollMode == 3) CloseSchedRow(ctx);
      return {QStringLiteral("*СТОП*  группы   - ") + group};
    case 3:
      return {QStringLiteral("*СТАРТ* прибора - ") + name};
    case 4:
      // The reason the machine found; the exchange error when it names none.
      WrJoinRec(ctx, poll.PollDevId,
                poll.PollResultText.isEmpty() ? QStringLiteral("ошибка обмена с прибором") : poll.PollResultText, false);
      return {QStringLiteral("*БРАК*  прибора - ") + name, kRed};
    case 5:
      device("норма");
      return {QStringLiteral("*НОРМА* прибора - ") + name, kBlue};
    case 6:
    case 7:
      // Both codes stop polling as a whole and write no journal record; they differ in the line
      // alone.
      EndScheduleOnStop(ctx);
      shell::Call(ctx.Part<PollHooks>().StopPollTimers);
      if (code == 6) return {QStringLiteral("*СТОП ОПРОС*")};
      return {QStringLiteral("*НЕТ СВЯЗИ С МОДЕМОМ ДИСПЕТЧ.*\""), kRed};
    case 8: {
      device("нет связи с модемом");
      const auto& phone = ctx.Part<PollHooks>().CorLinkPhone;
      // With the phone slot empty the number appears as an empty pair of quotes.
      return {QStringLiteral("*НЕТ СВЯЗИ С МОДЕМОМ - %1 * коррект. - %2").arg(Quoted(phone ? phone() : QString()), name), kRed};
    }
    case 9:
      device("нет заданий");
      return {QStringLiteral("*СТОП*  прибор - %1 нет заданий!!!").arg(name), kRed};
    case 10:
      device("нет номера телефона");
      return {QStringLiteral("*СТОП*  прибор - %1 нет номера телефона!!!").arg(name), kRed};
    case 11:
      device("не определен вид связи");
      return {QStringLiteral("*СТОП*  прибор - %1 не определен вид связи!!!").arg(name), kRed};
    default:
      // An unknown code has no side effects, yet LogPollEvent still adds a line with the time and
      // no text.
      return {};
  }
}

}  // namespace

void LogPollEvent(shell::AppContext& ctx, int code) {
  ColouredLog& log = ctx.Part<ChargRecord>().RichEdit_StepQuest;
  if (log.LineCount() >= kLogLineCap) log.Clear();
  // Built before the time is taken, so the stamp follows the event's side effects.
  const EventLine event = BuildEvent(ctx, code);
  AddEventMsg(ctx, event.colour, shell::NowHHMMSS(ctx) + u' ' + event.text);
}

void EndScheduleOnStop(shell::AppContext& ctx) {
  auto& poll = ctx.Part<PollFlags>();
  // PollMode becomes 0 below, so a second call does nothing.
  if (poll.PollMode != 3) return;
  auto& rec = ctx.Part<ChargRecord>();
  rec.SetText(ChargRecord::LabeledEdit_curGroup, {});
  rec.SetText(ChargRecord::LabeledEdit_SostGr, {});
  auto& sched = ctx.Part<Schedule>();
  shell::GridModel& grid = rec.TimeList();
  // SchedRow is used only while SchedState is 1. A row no longer marked as polling keeps its
  // state; one cut off midway returns to pending.
  if (sched.SchedState == 1 && grid.Cell(kColState, sched.SchedRow) == SchedPolling())
    grid.SetCell(kColState, sched.SchedRow, SchedPending());
  sched.SchedState = 0;
  poll.PollMode = 0;
  if (ctx.shell.ProgEdition == 1) shell::Call(ctx.Part<shell::Hooks>().SetPollControls, true);
}

}  // namespace polling
