#pragma once
#include <QString>
#include <functional>

namespace params {

// Work of later subsystems that the parameter code starts. An empty slot does nothing
// (or answers the empty text / false). The access level and the classic grid heads go
// through the shell's hooks, which the same subsystems fill.
struct Hooks {
  std::function<void()> SetArcPointersFromPar;         // selective reading
  std::function<void(int mode)> LayoutNewCPanels;      // paged-memory panels
  std::function<void()> ResetRdKinds;                  // reading run
  std::function<void()> ClearParCor;                   // reading run: controls back to "X"
  std::function<void(int state)> SetLinkState;         // link-state byte of the port set-up
  std::function<void()> SetArcGridCols;                // archive grids
  std::function<void()> ClearIdentFlags;               // identification and version-read flags
  std::function<QString()> NewCIdentSerial;            // first identification field, newer line
  std::function<QString()> NewCIdentVersion;           // software version field, newer line
  std::function<QString(const QString& stem)> PageFilePath;  // page file of a device stem
  std::function<QString()> Z300DiameterText;           // nominal diameter of the Z-300 meter
  std::function<void()> CopyToPlhPanel;                // PLH panel on the newer line, edition 3
  std::function<void(int mode)> SetPrtFileMode;        // report-file mode of the menus
  std::function<bool()> ModemLinkOk;                   // modem line up (shows its own message); empty: up
  std::function<void(int mode)> OpenVersRS;            // version window (2: programming check)
  std::function<void(int adr)> SetAdrCorSaved;         // port set-up: the address it restores
  std::function<void()> CloseSpParWindow;              // the single-parameter window closes
  std::function<void()> ClearPassLevels;               // paged-memory line: its five level flags
  std::function<void(int level)> ApplyAccessLevelPLH;  // PLH panel, edition 3
  std::function<void()> InitPrParBD;                   // database panel of TfPrPar at its opening
  // The read timer's coefficient-table exchanges (kinds 13..16).
  std::function<void()> StartZ300Read, StartZ300Write, StartJlrRead, StartJlrWrite;
};

}  // namespace params
