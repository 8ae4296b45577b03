#include "poll_machine.h"

#include "archives/classic/archive_state.h"
#include "archives/classic/version_check.h"
#include "archives/common/arc_grids.h"
#include "archives/paged/device_lists.h"
#include "charg_record.h"
#include "database/book_q.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/link_cfg.h"
#include "database/last_records.h"
#include "database/queries.h"
#include "database/table_set.h"
#include "database/write_request.h"
#include "database/write_state.h"
#include "database/write_task_flags.h"
#include "debug_port.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/request.h"
#include "link/serial_facade.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_table.h"
#include "poll_arc_task.h"
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_hooks.h"
#include "poll_log.h"
#include "poll_texts.h"
#include "poll_timers.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

enum Colour : quint8 { kBlack = 0, kRed = 2 };
// Link settings entries of the polled corrector (database::LinkCfg).
enum CfgEntry : int { kCfgKind = 2, kCfgPort = 3, kCfgPhone = 5, kCfgPause = 11, kCfgDialRepeats = 12, kCfgGas = 14 };
constexpr int kTaskGas = 7, kTaskClock = 8, kTaskInstant = 10, kLastTask = 11;
constexpr int kSlotMesk = 1, kFieldPassword = 13, kSlotGas = 10, kFieldGasDen = 4;

QString DirectKind() { return QStringLiteral("прямое соединение"); }
QString PhoneKind() { return QStringLiteral("телефон"); }
QString Quoted(const QString& s) { return u'"' + s + u'"'; }

PollFlags& Poll(shell::AppContext& ctx) { return ctx.Part<PollFlags>(); }
devlink::ClassicLink& Link(shell::AppContext& ctx) { return ctx.Part<devlink::ClassicLink>(); }
database::LinkCfg& Cfg(shell::AppContext& ctx) { return ctx.Part<database::LinkCfgState>().CorLinkCfg; }
ChargRecord& Charg(shell::AppContext& ctx) { return ctx.Part<ChargRecord>(); }
params::CorrectRecord& Cor(shell::AppContext& ctx) { return ctx.Part<params::CorrectRecord>(); }
void Log(shell::AppContext& ctx, quint8 colour, const QString& text) { LogPollLine(ctx, colour, text); }
QString Password(shell::AppContext& ctx) { return database::GetFieldBD(ctx, kSlotMesk, kFieldPassword); }

// Waits for ReplyDone; true (and the flag cleared) once it is set.
bool TakeReply(shell::AppContext& ctx) {
  auto& L = Link(ctx);
  if (!L.ReplyDone) return false;
  L.ReplyDone = 0;
  return true;
}

void Go(shell::AppContext& ctx, quint16 state) { Poll(ctx).PollStepNo = state; }

// The device failed with the reason, which is logged in red.
void Fail(shell::AppContext& ctx, const QString& result, const QString& line) {
  Poll(ctx).PollResultText = result;
  Log(ctx, kRed, line);
  Go(ctx, 70);
}

void RequestParams(shell::AppContext& ctx, quint16 next) {
  auto& L = Link(ctx);
  L.SelRdRun = false;
  L.ParamNum = 0;
  L.ReplyDone = 0;
  params::RequestParam(ctx);
  Log(ctx, kBlack, PollStepText(1));
  Go(ctx, next);
}

void CallInitPort(shell::AppContext& ctx) { shell::Call(Link(ctx).h.CallInitPort); }

