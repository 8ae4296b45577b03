#pragma once
#include <QString>
#include <functional>

namespace archives {

// Work of other steps and windows that the exchange window and its progress window start;
// an empty slot does nothing (a condition answers false).
struct ExchWindowHooks {
  // The parameters window and the link.
  std::function<bool()> ModemLinkOk;      // with the modem box ticked, a modem line is up
  std::function<void()> TakeModemMode;
  std::function<void(int mode)> SetModemLinkMode;
  std::function<void()> ClosePortCor;     // the corrector port closes
  std::function<void(int level)> ApplyAccessLevel;
  std::function<void()> ResetCorForm;
  // tOpenFilePrb of the parameters window, on the page file to load.
  std::function<void(const QString& path)> StartOpenFilePrb;
  std::function<void()> SetArcGridCols;
  std::function<void()> ArcGridsToFirstRow;
  std::function<void(int id, const QString& text)> WriteOneParameter;  // single-parameter window
  std::function<void(int mode)> StartWrBD;
  std::function<void()> NotSupportedMsg;  // the device is not one of the edition's
  std::function<void()> SetKindUi_TM;     // editions 4, 5, 6, 8, 9: the telemetry view
  std::function<void()> SetNewCorWinView; // editions 3..6, 8: the PLH tools, the maker's password only
  std::function<int()> ModemSecLeft;      // seconds left until the modem is stopped
  // Windows opened by the tool buttons.
  std::function<void()> ShowModemForm;
  std::function<void()> HangUpModem;
  std::function<void()> ShowEditorAdrM;
  std::function<void()> StopModem;
  std::function<void()> ShowDiagFlags;
  std::function<void()> StartKronCheck;  // the uVor's flow-computer check, then its window
  std::function<void()> ShowInRS232;
  std::function<void()> ShowTM;
  std::function<void()> ShowWrPP_PLH;
  // The progress window with a mode 1..5, modal; returns when it has closed.
  std::function<void(int mode)> ShowWrRdEEp;
  // The progress window closes (the read has ended).
  std::function<void()> CloseWrRdEEp;
  // The exchange window's lists after a read: the tail of modes 1, 3, 4 and 5.
  std::function<void()> ReReadDeviceLists;
  std::function<void()> ClearFlashBuffers;  // block-reading state of the exchange
  // The window's hints and captions in the interface language, at its start.
  std::function<void()> LabelRS_NewC;
};

}  // namespace archives
