#pragma once
#include <QtGlobal>

namespace devices {

// The telemetry module's volume, measurement and coil-command runs: which one the
// current-values window runs, which reply is awaited, and the state registers last read.
struct TmCurMetState {
  quint8 TmCmdKind = 0;  // 1 measurements, 2 volumes, 3 pressure zero, 4 reset volumes, 5 reset state
  quint8 TmCurMetActive = 0;
  quint8 TmCurVActive = 0;
  quint8 TmZeroActive = 0;
  quint8 TmClrVolActive = 0;
  quint8 TmClrStateActive = 0;
  quint8 TmCoilReplyOk = 0;
  quint8 TmExcFlag = 0;  // the accepted coil reply was an exception
  quint8 TmVBlock = 0;   // volume block 1..6
  quint32 StepNoTM = 0;
  quint32 TmStateCur = 0;
  quint32 TmStatePrev = 0;

  bool CoilActive() const { return TmZeroActive == 1 || TmClrVolActive == 1 || TmClrStateActive == 1; }
  // The window closed: no reply is awaited any more.
  void ClearRequests() { TmCurMetActive = TmCurVActive = TmZeroActive = TmClrVolActive = TmClrStateActive = 0; }
};

}  // namespace devices