// State 0: take the device, its link settings and tasks, and open its link.
void TakeDevice(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  p.PortReadyFlag = 0;
  p.InstantReadFlag = 0;
  p.TaskStartedFlag = 0;
  if (p.PollMode == 1) {
    p.PollDevId = CorIdOfItem(ctx, p.PollDevIdx);
  } else if (!NextPollDevice(ctx)) {
    Go(ctx, 80);  // nothing ticked: the poll ends without a device outcome
    return;
  }
  if (p.PollDevIdx == -1) {
    Go(ctx, 80);
    return;
  }
  // The per-device state is reset before the registry is asked, so that a device that is
  // not registered is logged and reported under its own name.
  p.GasWriteTime = p.TimeCorrTime = p.InstantTime = shell::EpochDateTime();
  p.PollResultText.clear();
  p.GasDoneFlag = p.TimeDoneFlag = 0;
  p.PollIdentReq = 0;
  Cor(ctx).ResetCorForm();
  p.PollDevName = Charg(ctx).CheckListBox_ChCor.Item(p.PollDevIdx).left(20);
  Charg(ctx).SetText(ChargRecord::LabeledEdit_qCorr, p.PollDevName);
  if (!database::SelCorBD(ctx, p.PollDevId)) {
    Cfg(ctx) = {};
    p.LinkKind.clear();  // closed as a direct link is: no modem to hang up
    Go(ctx, 70);
    return;
  }
  shell::Call(ctx.Part<PollHooks>().RdCorLinkCfgBD);
  p.LinkKind = Cfg(ctx)[kCfgKind];
  NoteDevicePort(ctx);
  database::RdLastRecsBD(ctx);
  p.PollTaskIdx = 2;
  LogPollEvent(ctx, 3);
  if (p.PollMode == 2 || p.PollMode == 3) p.PollTaskFlags = p.GroupTaskFlags;
  const QString name = Quoted(p.PollDevName);
  if (p.LinkKind != DirectKind() && p.LinkKind != PhoneKind()) {
    p.LinkDataMode = 0;
    Log(ctx, kRed, QStringLiteral("с прибором - > %1 не определен вид связи!!!").arg(name));
    LogPollEvent(ctx, 11);
    Go(ctx, 80);
    return;
  }
  if (NextPollTask(ctx) == 0) {
    Log(ctx, kRed, QStringLiteral("прибор -> %1 нет заданий!!!").arg(name));
    LogPollEvent(ctx, 9);
    Go(ctx, 80);
    return;
  }
  if (p.LinkKind == DirectKind()) {
    p.LinkDataMode = 1;
    Go(ctx, 1);
    CallInitPort(ctx);
    return;
  }
  p.LinkDataMode = 0;
  if (Cfg(ctx)[kCfgPhone].trimmed().isEmpty()) {
    Log(ctx, kRed, QStringLiteral("нет телефона для  кор. - > %1").arg(name));
    LogPollEvent(ctx, 10);
    Go(ctx, 80);
    return;
  }
  p.DialRepeatsLeft = quint8(qBound(1, Cfg(ctx)[kCfgDialRepeats].trimmed().toInt(), 200));
  const QString repeats = QString::number(p.DialRepeatsLeft);
  Charg(ctx).SetText(ChargRecord::LabeledEdit_StepRepMod, repeats);
  Charg(ctx).SetText(ChargRecord::LabeledEdit_StepRepModOld, repeats);
  Go(ctx, 60);
  if (DebugPortOn(ctx)) SwitchToDebugPort(ctx);
  else CallInitPort(ctx);
}

int PauseSec(shell::AppContext& ctx) { return qBound(1, Cfg(ctx)[kCfgPause].trimmed().toInt(), 250); }

void DialOutcome(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  const DialLayer& d = ctx.Part<DialLayer>();
  if (p.LinkDataMode == 1) {
    Go(ctx, 1);
    if (DebugPortOn(ctx)) SwitchToDevicePort(ctx);
  } else if (d.DialResult == 1) {
    Go(ctx, 80);
    devlink::ClosePortCor(ctx);
    LogPollEvent(ctx, 7);
  } else if (d.DialResult == 2) {
    --p.DialRepeatsLeft;
    Charg(ctx).SetText(ChargRecord::LabeledEdit_StepRepMod, QString::number(p.DialRepeatsLeft));
    if (p.DialRepeatsLeft == 0) {
      LogPollEvent(ctx, 8);
      Go(ctx, 80);
      return;
    }
    p.DialPauseSec = 0;
    ctx.Part<PollTimers>().TaimOutModNext = ctx.clock().Now().addMSecs(PollTimers::kTaimOutModMs);
    Log(ctx, kBlack, QStringLiteral("ожидаем %1сек. следующий набор номера").arg(Cfg(ctx)[kCfgPause].trimmed()));
    Go(ctx, 62);
  }
}

