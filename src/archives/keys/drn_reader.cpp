/*
 * Runs the read, erase, test and state query of the serial memory key as step machines over one
 * shared link. Every operation begins with the version command; DrnAnswer sets a done flag for the
 * command step, and the machine waiting for that flag sends the next command. SendDrnCmd clears
 * the flags, so an operation has one command in flight at a time. Timers drive erase, test and
 * state query, while the read loops inside DRN_RdClick. DrnOp tells which one runs: 1 read, 2
 * erase, 3 test, 4 states, 0 none. RegisterDrn must have connected the timers and link handlers
 * first.
 */
#include "drn_reader.h"

#include "drn_files.h"
#include "drn_frames.h"
#include "drn_zone_load.h"
#include "key_state.h"
#include "archives/common/lang_text.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/device_caps.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

using Icon = shell::UiPort::Icon;
DrnState& Drn(shell::AppContext& ctx) { return ctx.Part<KeyState>().drn; }
devlink::ClassicLink& Link(shell::AppContext& ctx) { return ctx.Part<devlink::ClassicLink>(); }
devlink::SerialFacade& Port(shell::AppContext& ctx) { return ctx.Part<devlink::SerialFacade>(); }
void Changed(DrnState& d) {
  if (d.viewChanged) d.viewChanged();
}
QString PortName(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Text(shell::SettingsRecord::ComboBox_RS_USB);
}
// The memory-key adapter switch of the settings window.
bool AdapterOn(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_ErUSB);
}
int ZoneCount(const DrnState& d) { return d.Drn8Zones ? 8 : 16; }

void ClearDrnDone(DrnState& d) { d.DrnDone.fill(0); }
void ClearDrnErrBoxes(DrnState& d) { d.view.errBoxes.fill(false); }

void SendNew(shell::AppContext& ctx, quint8 step, const QByteArray& frame) { SendDrnCmd(ctx, step, frame, true); }

void ShowStatus(DrnState& d, const QString& text) {
  d.view.Panel5 = true;
  d.view.Panel5Text = text;
}

// Zone texts by state, or "После теста" for all after a test; captions "N ...".
void ShowZoneStates(DrnState& d) {
  const bool tested = (d.DrnZoneState[0] & 0x0C) != 0;
  for (int z = 0; z < 16; ++z) {
    DrnZoneView& zv = d.view.zones[z];
    zv.caption = QStringLiteral("N ...");
    const quint8 s = d.DrnZoneState[z] & 7;
    zv.text = tested ? QStringLiteral(u"После теста") : (s == 0 || s == 1 || s == 3) ? DrnZoneStateText(s) : QString();
  }
}

// Besides answering, this opens the port, so the caller can send at once. It refuses while the
// adapter switch is on or another operation holds DrnOp.
bool DeviceCommandAllowed(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  if (!CheckDrnPort(ctx) || AdapterOn(ctx)) return false;
  if (!OpenDrnLink(ctx)) return false;
  return d.DrnOp == 0;
}

void FailRead(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  d.DrnOp = 0;
  d.DrnLoopStop = 1;
  CloseDrnFiles(ctx);
  d.view.Panel6 = false;
  ctx.ui().Message(QStringLiteral(u"Чтение ДРН - БРАК!!!"), Icon::Error);
}

// Step 5 of the read: one zone examined and its records written.
int ExamineZone(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  const int z = d.DrnZone;
  if ((d.DrnZoneState[z] & 7) == 3) ExamineDrnZone(ctx, z);
  // Read after ExamineDrnZone, so the display and the records show the state that call leaves.
  const quint8 s = d.DrnZoneState[z];
  DrnZoneView& zv = d.view.zones[z];
  if ((s & 7) == 3) {
    zv.caption = "N " + QString::number(d.DrnZoneNumber).rightJustified(6, '0');
    zv.text = d.DrnZoneText;
    zv.enabled = true;
  } else {
    zv.caption = QStringLiteral("N ...");
    zv.text = DrnZoneStateText(s);
  }
  // Each zone writes exactly three records, with "0" where there is no number or text, because
  // LoadDrnStat steps through the list by three.
  WriteDrnStatRec(ctx, QString::number(s));
  WriteDrnStatRec(ctx, (s & 7) == 3 ? QString::number(d.DrnZoneNumber) : QStringLiteral("0"));
  WriteDrnStatRec(ctx, (s & 7) == 3 ? d.DrnZoneText : QStringLiteral("0"));
  if (++d.DrnZone > d.DrnLastZone) {
    d.view.Gauge1 = 0;
    d.view.Panel6 = false;
    CloseDrnFile(ctx, 3);
    CloseDrnStat(ctx);
    return 0;
  }
  return 1;
}

