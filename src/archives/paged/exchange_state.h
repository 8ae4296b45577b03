#pragma once
#include <QString>
#include <array>

namespace archives {

constexpr int kSelCodes = 14;       // data-set codes 0..13
constexpr quint8 kNoArcKind = 0xFF;  // ArcKindNewC when no data set is left

// ExchResult values.
enum ExchResultCode : quint8 {
  kExchRunning = 0,
  kExchFinished = 1,
  kExchError = 2,
  kExchStopped = 3,
  kExchNotSupported = 4,
};

// State of the exchanges of the paged-memory line: the data-set selection, the step
// machines' state and the modem pause of the modem controller.
struct ExchState {
  QString SelFlagsNC = QString(kSelCodes, u'0');
  quint8 PollWinOpen = 0;     // the group-polling window is open (set by the polling console)
  qint32 PageStepNo = 0;
  qint32 PageStepSaved = 0;
  quint8 ExchResult = kExchRunning;
  quint32 ExchProgMax = 0;
  quint8 KindRetry = 0;
  quint8 KindFirstReq = 1;
  quint8 DayRecIdx = 0;
  quint8 BlockReadWanted = 0;  // cbDebStreamData: blocks emulated by one-page requests
  quint8 BlockReadOn = 0;      // block reading available for this exchange
  quint8 ModemPauseOn = 0;
  quint16 ModemSecLeft = 0;
  quint8 ModemCmdFailed = 0;
  quint8 StopModWhilePoll = 0;  // the modem is stopped while a device is polled (edition 3)
  quint8 LinkStepNo = 0;       // step of the modem controller's dialogue
  quint8 ParsReadNewC = 0;
  quint8 BlockFallback = 0;    // the set in hand goes on with one-page requests after a short block
  quint8 StopByUser = 0;
  quint8 StepStop = 0;
  quint8 StepReply = 0;        // the awaited answer of a stepped run arrived (one flag for all runs)
  quint16 ReadRepeats = 0;     // repeats of the request in flight ("err." of the progress line)
  QString ExchErrorText;       // the error box that ended the last read, empty when none
  quint64 StepCount = 0;       // steps run by the driver since the read started
};

constexpr int kPassLevels = 5;

// State of the exchange window that outlives it.
struct ExchWindowState {
  // Operator A, B, C, administrator, verifier: the level whose password was entered last.
  std::array<quint8, kPassLevels> PassLevelFlags{};
  quint8 DeviceRead = 0;      // a device was read while the exchange window was open
  quint8 FromFileAnswer = 0;  // 1: the group write goes on without the page file
  quint8 ParEditorOpen = 0;   // a parameter editor is open: the window does not close itself
};

}  // namespace archives
