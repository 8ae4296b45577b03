#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace reports {

// The state of the Excel export: the stop request, the sheet and row-tick counter, the
// workbook sheet of each sheet kind (0 not written in this run).
struct XlsState {
  quint8 XlsStopFlag = 0;
  quint8 XlsCounter = 0;
  std::array<quint8, 7> XlsSheetNo{};
};

// How a run of the export window ended: the window closes (cancelled, or the workbook was
// saved and is to be opened), or it stays idle for another name.
struct XlsOutcome {
  enum Kind { Closed, Idle, Saved } kind = Closed;
  QString path;  // the workbook written
};

// "Запись": the run of ExportToExcel from a cleared stop request.
XlsOutcome BitBtn2Click(shell::AppContext& ctx);
// "Стоп": the run stops before its next sheet block.
void BitBtn1Click(shell::AppContext& ctx);
// The parameters sheet and every ticked archive of the parameters window, one sheet each in
// a fixed order, every cell a string, saved under the chosen name with the extension
// ".xlsx". An existing file is refused and nothing is written.
XlsOutcome ExportToExcel(shell::AppContext& ctx);
// One row filled: every third one lets the window's events through, so "Стоп" is seen.
void ExportTick(shell::AppContext& ctx);

}  // namespace reports
