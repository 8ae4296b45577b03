#pragma once
#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the flags and telemetry window TfDiagFlags; the value of fDiagFlags is the
// window's height.
class DiagFlagsRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fDiagFlags, TB_Flags, TB_TM, TB_Task, TB_setTM, tbResetModem, TB_NumSIM, ToolButton10, TB_Exit,
    Label1, Label2, Label3, stNumPhone, ControlCount
  };
  static inline const QString kFlagGrid = QStringLiteral("sgFlag_uVor");
  static inline const QString kTelemGrid = QStringLiteral("sgTelem_uVor");
  explicit DiagFlagsRecord(QObject* parent = nullptr);
  shell::GridModel& Flags() { return flags_; }
  shell::GridModel& Telem() { return telem_; }

 private:
  // Looked up once: every reply fills them.
  shell::GridModel& flags_ = Grid(kFlagGrid);
  shell::GridModel& telem_ = Grid(kTelemGrid);
};

// The flags and telemetry window's work: its grids, the decoders of replies 132 and 133, the
// write-permission query 195 and the tool buttons that start the engine's modes.
class DiagFlagsForm {
 public:
  explicit DiagFlagsForm(shell::AppContext& ctx);
  DiagFlagsForm(const DiagFlagsForm&) = delete;
  DiagFlagsForm& operator=(const DiagFlagsForm&) = delete;

  DiagFlagsRecord& Record() { return rec_; }

  void Open();   // the window is made: tInit starts
  void Close();  // the window closes
  void InitTimer();
  void InitDiagGrids();
  void InitFlagRows();
  bool ExtFlagLayout() const;
  void DecodeFlags();
  void DecodeTelemetry();
  void ShowPhone(const QString& number);

  // The tool buttons.
  void FlagsClick();
  void TelemetryClick();
  void TaskClick();
  void SetTelemetryClick();
  void ResetModemClick();
  void NumSimClick();
  void MonitorClick();

  devlink::LinkTimer tInit, tStartTask, tKontrPassWr, tContrRS_PassWrPP;

 private:
  void KontrPassWrTimer();
  void ContrPassWrTimer();
  void StartMode(int mode);
  void SetFlagLabels(bool extended);

  shell::AppContext& ctx_;
  DiagFlagsRecord rec_;
};

// ShowDiagFlags: opens the window modally.
void ShowDiagFlags(shell::AppContext& ctx);

}  // namespace devices
