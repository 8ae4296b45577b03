#pragma once
#include <functional>

namespace archives {

// Work of later subsystems that the reading run and the version check start. An empty
// slot does nothing (a condition answers false).
struct Hooks {
  // Selective reading.
  std::function<void()> StepSelRead;    // counts the selective block just read
  std::function<void()> SelRdHourBlock;  // one-block requests of kinds 3 and 4
  std::function<void()> SelRdDayBlock;
  std::function<void()> OpenSelRead;    // the selective-reading window
  // Database write of the corrector just read (read mode).
  std::function<void(int mode)> StartWrBD;
  // Read of a corrector of the newer type (the parameters window's tStartNewC).
  std::function<void()> StartNewCorRead;
  // Programming from a saved set: the model-type bytes match, and its first step.
  std::function<bool()> SavedSetTypeMatches;
  std::function<void()> WrSavedParStep;
  // The parameters window's read timer Timer_rdParCor (kinds 11..16).
  std::function<void()> StartReadParTimer;
  // The settings window's link settings (ApplyCfgCor).
  std::function<void()> ApplyCfgCor;
  // The memory-key port of the port set-up window and the parameters window's Timer_StartDRN.
  std::function<bool()> OpenDrnPort;
  std::function<void()> StartDrnTimer;
  // Group poll: apply the polled corrector's link settings (ApplyPollLinkCfg); after a
  // failure, polling event 6 and the polling timers stopped.
  std::function<bool()> ApplyPollLinkCfg;
  std::function<void()> StopPolling;
};

}  // namespace archives
