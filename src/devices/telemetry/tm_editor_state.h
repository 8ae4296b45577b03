#pragma once
#include <QString>
#include <array>

namespace devices {

// The edit buffer of the channel editor: code, type name, alarm action, min, max, channel.
enum EdRowField { EdCode, EdName, EdAction, EdMin, EdMax, EdChannel, EdRowSize };

// The telemetry editor's own state and the program-wide flags it raises while open (and
// archives::ExchWindowState::ParEditorOpen).
struct TmEditorState {
  QString ErrParTM;          // caption of the field that failed the last check
  quint8 DlgAbortFlag = 0;   // dialogue-abort flag of the device windows
  quint8 TmFormOpen = 0;     // the editor is open (the modem-stop countdown shows in lStopMod)
  QString DelTextTM;         // the divider of the parameters window, for output "ВЧ"
  std::array<QString, EdRowSize> EdRowTM;
  int EdKindTM = 0;          // the channel editor's mode: 1 analog row, 2 discrete row
};

}  // namespace devices