// State 3: the device's number against the registry, then the first task.
void CheckNumberAndStart(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  auto& L = Link(ctx);
  if (!TakeReply(ctx)) return;
  if (archives::GetCorIdent(ctx) != p.PollDevId) {
    Log(ctx, kRed, QStringLiteral("Err: номер корр. в БД %1 чт. \"%2 №%3\"")
                       .arg(Quoted(p.PollDevName), ctx.Part<params::ModelProfile>().ModelName, Cor(ctx).Text("StaticText1")));
    p.PollResultText = PollStepText(19);
    Go(ctx, 70);
    p.PollIdentReq = 0;
    return;
  }
  const quint8 kind = NextPollTask(ctx);
  if (kind == 0) {
    Go(ctx, 100);
    return;
  }
  p.TaskStartedFlag = 1;
  ctx.Part<archives::ArchiveState>().arc.ArcRecNo = 0;
  L.SelRdRun = true;
  switch (kind) {
    case 2: L.ReplyDone = 1; Go(ctx, 40); break;
    case 3: L.ReplyDone = 1; Go(ctx, 30); break;
    case 4: L.ReplyDone = 1; Go(ctx, 50); break;
    default:
      if (StartArcTask(ctx)) {
        Log(ctx, kBlack, QStringLiteral("контроль последней записи БД"));
        Go(ctx, 4);
      } else {
        Log(ctx, kBlack, QStringLiteral("номера записей в БД и приборе равны"));
        Go(ctx, 90);
      }
  }
}

void ReadRest(shell::AppContext& ctx) { Go(ctx, NextArcBlock(ctx) ? 90 : 5); }

// State 4: the stored end in the block just read, or the whole area.
void FindStoredEnd(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  if (FindDbLastRecInGrid(ctx, p.PollTaskIdx)) {
    if (p.DbLastNo == p.DevLastNo && p.ExtraRecCheck) {
      Log(ctx, kBlack, QStringLiteral("доп. контр. записей БД"));
      Go(ctx, 90);
      return;
    }
    Log(ctx, kBlack, QStringLiteral("выборочное чтение архива"));
    ReadRest(ctx);
    return;
  }
  ctx.Part<archives::ArchiveState>().arc.ArcRecNo = 0;
  p.ReadAllFlag = 1;
  archives::ClearArcGrid(Cor(ctx), p.PollTaskIdx);
  Log(ctx, kBlack, QStringLiteral("читать весь архив"));
  p.BlockNo = 0;
  SetWholeReadStart(ctx);
  Link(ctx).ArcEndSeen = 0;
  ReadRest(ctx);
}

void GasStart(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  Log(ctx, kBlack, PollStepText(kTaskGas));
  if (Password(ctx).isEmpty()) return Fail(ctx, PollStepText(15), PollStepText(15));
  const QString gas = Cfg(ctx)[kCfgGas].trimmed();
  if (gas.isEmpty()) return Fail(ctx, PollStepText(16), PollStepText(16));
  if (!database::SelGasByName(ctx, gas)) {
    const QString t = QStringLiteral("в БД нет данных для записи парам. газа");
    return Fail(ctx, t, t);
  }
  bool equal = true;
  for (int i = 0; i < 3; ++i)
    equal = equal && database::GetFieldBD(ctx, kSlotGas, kFieldGasDen + i) == Cor(ctx).Text(QStringLiteral("LabeledEdit%1").arg(i + 1));
  if (equal) {
    Log(ctx, kBlack, QStringLiteral("параметры газа равны!!! "));
    Link(ctx).ReplyDone = 0;
    p.GasDoneFlag = 1;
    Go(ctx, 90);
    return;
  }
  Go(ctx, 41);
  p.ParWrStep = 0;
  SendPollRequest(ctx);
}

bool GasValueEqual(shell::AppContext& ctx, int step) {
  return database::GetFieldBD(ctx, kSlotGas, kFieldGasDen + step - 1) == Cor(ctx).Text(QStringLiteral("LabeledEdit%1").arg(step));
}

void GasNext(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  ++p.ParWrStep;
  for (int step = 1; step <= 3; ++step)
    if (p.ParWrStep == step && GasValueEqual(ctx, step)) ++p.ParWrStep;
  if (p.ParWrStep > 3) Go(ctx, 42);
  else SendPollRequest(ctx);
}

void ClockStart(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  Log(ctx, kBlack, PollStepText(kTaskClock));
  if (Password(ctx).isEmpty())
    return Fail(ctx, PollStepText(15), QStringLiteral("нет пароля для коррекции параметров!!! "));
  Go(ctx, 31);
  p.ParWrStep = 0;
  SendPollRequest(ctx);
}

