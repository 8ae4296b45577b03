#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "shell/hooks.h"

namespace devlink {

// Slots through which the classic link reaches the code that owns each dialogue and the
// controls it touches. The owning subsystem fills its slots; an empty action does nothing,
// an empty condition is false, an empty decoder accepts.
struct Handlers {
  using Action = std::function<void()>;
  using Cond = std::function<bool()>;
  using Bytes = std::function<void(const QByteArray&)>;
  using Decoder = std::function<bool()>;

  // Controls of the parameters window TCorrect.
  Action StepProgressBar1, StepProgressBar2;
  std::function<void(bool)> ShowLabel49;  // "НЕТ СВЯЗИ RS-232 "
  Action ShowAlarmLabels;                 // Label_MaskHex, Edit_IzmAlarm, Label_IzmAlarm visible
  Action StartTimerIzmAlarm;              // Timer_IzmAlarm (50 ms)
  std::function<void(const QString&)> ShowWorkPort;  // edition 1: working-port label of the polling window

  // Link debugger.
  Bytes LogTxRS, LogRxRS;
  // A Modbus register whose written value is a password (the debugger masks it).
  std::function<bool(quint16 reg)> IsPasswordRegister;
  std::function<void(int code)> LogRsEvent;  // written only while chB_Deb is on

  // Waiting with window messages processed (DelayMs).
  std::function<void(int ms)> DelayMs;

  // Port set-up window, opened modally (CallInitPort).
  Action CallInitPort;

  // Receive branches, in the dispatcher's order of tests.
  Cond ModemTestOpen;        Bytes TesModReceive;
  Cond ModemMonitorOpen;     Bytes SplitModLog;
  Cond SensorBusActive;      Bytes SensorBusReply;      // gets the whole RxBufRS
  Cond SimWriteActive;       Bytes SimReceive;
  Cond UvorWindowsOpen;      Bytes RxReplyQZM;
  Cond StreamReadActive;     Bytes StreamReceive;       // also clears RxBufRS as its routing says
  Action ModemDialInit;                                  // ModemDialCommand(1)
  std::function<int(const QByteArray&)> ClassifyDialAnswer;  // -1 none
  std::function<void(int code)> DialAnswer;             // stores the code, starts Timer_AnalCM
  std::function<void(const QString&)> OnNoCarrier;
  Cond ManualModemOpen;      std::function<void(const QString&)> OnModemAnswer;
  Cond NewCorActive;         Bytes NewProtocolReceive;  // NewCorFlag = 1
  Cond DrnRunActive;
  std::function<bool(const QByteArray&)> CheckDrnAnswer;
  Bytes DrnAnswer;                                       // stops the key window's answer timer too

  // Decoders of accepted classic replies (input: ClassicLink::RxPayload).
  Decoder DecodeArcDayMon, DecodeArcOper, DecodeArcServ, DecodeArcInterv, DecodeArcHour, DecodeArcAlarm;
  Cond JlrTableRead;   Action JlrTableReply;  Action JlrReadFailed;
  Cond Z300TableRead;  Action Z300TableReply; Action Z300ReadFailed;
  Action DecodeOneParReply;
  Cond SpParCloseFlag; std::function<void(bool)> SetSpParCloseFlag;
  Action CloseWrRdSpP;
  Action ShowMeasReply;
  Action DecodeParamReply;
  Cond LargeParamSet;  // a model flag of the larger parameter set
  Cond Z300TableWrite; Action Z300WriteAck;
  Cond JlrTableWrite;  Action JlrWriteAck;
  Cond SavedSetWrite;  Action SavedSetWriteAck;

  // Parameters (the access level goes through shell::Hooks::ApplyAccessLevel).
  Action ShowParams;
  std::function<int(int id)> ParamDeviceSlot;  // device slot of a dictionary id, -1 unknown

  // Reading run.
  Cond ArchiveEndReached;  // reports the archive end once and clears it
  Action Gauge1Step, Gauge1Max;
  Cond AllKindsDone;
  Action StartReadTimer2;
  Action RestartReading;  // RdNext 5
  Action StopReading;     // the run stops as by "СТОП ": what was read stays, the plan is kept
  Action PlanSelRead;
};

using shell::Call;  // runs a slot when it is filled
inline bool Holds(const Handlers::Cond& c) { return c && c(); }
inline bool Accepts(const Handlers::Decoder& d) { return !d || d(); }

}  // namespace devlink