void RequestBlock(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  SendNew(ctx, kDrnBlock, BuildDrnBlockCmd(d.DrnZone, d.DrnBlock));
}

// Progress steps of the test (op 3) and the erase (op 2).
void ProgressTick(shell::AppContext& ctx, bool erase) {
  DrnState& d = Drn(ctx);
  devlink::LinkTimer& timer = erase ? d.Timer5 : d.Timer4;
  const int interval = erase ? d.Timer5Ms : d.Timer4Ms;
  KeyState& k = ctx.Part<KeyState>();
  const QString what = erase ? QStringLiteral(u"Стирание ДРН") : QStringLiteral(u"Тест ДРН");
  // DrnStopClick sets KeyAbort and leaves the timers running, so the stop is noticed and reported
  // at the next tick.
  if (k.KeyAbort) {
    EndDrnOp(ctx, what + (erase ? QStringLiteral(u" прервано!!!") : QStringLiteral(u" прерван!!!")), false);
    return;
  }
  bool again = true;
  switch (d.DrnOpStep) {
    case 0:
      if (d.DrnDone[kDrnVersion]) {
        SendNew(ctx, erase ? kDrnErase : kDrnTest, erase ? DrnEraseCmd() : DrnTestCmd());
        d.DrnOpStep = 1;
      }
      break;
    case 1:
      if (d.DrnDone[erase ? kDrnErase : kDrnTest]) {
        SendNew(ctx, kDrnProgress, DrnProgressCmd());
        d.view.Panel6 = true;
        d.DrnOpStep = 2;
      }
      break;
    case 2:
      if (d.DrnDone[kDrnProgress]) {
        const QByteArray& p = Link(ctx).RxPayload;
        // The first byte holds a bit for the running work, the second the faults and the third the
        // progress shown in the gauge.
        const quint8 busy = p.size() > 0 ? quint8(p[0]) : 0, fault = p.size() > 1 ? quint8(p[1]) : 0;
        d.view.Gauge1 = p.size() > 2 ? quint8(p[2]) : 0;
        // Low supply is tested before the general fault, so it is the one named when both bits are
        // set.
        if (fault & 0x40) {
          EndDrnOp(ctx, what + QStringLiteral(u" - мало питания!!!"), false);
          again = false;
        } else if (fault & 0x08) {
          EndDrnOp(ctx, what + QStringLiteral(u" - БРАК!!!"), false);
          again = false;
        } else if (!(busy & (erase ? 0x10 : 0x08))) {
          again = false;
          if (erase) {
            // An erase is confirmed by reading the zone states: operation 4 takes over with
            // Timer6, and CheckDrnZoneState gives the final message because DrnEraseMode is still
            // 1.
            d.Timer5.Stop();
            d.DrnOpStep = 0;
            d.DrnOp = 4;
            SendNew(ctx, kDrnVersion, DrnVersionCmd());
            d.Timer6.Start(d.Timer6Ms);
          } else {
            EndDrnOp(ctx, QStringLiteral(u"Тест ДРН - НОРМА"), true);
          }
        } else {
          SendNew(ctx, kDrnProgress, DrnProgressCmd());
        }
      }
      break;
    default:
      break;
  }
  Changed(d);
  // The tick keeps itself going, and a finished or replaced operation does not start this timer
  // again.
  if (again && d.DrnOp == (erase ? 2 : 3)) timer.Start(interval);
}

