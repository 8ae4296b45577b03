#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace archives {

// Work of the exchange's windows and of later subsystems that the page-file code starts;
// an empty slot does nothing (or answers false / the empty text).
struct PageHooks {
  std::function<void(bool visible)> SetRezUnpackVisible;  // SG_RezUnPack of TCorrect
  std::function<bool()> ReportWaitActive;        // a report is being prepared
  std::function<void()> StopProgressTimer;       // tBar_WrRdEEp of the read-progress window
  std::function<void(int mode)> ShowModeCaption;  // window mode caption of the read
  std::function<bool()> ShownThroughFileCommands;  // page file opened by TCorrect's own file commands
  std::function<void()> FillParPanel_TM;         // parameter panel of editions 4, 5, 6 and 8
  std::function<QString(int channel)> DiscrSensCaption;  // input that owns an alarm channel
  std::function<void()> SetArcColWidths;  // edition 3 column widths of the archive grids
  std::function<bool()> MainDebugTicked;  // the main window's debug box
  // Value text of an intervention value for a register-map row (0 none) and byte count.
  std::function<QString(int row, int count, const QByteArray& value)> DecModbusParValue;
};

// Work of later parts of the paged-memory line that the code here starts; an empty slot
// does nothing.
struct PagedHooks {
  std::function<void(const QString& line)> LogScanLine;  // last-poll scan log
};

}  // namespace archives
