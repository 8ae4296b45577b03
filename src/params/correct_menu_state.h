#pragma once
#include <QtGlobal>

namespace params {

// Globals of the parameters window's menus.
struct CorMenuState {
  quint8 PrtFileMode = 1;    // 1 load, 2 save the *.prt file of the file window, 3 set by that window
  quint8 PrbMenuFlag = 0;    // a page file is shown through this window's commands
  quint8 OldMenuFlag = 0;    // the same for a *.old snapshot
  quint8 DrnNoPortFlag = 0;  // the DRN-1-16 window was opened without its port
  quint8 ExitRequested = 0;  // "ВЫХОД" was chosen; the hang-up timer stops setting the port up
  quint8 InitPortDrnMode = 0;  // the port set-up window opens the memory-key port (read by that window)
};

}  // namespace params