void StatesTick(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  // Once a stop or a timeout has set DrnOp to 0, the tick ends here without starting the timer
  // again.
  if (d.DrnOp != 4) return;
  // The zone count is known only from the version answer, which sets Drn8Zones, so the state query
  // cannot be sent earlier.
  if (d.DrnOpStep == 0 && d.DrnDone[kDrnVersion]) {
    d.view.SpinEdit2 = ZoneCount(d);
    SendNew(ctx, kDrnStates, DrnStatesCmd(d.Drn8Zones));
    d.DrnOpStep = 1;
  } else if (d.DrnOpStep == 1 && d.DrnDone[kDrnStates]) {
    if (!CheckDrnZoneState(ctx)) {
      d.view.Panel6 = false;
      d.view.Panel5 = true;
    } else {
      ShowDrnZones9to16(ctx, !d.Drn8Zones);
      d.view.Panel5 = false;
      ShowZoneStates(d);
    }
    d.DrnOp = 0;
    Changed(d);
    return;
  }
  Changed(d);
  d.Timer6.Start(d.Timer6Ms);
}

// Common start of test and erase: no command is sent before the question is answered with yes, and
// the rest runs from the timer ticks. DrnEraseMode stays set through the state query that follows
// an erase.
void StartOp(shell::AppContext& ctx, quint8 op, const QString& question, const QString& status, bool erase) {
  DrnState& d = Drn(ctx);
  if (!DeviceCommandAllowed(ctx)) return;
  d.DrnEraseMode = erase ? 1 : 0;
  ctx.Part<KeyState>().KeyAbort = 0;
  DrnDtrPulse(ctx);
  if (!ctx.ui().Confirm(question)) return;
  d.view.Gauge1 = 0;
  d.view.Gauge1Max = 100;
  d.DrnOpStep = 0;
  d.DrnOp = op;
  ShowStatus(d, status);
  SendNew(ctx, kDrnVersion, DrnVersionCmd());
  (erase ? d.Timer5 : d.Timer4).Start(erase ? d.Timer5Ms : d.Timer4Ms);
  Changed(d);
}

}  // namespace

void ResetDrnZones(shell::AppContext& ctx) {
  for (DrnZoneView& z : Drn(ctx).view.zones) z = DrnZoneView{};
}

void ShowDrnZones9to16(shell::AppContext& ctx, bool visible) {
  DrnView& v = Drn(ctx).view;
  v.zones9to16 = visible;
  if (!visible && v.SpinEdit2 > 8) v.SpinEdit2 = 8;
}

// The display, the timers and DrnOp are reset before the message, so no progress tick goes on with
// the operation while it is shown.
void EndDrnOp(shell::AppContext& ctx, const QString& text, bool warning) {
  DrnState& d = Drn(ctx);
  d.view.Gauge1 = 0;
  d.DrnOp = 0;
  d.view.Panel6 = false;
  d.Timer4.Stop();
  d.Timer5.Stop();
  d.view.Panel5 = false;
  d.view.Panel5Text.clear();
  Changed(d);
  ctx.ui().Message(text, warning ? Icon::Warning : Icon::Error);
}

void DrnStartUp(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  ShowStatus(d, QString());
  Link(ctx).Timer1.Stop();
  ResetDrnZones(ctx);
  if (LoadDrnStat(ctx)) {
    ShowDrnZones9to16(ctx, !d.Drn8Zones);
    d.view.Panel5 = false;
  }
  d.DrnWindowOpen = 1;
  d.view.deviceItems = !AdapterOn(ctx) && !Link(ctx).RawPortMode && !d.PortMissing;
  d.DrnOp = 0;
  Changed(d);
}

void DrnClose(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  d.DrnWindowOpen = 0;
  d.Timer2.Stop();
  d.Timer4.Stop();
  d.Timer5.Stop();
  d.Timer6.Stop();
  CloseDrnFiles(ctx);
  CloseDrnStat(ctx);
  if (!AdapterOn(ctx)) CloseDrnPort(ctx);
}

bool CheckDrnPort(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  auto& port = Port(ctx);
  port.SetPortNameRS(PortName(ctx));
  if (port.Active().PortPresent()) return true;
  d.PortMissing = 1;
  d.view.deviceItems = false;
  Changed(d);
  ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! инициализации порта "), Icon::Error);
  return false;
}

bool OpenDrnLink(shell::AppContext& ctx) {
  devlink::ClosePortCor(ctx);
  if (OpenDrnPort(ctx)) return true;
  ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! инициализации порта "), Icon::Error);
  return false;
}

