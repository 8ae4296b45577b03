#pragma once
#include <QString>

namespace devices {

// The valve window's run: what it was opened for, where its steps stand and what the
// module's replies said. The Modbus reply checks read ValveActive and MbParId.
struct ValveRunState {
  static constexpr int kValveCmdId = 'o';    // 111: the command register
  static constexpr int kValveStateId = 'p';  // 112: the state register

  quint8 ValveMode = 0;    // 1 read the state, 2 close, 3 open
  quint8 ValveTarget = 0;  // wanted state: 0 closed, 1 open
  quint8 ValveActive = 0;  // the window is open
  int ValveStep = 0;
  int MbParId = 0;         // the parameter in hand: kValveStateId or kValveCmdId
  QString MbParText;       // the command's value: "0" or "1"
  quint8 ValveReplyOk = 0;
  quint8 ValveState = 0;   // 0 closed, 1 open
  quint8 ValveWrOk = 0;    // the command was acknowledged
  quint8 ValveSame = 0;    // the valve was in the wanted state before the command
  quint32 ValveSec = 0;    // seconds since the acknowledgement
  quint16 ValvePollCnt = 0;  // seconds since the last state read
  quint8 ValveStopFail = 0;  // the modem stop the link needs failed
};

}  // namespace devices