void ClockCompare(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  ++p.ParWrStep;
  const QString date = Cor(ctx).Text("MaskEdit1"), time = Cor(ctx).Text("MaskEdit2");
  const QDateTime now = ctx.clock().Now();
  const QDate devDate = QDate::fromString(date.trimmed(), QStringLiteral("dd.MM.yyyy"));
  const QTime devTime = QTime::fromString(time.trimmed().left(5), QStringLiteral("HH:mm"));
  const QString both = QStringLiteral("в комп. :%1/ в коррект. %2 %3")
                           .arg(now.toString(QStringLiteral("dd.MM.yyyy HH:mm")), date, time);
  if (devDate != now.date() || !devTime.isValid()) {
    Fail(ctx, PollStepText(17), QStringLiteral("ошибка даты - ") + both);
    return;
  }
  p.TimeDiffMin = (now.time().hour() * 60 + now.time().minute()) - (devTime.hour() * 60 + devTime.minute());
  Log(ctx, kBlack, QStringLiteral("даты - ") + both);
  if (p.TimeDiffMin >= -2 && p.TimeDiffMin <= 2) {
    Go(ctx, 90);
    return;
  }
  p.TimeDiffMin = qBound(-9, p.TimeDiffMin, 9);
  SendPollRequest(ctx);
  Go(ctx, 32);
}

void ClockWritten(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!TakeReply(ctx)) return;
  ++p.ParWrStep;
  p.TimeDoneFlag = 1;
  p.TimeCorrTime = ctx.clock().Now();
  if (p.ParWrStep > 2) RequestParams(ctx, 33);
  else SendPollRequest(ctx);
}

void InstantStart(shell::AppContext& ctx) {
  if (!TakeReply(ctx)) return;
  Log(ctx, kBlack, PollStepText(kTaskInstant));
  Link(ctx).ReqKind = 15;
  devlink::SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0);
  Go(ctx, 51);
}

void NextTask(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  auto& L = Link(ctx);
  L.ReplyDone = 0;
  if (p.PollTaskIdx >= kLastTask) {
    Go(ctx, 100);
    return;
  }
  ++p.PollTaskIdx;
  if (NextPollTask(ctx) == 0) {
    Go(ctx, 100);
    return;
  }
  L.ReplyDone = 1;
  switch (p.PollTaskIdx) {
    case kTaskGas: Go(ctx, 40); break;
    case kTaskClock: Go(ctx, 30); break;
    case kTaskInstant: Go(ctx, 50); break;
    default: Go(ctx, 3);
  }
}

// State 120: a telephone line is hung up; without a data connection only the modem's hang-up
// is run, so a lost carrier never leaves the machine waiting for a connection.
void CloseLink(shell::AppContext& ctx) {
  if (!Poll(ctx).PhoneLink()) {
    Go(ctx, 123);
    return;
  }
  Go(ctx, 121);
  if (DebugPortOn(ctx)) SwitchToDebugPort(ctx);
}

void WriteBookOnly(shell::AppContext& ctx) {
  ctx.Part<database::WriteState>().DbWritePending = 1;
  ctx.Part<PollTimers>().WaitBDDue = ctx.clock().Now().addMSecs(PollTimers::kWaitBDMs);
}

// State 123: what was read goes to the database; a failed device gets its read-book record.
void DatabaseWrite(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  const bool phone = p.PhoneLink(), direct = p.LinkKind == DirectKind();
  if (p.PollIdentReq) {
    Go(ctx, 110);
    database::StartWrBD(ctx, phone ? 1 : 2);
    return;
  }
  Go(ctx, 124);
  if (p.PollResultText.isEmpty() || !(phone || direct)) return;
  ctx.Part<database::WriteState>().DataSrcKind = phone ? 1 : 2;
  Go(ctx, 110);
  if (p.TaskStartedFlag) database::StartWrBD(ctx, phone ? 1 : 2);
  else WriteBookOnly(ctx);
}

void NextDevice(shell::AppContext& ctx) {
  devlink::ClosePortCor(ctx);
  if (EndPollDevice(ctx)) ResetPollStep(ctx);
}

void PollPortError(shell::AppContext& ctx) {
  ctx.Part<DialLayer>().PortErrRS = 0;
  Go(ctx, 70);
  Log(ctx, kRed, QStringLiteral("ошибка порта!!! ") + Cfg(ctx)[kCfgPort]);
}

void Timer_TaimOutModTimer(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  ++p.DialPauseSec;
  Charg(ctx).SetText(ChargRecord::LabeledEdit_TimeRepeatMod, QString::number(p.DialPauseSec));
}