bool OpenDrnPort(shell::AppContext& ctx) {
  auto& port = Port(ctx);
  const QString name = PortName(ctx);
  port.SetPortNameRS(name);
  if (!port.Active().PortPresent()) {
    ctx.ui().Message(devlink::PortErrorText(ctx, shell::MsgTab3.Text(2, ctx.shell.LangUI) + name, name), Icon::Error);
    return false;
  }
  // An open port is kept with the settings it has; speed, interval and DTR are set only when it is
  // opened here.
  if (port.IsPortOpenRS()) return true;
  port.SetSpeedRS(QStringLiteral("115200"));
  Link(ctx).Timer1Interval = 1500;
  if (!port.OpenPortRS()) return false;
  port.SetDtrRS(true);
  return true;
}

void CloseDrnPort(shell::AppContext& ctx) {
  auto& port = Port(ctx);
  if (port.Active().PortPresent() && port.IsPortOpenRS()) port.ClosePortRS();
}

// Each operation does this before its version command, and it leaves DTR on.
void DrnDtrPulse(shell::AppContext& ctx) {
  Port(ctx).SetDtrRS(false);
  shell::DelayMs(5);
  Port(ctx).SetDtrRS(true);
}

// With isNew false the step and frame arguments are ignored: the stored frame goes out again with
// the same expected length, and the tries left are not refilled.
void SendDrnCmd(shell::AppContext& ctx, quint8 step, const QByteArray& frame, bool isNew) {
  DrnState& d = Drn(ctx);
  auto& L = Link(ctx);
  ClearDrnErrBoxes(d);
  // Flags and received bytes of the previous command are cleared before sending, so an old answer
  // cannot pass for the new one.
  ClearDrnDone(d);
  L.RxBufRS.clear();
  if (isNew) {
    d.DrnStep = step;
    L.LastFrameRS = WithDrnCheck(frame);
    L.RxLenRS = quint16(DrnAnswerLen(frame));
    L.RepeatLeftRS = kDrnTries;
  }
  if (L.RawPortMode) return;
  if (!Port(ctx).Active().PortPresent()) {
    CloseDrnPort(ctx);
    L.RawPortMode = 1;
    return;
  }
  if (Port(ctx).SendStrRS(L.LastFrameRS)) {
    devlink::Call(L.h.LogTxRS, L.LastFrameRS);
    d.Timer2.Start(d.Timer2Ms);
  } else {
    ctx.ui().Message(LangText(ctx.shell.LangUI, "ПОМИЛКА COM порту", "ОШИБКА COM порта", "COM port ERROR"), Icon::Error);
  }
}

// RxLenRS comes from the last new command in SendDrnCmd. The payload is kept in the link, where
// DrnAnswer and ProgressTick read it.
bool CheckDrnAnswer(shell::AppContext& ctx, const QByteArray& rx) {
  auto& L = Link(ctx);
  return CheckDrnAnswerBytes(rx, L.RxLenRS, &L.RxPayload);
}

void DrnAnswer(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  auto& L = Link(ctx);
  d.Timer2.Stop();
  const QByteArray& p = L.RxPayload;
  switch (d.DrnStep) {
    case kDrnVersion:
      d.view.LabeledEdit1 = QString::fromLatin1(p);
      // A version text holding "u208" means an eight-zone key; any other means sixteen.
      d.Drn8Zones = p.contains("u208") ? 1 : 0;
      break;
    case kDrnStates:
      for (int i = 0; i < qMin<qsizetype>(16, p.size()); ++i) d.DrnZoneState[i] = quint8(p[i]);
      d.view.StaticText17 = DrnStateBytesText(p.left(8), 0);
      d.view.StaticText18 = DrnStateBytesText(p.mid(8, 8), 8);
      break;
    case kDrnBlock:
      // State 1 is an incomplete record, so its blocks are stored without this test.
      if (d.DrnVerify == 1 && (d.DrnZoneState[d.DrnZone] & 7) != 1 && !DrnBlockSumOk(p)) {
        // With 5 tries the first three bad sums ask again (4, 3, 2 left); the fourth leaves 1,
        // marks the zone with state 5 and lets the block be stored. Timeouts use up the same
        // count. The return leaves the done flag clear, so the read loop goes on waiting.
        --L.RepeatLeftRS;
        if (L.RepeatLeftRS > 1) {
          SendDrnCmd(ctx, kDrnBlock, QByteArray(), false);
          return;
        }
        d.DrnZoneState[d.DrnZone] = 5;
      }
      // A bad block is stored too, since a record's place in the files follows from the number of
      // blocks before it. Only the first 256 payload bytes are kept, 64 in each file.
      for (int k = 0; k < 4; ++k) WriteDrnRec(ctx, k, p.mid(k * kDrnRec, kDrnRec));
      break;
    default:
      break;
  }
  if (d.DrnStep < d.DrnDone.size()) d.DrnDone[d.DrnStep] = 1;
  Changed(d);
}

