#pragma once
#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the uVor tool-bar window TfUVOR.
class UvorToolbarRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fUVOR, TB_CallUp, TB_ClosePhone, TB_EditPhone, tbModem, tbCSD_GPRS, TB_Kron, TB_InitRS, TB_Help, TB_PO, TB_Exit,
    ControlCount
  };
  explicit UvorToolbarRecord(QObject* parent = nullptr);
};

// The tool-bar window of edition 10: the modem buttons, the flags window, the CSD/GPRS
// table, the flow-computer set-up, the settings, the manual and the About box. Its timers
// open the windows of the engine's modes 9 and 10 once their checks have passed. Closing it
// ends the program.
class UvorToolbar {
 public:
  explicit UvorToolbar(shell::AppContext& ctx);
  UvorToolbar(const UvorToolbar&) = delete;
  UvorToolbar& operator=(const UvorToolbar&) = delete;

  UvorToolbarRecord& Record() { return rec_; }
  bool IsOpen() const { return open_; }

  void Open();
  void InitTimer();
  void Click(UvorToolbarRecord::Id button);
  // Mode 9 or 10 passed its check: the window opens from the timer.
  void StartKronT();
  void StartCsdGprs();
  void Close();  // the window closed: the program ends

  devlink::LinkTimer tInit, tStartKronT, tStartCSD_GPRS;

 private:
  void CallUp();
  void InitRS();

  shell::AppContext& ctx_;
  UvorToolbarRecord rec_;
  bool open_ = false;
};

// ShowUVOR: opens the tool-bar window modally.
void ShowUVOR(shell::AppContext& ctx);

}  // namespace devices