void Timer_WaitBDTimer(shell::AppContext& ctx) {
  auto& w = ctx.Part<database::WriteState>();
  ctx.Part<PollTimers>().WaitBDDue = {};
  w.ArcFlagsRd = w.ArcFlagsWr = QStringLiteral("00000000000");
  database::ResetFirstLastRec(ctx);
  database::WrBookQRec(ctx, CorIdOfItem(ctx, Poll(ctx).PollDevIdx));
  w.DbWritePending = 0;
}

// The due times of the dial pause counter and the read-book writer.
void RunDueTimers(shell::AppContext& ctx) {
  PollTimers& t = ctx.Part<PollTimers>();
  const QDateTime now = ctx.clock().Now();
  while (t.TaimOutModNext.isValid() && now >= t.TaimOutModNext) {
    t.TaimOutModNext = t.TaimOutModNext.addMSecs(PollTimers::kTaimOutModMs);
    Timer_TaimOutModTimer(ctx);
  }
  if (t.WaitBDDue.isValid() && now >= t.WaitBDDue) Timer_WaitBDTimer(ctx);
}

void AbortCheck(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (!p.PollStopped || !p.StepTimerOn) return;
  p.StepTimerOn = false;
  ++ctx.Part<PollTimers>().stepGeneration;
  Log(ctx, kRed, PollStepText(18));
}

// The re-entry guard of PollStep: a modal window opened inside a step pumps the timers.
struct StepGuard {
  bool inStep = false;
};

void ArmStepTimer(shell::AppContext& ctx, quint32 generation) {
  ctx.clock().CallAfter(PollTimers::kStepMs, &ctx, [&ctx, generation] {
    if (ctx.Part<PollTimers>().stepGeneration != generation || !Poll(ctx).StepTimerOn) return;
    Timer_StepChTimer(ctx);
    if (ctx.Part<PollTimers>().stepGeneration == generation && Poll(ctx).StepTimerOn) ArmStepTimer(ctx, generation);
  });
}

}  // namespace

void PollStep(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  if (p.PollStopFlag) return;
  StepGuard& guard = ctx.Part<StepGuard>();
  if (guard.inStep) return;
  guard.inStep = true;
  const quint16 before = p.PollStepNo;
  if (ctx.Part<DialLayer>().PortErrRS) PollPortError(ctx);
  auto& L = Link(ctx);
  switch (p.PollStepNo) {
    case 0: TakeDevice(ctx); break;
    case 60:
      if (!p.PortReadyFlag) break;
      p.LinkDataMode = 0;
      Log(ctx, kBlack, QStringLiteral("запрос телефона - %1 -> %2").arg(Quoted(Cfg(ctx)[kCfgPhone]), p.PollDevName));
      StartDialScenario(ctx, 1);
      Go(ctx, 61);
      break;
    case 61: DialOutcome(ctx); break;
    case 62:
      if (p.DialPauseSec > PauseSec(ctx)) {
        Go(ctx, 60);
        ctx.Part<PollTimers>().TaimOutModNext = {};
      }
      break;
    case 1:
      if (!p.PortReadyFlag) break;
      Log(ctx, kBlack, QStringLiteral("начало опроса  - > %1").arg(Quoted(p.PollDevName)));
      Go(ctx, 2);
      Log(ctx, kBlack, PollStepText(0));
      L.ReplyDone = 0;
      archives::OpenVersRS(ctx, 3);
      break;
    case 2:
      if (!L.ReplyDone) break;
      p.PollIdentReq = 1;
      RequestParams(ctx, 3);
      break;
    case 3: CheckNumberAndStart(ctx); break;
    case 4: FindStoredEnd(ctx); break;
    case 5:
      if (TakeReply(ctx)) ReadRest(ctx);
      break;
    case 40: GasStart(ctx); break;
    case 41: GasNext(ctx); break;
    case 42: RequestParams(ctx, 43); break;
    case 43:
      if (!TakeReply(ctx)) break;
      p.GasWriteTime = ctx.clock().Now();
      p.GasDoneFlag = 1;
      Go(ctx, 90);
      break;
    case 30: ClockStart(ctx); break;
    case 31: ClockCompare(ctx); break;
    case 32: ClockWritten(ctx); break;
    case 33:
      if (TakeReply(ctx)) Go(ctx, 90);
      break;
    case 50: InstantStart(ctx); break;
    case 51:
      if (!L.ReplyDone) break;
      p.InstantReadFlag = 1;
      p.InstantTime = ctx.clock().Now();
      Go(ctx, 90);
      break;
    case 90: NextTask(ctx); break;
    case 70:
      if (p.PollResultText.isEmpty()) {
        p.PollResultText = PollStepText(12);
        Log(ctx, kRed, p.PollResultText);
      }
      LogPollEvent(ctx, 4);
      Go(ctx, 120);
      break;
    case 100:
      LogPollEvent(ctx, 5);
      Log(ctx, kBlack, QStringLiteral("прибор %1 опрос завершен").arg(Quoted(p.PollDevName)));
      Go(ctx, 120);
      break;
    case 120: CloseLink(ctx); break;
    case 121:
      if (!p.PortReadyFlag) break;
      StartDialScenario(ctx, p.LinkDataMode == 1 ? 2 : 3);
      Go(ctx, 122);
      break;
    case 122:
      if (DialIdle(ctx.Part<DialLayer>())) Go(ctx, 123);
      break;
    case 123: DatabaseWrite(ctx); break;
    case 110:
      if (ctx.Part<database::WriteState>().DbWritePending == 0) Go(ctx, 124);
      break;
    case 80:
    case 124: NextDevice(ctx); break;
    default: break;
  }
  guard.inStep = false;
  // A state that has done its work hands on to the next at once; a waiting state waits.
  if (p.PollStepNo != before) p.FlagChanged();
}

