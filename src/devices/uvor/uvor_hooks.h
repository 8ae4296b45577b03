#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace devices {

// Work of the uVor windows that the engine and the reply check start; each window fills its
// slots. An empty action does nothing; an empty step routine ends its mode at once.
struct UvorHooks {
  using Action = std::function<void()>;

  // Step routines of the engine's later modes (true: call again on the next tick).
  std::function<bool()> StepMonitorStart;      // 7
  std::function<bool()> StepStopLog;           // 8
  std::function<bool()> StepKronCheck;         // 9
  std::function<bool()> StepCsdGprsLinkCheck;  // 10

  // The flags and telemetry window.
  Action InitFlagRows;
  Action DecodeFlags;      // reply 132
  Action DecodeTelemetry;  // reply 133
  std::function<void(const QString& number)> stNumPhone;
  Action tStartTask;       // mode 3 passed its check: the task-archive window opens

  // The task-archive window.
  Action tVersUVOR;        // reply 155 while a read of the window runs
  Action tRdEEx_Task;      // reply 204
  Action StepTaskRdBar;    // PrBar_Rd at a 204 reply
  Action StepTaskWrBar;    // PrBar_Wr at a resend

  // The flow-computer window.
  Action tVers_uVor;       // reply 155
  Action tRdEEx;           // reply 204
  Action tWrPar;           // reply 175

  // The ports window and its wait window.
  Action PortsWritten;     // reply 193
  Action tStepCom;         // any accepted reply while the wait window is up

  // The tool-bar window: modes 9 and 10 passed their checks.
  Action tStartKronT;
  Action tStartCSD_GPRS;

  // The modem stop's countdown in the labels of the PLH and telemetry windows (0 hides).
  std::function<void(int seconds)> ShowStopSec;

  // The whole request body of 202 from its header.
  std::function<QByteArray(const QByteArray& header)> PackCodeBlock;
};

}  // namespace devices
