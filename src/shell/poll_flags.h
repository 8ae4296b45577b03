#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

#include "shell/time_texts.h"

namespace polling {

// Where poll-log lines go while a group poll runs; the polling console fills it.
class PollLogSink {
 public:
  virtual ~PollLogSink() = default;
  // Colour code 0 black, 2 red.
  virtual void LogPollLine(quint8 colour, const QString& text) = 0;
  // A line as it stands, without the time in front (`AddPollMsg`).
  virtual void AddPollMsg(quint8 colour, const QString& line) { (void)colour, (void)line; }
};

// The polling variables that the link reads and sets.
struct PollFlags {
  quint8 PollMode = 0;      // 0 no group poll, 1 one device, 2 a group, 3 by schedule
  quint16 PollStepNo = 0;   // step of the polling machine; 70 = device failed, go on
  QString PollDevName;      // name of the polled device, for log lines
  QString PollDevId;        // corrector identifier of the polled device
  qint32 PollDevIdx = -1;   // item of the polled device in the console's device list, -1 none
  QString GroupTaskFlags;   // task flags of the group last loaded, at most 20 characters
  bool PollStopped = false;
  quint8 PollIdentReq = 0;  // first requests of a polled device are in flight
  bool StepTimerOn = false;  // the console's step timer Timer_StepCh runs
  QString LinkKind;          // link kind of the polled corrector: "нет связи", "прямое соединение", "телефон"
  int CfgRepeat = 0;         // tries in all of the polled corrector's record
  quint8 ModemOnLine = 0;
  quint8 LinkDataMode = 1;  // 0 while the dial layer expects modem answers

  // What the device's poll did, for its read-book record: when the gas parameters were
  // written, the clock corrected and the instantaneous values read (01.01.2000 00:00 when
  // not), its outcome text (empty while all goes well), and the modem connection's start and
  // end and its seconds.
  QDateTime GasWriteTime = shell::EpochDateTime();
  QDateTime TimeCorrTime = shell::EpochDateTime();
  QDateTime InstantTime = shell::EpochDateTime();
  QString PollResultText;
  std::array<QDateTime, 2> ConnectStamp{shell::EpochDateTime(), shell::EpochDateTime()};
  quint16 ConnSec = 0;

  PollLogSink* log = nullptr;
  // Per polled device: a task has begun (the database write of a poll is asked only then);
  // the instantaneous values were read, the gas parameters found equal or written, the clock
  // corrected. The check-and-write reads and clears them.
  quint8 TaskStartedFlag = 0;
  quint8 InstantReadFlag = 0;
  quint8 GasDoneFlag = 0;
  quint8 TimeDoneFlag = 0;
  // The device's task flags: "0"/"1" by task number, from position 1.
  QString PollTaskFlags;

  // The polling machine's own state (poll_machine.h).
  quint8 PortReadyFlag = 0;   // the port set-up window closed while the step timer ran
  quint8 PollStopFlag = 0;    // a stop is carried out (1 stop button, 2 console closing)
  qint32 PollTaskIdx = 0;     // task in hand, an index into PollTaskFlags
  quint16 ParWrStep = 0;      // step inside the gas-parameter write and the clock correction
  qint32 TimeDiffMin = 0;     // computer clock minus device clock, minutes
  quint8 DialRepeatsLeft = 0;
  quint16 DialPauseSec = 0;   // seconds counted in the pause between two dial attempts
  QString DebugPortName;
  // The archive area in hand: record numbers stored and in the device, the next block
  // (relative to the area's first), its geometry, whole-area read and wrap past the end.
  qint32 DbLastNo = 0, DevLastNo = 0, BlockNo = 0;
  quint16 FirstBlk = 0, LastBlk = 0, RecsPerBlk = 1;
  quint8 ReadAllFlag = 0, RingWrapped = 0;
  // The tuning file's extra record check: the block of the last stored record is read again.
  bool ExtraRecCheck = false;

  // Asks for a step of the machine at once (queued) when ReplyDone, PortReadyFlag or
  // DbWritePending changes; empty while no machine is registered.
  std::function<void()> StepSoon;
  void FlagChanged() const {
    if (StepSoon) StepSoon();
  }

  bool PhoneLink() const { return LinkKind == QStringLiteral("телефон"); }
  void Log(quint8 colour, const QString& text) const {
    if (log) log->LogPollLine(colour, text);
  }
  void Msg(quint8 colour, const QString& line) const {
    if (log) log->AddPollMsg(colour, line);
  }
};

}  // namespace polling