void DrnAnswerTimeout(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  auto& L = Link(ctx);
  d.Timer2.Stop();
  // With 5 tries and no answer the frame goes out five times: four timeouts send it again, and the
  // fifth ends the operation.
  --L.RepeatLeftRS;
  if (!L.RxBufRS.isEmpty()) devlink::Call(L.h.LogRxRS, L.RxBufRS);
  if (L.RepeatLeftRS > 0) {
    SendDrnCmd(ctx, d.DrnStep, QByteArray(), false);
    return;
  }
  const QByteArray rx = L.RxBufRS;
  d.DrnVerify = 0;
  switch (d.DrnOp) {
    case 1: FailRead(ctx); break;
    case 2:
      d.Timer5.Stop();
      EndDrnOp(ctx, QStringLiteral(u"Стирание ДРН - БРАК!!!"), false);
      break;
    case 3:
      d.Timer4.Stop();
      EndDrnOp(ctx, QStringLiteral(u"Тест ДРН - БРАК!!!"), false);
      break;
    case 4:
      d.DrnOp = 0;
      d.Timer6.Stop();
      ctx.ui().Message(QStringLiteral(u"Чтение состояния ДРН - БРАК!!!"), Icon::Error);
      break;
    default: break;
  }
  for (int box : DiagnoseDrnAnswer(rx, L.RxLenRS)) d.view.errBoxes[box] = true;
  L.RxBufRS.clear();
  L.RxPayload.clear();
  Changed(d);
}

// Does the whole read within this call: answers and timeouts come in during the waits of the loop
// and set the flags DrnReadStep looks at.
void DRN_RdClick(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  if (!DeviceCommandAllowed(ctx)) return;
  d.DrnEraseMode = 0;
  d.DrnLoopStop = 0;
  if (d.view.SpinEdit1 > d.view.SpinEdit2) {
    ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! Зона начала чтения > Последней зоны "), Icon::Error);
    return;
  }
  DrnDtrPulse(ctx);
  ctx.Part<KeyState>().KeyAbort = 0;
  ClearDrnDone(d);
  ResetDrnZones(ctx);
  // Both the block files and the zone list are emptied first. The list then holds only the key
  // kind, so DrnStoredRange finds no zones until a full read starts a new list.
  if (!CreateDrnFiles(ctx)) {
    CloseDrnFiles(ctx);
    CloseDrnStat(ctx);
    ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! при создании файлов "), Icon::Error);
    return;
  }
  CloseDrnStat(ctx);
  d.DrnOpStep = 0;
  d.DrnVerify = 1;
  d.DrnOp = 1;
  SendNew(ctx, kDrnVersion, DrnVersionCmd());
  // A step that moved nothing waits for the next event (an answer, a timer), at most 1 ms.
  bool waited = false;
  while (!d.DrnLoopStop) {
    if (waited)
      shell::WaitForEvent(1);
    else
      shell::DelayMs(0);
    const int before = d.DrnOpStep;
    // The wait may have let a timeout fail the read, so the stop flag is tested again.
    if (d.DrnLoopStop || d.PortMissing || DrnReadStep(ctx) == 0) break;
    waited = d.DrnOpStep == before;
  }
  if (d.DrnOp == 1) d.DrnOp = 0;
  Changed(d);
}