void Timer_StepChTimer(shell::AppContext& ctx) {
  if (!Poll(ctx).StepTimerOn) return;
  RunDueTimers(ctx);
  DialTick(ctx);
  PollStep(ctx);
  AbortCheck(ctx);
}

void ResetPollStep(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  p.PollStepNo = 0;
  p.LinkDataMode = 0;
  p.PollStopped = false;
  Link(ctx).SelRdRun = false;
}

void StartStepTimer(shell::AppContext& ctx) {
  Poll(ctx).StepTimerOn = true;
  ArmStepTimer(ctx, ++ctx.Part<PollTimers>().stepGeneration);
}

void StopPollTimers(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  PollTimers& t = ctx.Part<PollTimers>();
  p.StepTimerOn = false;
  ++t.stepGeneration;
  if (t.TaimOutModNext.isValid()) {
    t.TaimOutModNext = {};
    Log(ctx, kBlack, PollStepText(20));
  }
  if (p.PollMode == 3) return;
  p.PollMode = 0;
  if (ctx.shell.ProgEdition == 1) shell::Call(ctx.Part<shell::Hooks>().SetPollControls, true);
}

bool NextPollDevice(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  const auto& list = Charg(ctx).CheckListBox_ChCor;
  for (int i = qMax(0, p.PollDevIdx); i < list.Count(); ++i) {
    if (!list.Checked(i)) continue;
    p.PollDevIdx = i;
    p.PollDevId = CorIdOfItem(ctx, i);
    return true;
  }
  return false;
}

quint8 NextPollTask(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  // Task indices count from 1 in the flag text; those beyond the last task have no routine.
  for (int i = qMax(1, p.PollTaskIdx); i <= qMin(int(p.PollTaskFlags.size()), kLastTask); ++i) {
    if (p.PollTaskFlags[i - 1] != u'1') continue;
    p.PollTaskIdx = i;
    switch (i) {
      case kTaskGas: return 2;
      case kTaskClock: return 3;
      case kTaskInstant: return 4;
      default: return 1;
    }
  }
  return 0;
}

bool EndPollDevice(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  Charg(ctx).SetText(ChargRecord::LabeledEdit_qCorr, QString());
  bool more = false;
  if (p.PollMode == 1) {
    StopPollTimers(ctx);
  } else {
    ++p.PollDevIdx;
    more = NextPollDevice(ctx);
    if (!more) {
      Charg(ctx).SetText(ChargRecord::LabeledEdit_curGroup, QString());
      LogPollEvent(ctx, 2);
      StopPollTimers(ctx);
    }
  }
  CloseAllBD(ctx);
  return more;
}

QString CorIdOfItem(shell::AppContext& ctx, int index) {
  return archives::LineIdent(Charg(ctx).CheckListBox_ChCor.Item(index));
}

void CloseAllBD(shell::AppContext& ctx) {
  shell::Call(ctx.Part<params::CorrectHooks>().RefreshAllBD);
  auto& tables = database::Tables(ctx);
  tables.CloseTabBD(database::kind::Mesk);
  tables.CloseArcTabsBD();
}

}  // namespace polling