// Does at most one step and returns 1 to go on or 0 to end the loop. Steps 0 and 1 wait for
// version and states, 2 and 3 fetch one block after another, 4 starts the zone list and 5 examines
// one zone per call.
int DrnReadStep(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  if (ctx.Part<KeyState>().KeyAbort) {
    d.view.Panel6 = false;
    d.DrnOp = 0;
    d.Timer2.Stop();
    CloseDrnFiles(ctx);
    ctx.ui().Message(QStringLiteral(u"Чтение прервано!!!"), Icon::Warning);
    return 0;
  }
  switch (d.DrnOpStep) {
    case 0:
      if (d.DrnDone[kDrnVersion]) {
        if (d.Drn8Zones && d.view.SpinEdit2 > 8) d.view.SpinEdit2 = 8;
        SendNew(ctx, kDrnStates, DrnStatesCmd(d.Drn8Zones));
        d.DrnOpStep = 1;
      }
      return 1;
    case 1: {
      if (!d.DrnDone[kDrnStates]) return 1;
      if (!CheckDrnZoneState(ctx)) {
        d.view.Panel5 = true;
        d.view.Panel6 = false;
        CloseDrnFiles(ctx);
        return 0;
      }
      ShowDrnZones9to16(ctx, !d.Drn8Zones);
      d.view.Panel5 = false;
      ShowZoneStates(d);
      d.view.Panel6 = true;
      SetZoneGaugeMax(ctx);
      // Window numbers are 1-based and are brought into the key's range: 1 to 16 becomes 0 to 15,
      // or at most 7 with eight zones.
      d.DrnLastZone = quint8(qBound(0, d.view.SpinEdit2 - 1, ZoneCount(d) - 1));
      // This is the end of the block range, not its length: starting at 100 with 200 here reads
      // blocks 100 to 199 in the first zone and 0 to 199 in the zones after it.
      d.DrnBlockCount = quint16(qBound(1, d.view.LabeledEdit3.toInt(), kDrnBlocksPerZone));
      d.DrnZone = quint8(qBound(0, d.view.SpinEdit1 - 1, int(d.DrnLastZone)));
      d.DrnFilesFirstZone = d.DrnZone;
      d.DrnBlock = quint16(qBound(0, d.view.LabeledEdit5.toInt(), kDrnBlocksPerZone - 1));
      const quint8 s = d.DrnZoneState[d.DrnZone];
      if (s == 0 || s == 1) {
        d.view.Gauge1 = 0;
        d.view.Panel6 = false;
        d.DrnOp = 0;
        CloseDrnFiles(ctx);
        ctx.ui().Message(QStringLiteral(u"Нет данных !!!"), Icon::Error);
        return 0;
      }
      RequestBlock(ctx);
      d.DrnOpStep = 2;
      Changed(d);
      return 1;
    }
    case 2:
      if (d.DrnDone[kDrnBlock]) {
        d.DrnDone[kDrnBlockTaken] = 1;
        d.DrnOpStep = 3;
      }
      return 1;
    case 3:
      if (!d.DrnDone[kDrnBlockTaken]) return 1;
      ++d.DrnBlock;
      ++d.view.Gauge1;
      if (d.DrnBlock >= d.DrnBlockCount) {
        ++d.DrnZone;
        // An empty zone ends the read even when later ones hold data, so the zones in the files
        // follow one another without a gap.
        if (d.DrnZone > d.DrnLastZone || (d.DrnZoneState[d.DrnZone] & 7) == 0) {
          CloseDrnFiles(ctx);
          d.DrnVerify = 0;
          d.DrnOp = 0;
          d.DrnOpStep = 4;
          return 1;
        }
        d.DrnBlock = 0;
      }
      RequestBlock(ctx);
      d.DrnOpStep = 2;
      Changed(d);
      return 1;
    case 4: {
      // Only a read of whole zones gets a zone list, because the files are divided into zones by
      // 512 records each.
      const bool full = d.view.LabeledEdit5.toInt() == 0 && d.view.LabeledEdit3.toInt() == kDrnBlocksPerZone;
      if (!full) return 0;
      d.DrnZone = quint8(d.DrnFilesFirstZone);
      if (!OpenDrnFile(ctx, 3)) {
        ctx.ui().Message(QStringLiteral(u"Ошибка открытия файла!!!"), Icon::Error);
        return 0;
      }
      // The list is created anew because the key kind is known only since the version answer.
      CreateDrnStat(ctx);
      WriteDrnStatRec(ctx, QString::number(d.DrnFilesFirstZone + 1));
      d.DrnOpStep = 5;
      return 1;
    }
    case 5: {
      const int more = ExamineZone(ctx);
      Changed(d);
      return more;
    }
    default:
      return 0;
  }
}

void DRN_TestClick(shell::AppContext& ctx) {
  StartOp(ctx, 3, QStringLiteral(u"Тест ДРН запустить?"), QStringLiteral(u"ТЕСТ ДРН"), false);
}

void DRN_ClearClick(shell::AppContext& ctx) {
  StartOp(ctx, 2, QStringLiteral(u"Информацию на ДРН стереть?"), QStringLiteral(u"Стирание данных с ДРН"), true);
}

void DRN_sostClick(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  if (!DeviceCommandAllowed(ctx)) return;
  // With 0 here CheckDrnZoneState reports an erased key as a state and not as the end of an erase.
  d.DrnEraseMode = 0;
  DrnDtrPulse(ctx);
  ctx.Part<KeyState>().KeyAbort = 0;
  ResetDrnZones(ctx);
  d.DrnOpStep = 0;
  d.DrnOp = 4;
  SendNew(ctx, kDrnVersion, DrnVersionCmd());
  d.Timer6.Start(d.Timer6Ms);
  Changed(d);
}

void DrnStopClick(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  // The read loop and the erase and test ticks see this flag and report the stop; the state query
  // ends silently because DrnOp is 0.
  ctx.Part<KeyState>().KeyAbort = 1;
  d.DrnOp = 0;
  auto& port = Port(ctx);
  if (port.Active().PortPresent() && !port.IsPortOpenRS()) {
    port.SetDtrRS(false);
    port.SetRtsRS(false);
  }
}

// Judges the whole key by the state of its first zone. False means the operation has ended with a
// message and DrnOp 0, so callers stop there.
bool CheckDrnZoneState(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  const quint8 s = d.DrnZoneState[0];
  QString text;
  Icon icon = Icon::Error;
  if (s == 0) {
    text = QStringLiteral(u"Неопределенное состояние ДРН !!!");
  } else if ((s & 0x0F) == 2) {
    text = QStringLiteral(u"Состяние ДРН не определено!!!");
  } else if ((s & 0x04) && !(s & 0x08)) {
    text = QStringLiteral(u"Тест ДРН незавершен!!!");
  } else if (s & 0x08) {
    text = QStringLiteral(u"ДРН после теста!!!");
    icon = Icon::Warning;
  } else if (s == 0xA0) {
    // 0xA0 has its low four bits clear and so passes the tests above.
    d.DrnOp = 0;
    if (d.DrnEraseMode) {
      EndDrnOp(ctx, QStringLiteral(u"Стирание ДРН - НОРМА"), true);
      return false;
    }
    text = QStringLiteral(u"ДРН после стирания!!!");
    icon = Icon::Warning;
  } else {
    return true;
  }
  d.DrnOp = 0;
  ctx.ui().Message(text, icon);
  return false;
}

void SetZoneGaugeMax(shell::AppContext& ctx) {
  DrnState& d = Drn(ctx);
  int max = 0;
  for (int z = d.view.SpinEdit1 - 1; z < d.view.SpinEdit2 && z < 16; ++z) {
    // Step 3 of the read adds one per block, so a zone with data counts 512: states 3, 1 and 0
    // give 1024.
    const quint8 s = d.DrnZoneState[z] & 7;
    if (s == 1 || s == 3) max += kDrnBlocksPerZone;
  }
  d.view.Gauge1Max = max;
  d.view.Gauge1 = 0;
}

// The closures keep references to ctx and its parts, which must outlive the handlers and timers.
// CheckDrnAnswer has to run before DrnAnswer, which ignores the bytes passed and takes the payload
// the check left.
void RegisterDrn(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  DrnState& d = Drn(ctx);
  h.DrnRunActive = [&d] { return d.DrnWindowOpen != 0; };
  h.CheckDrnAnswer = [&ctx](const QByteArray& rx) { return CheckDrnAnswer(ctx, rx); };
  h.DrnAnswer = [&ctx](const QByteArray&) { DrnAnswer(ctx); };
  d.Timer2.onTimeout = [&ctx] { DrnAnswerTimeout(ctx); };
  d.Timer4.onTimeout = [&ctx] { ProgressTick(ctx, false); };
  d.Timer5.onTimeout = [&ctx] { ProgressTick(ctx, true); };
  d.Timer6.onTimeout = [&ctx] { StatesTick(ctx); };
}

}  // namespace archives
