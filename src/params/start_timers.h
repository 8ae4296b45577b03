#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

namespace shell {
class AppContext;
}

namespace params {

// A one-shot start timer of TCorrect: a deferred call on the main loop. Its action first
// stops the timer, then acts; started again before it fires, it acts once.
class StartTimer {
 public:
  StartTimer(shell::AppContext& ctx, int intervalMs, std::function<void()> action);
  void Start();
  void Stop();
  bool IsActive() const { return active_; }
  int Interval() const { return interval_; }
  // Runs a started timer now (tests, and callers that must not wait); true when it ran.
  bool Fire();

 private:
  shell::AppContext& ctx_;
  int interval_;
  std::function<void()> action_;
  bool active_ = false;
  quint32 generation_ = 0;
};

// The start timers through which other code asks the parameters window to act later.
struct CorTimers {
  explicit CorTimers(shell::AppContext& ctx);
  CorTimers(const CorTimers&) = delete;
  CorTimers& operator=(const CorTimers&) = delete;

  quint8 RdReqKind = 0;     // the kind StartRdCor was given; selects the action of Timer_rdParCor
  StartTimer Timer_IzmAlarm;  // the corrector reported an alarm change by itself
  StartTimer tNoNumCorr;      // Modbus answer from another corrector
  StartTimer tRdSpecParam;    // Modbus write acknowledged: the parameter is read again
  StartTimer tStartNewC;      // newer corrector found: the exchange window opens
  StartTimer Timer_StartDRN;  // port set up in memory-key mode: the DRN-1-16 window opens
  StartTimer tStartRegCalQ;   // JLR password window closed: the JLR window opens
  StartTimer tInit;           // the window was opened: page files renamed
  // Edition 9 opened the window: it hides, TfTavoTM_C works in its place, and closing that
  // closes this window (the program ends with it).
  StartTimer tInTavo_M;
  StartTimer Timer_rdParCor;  // the window's read buttons (kinds 11, 12), the coefficient tables (13..16)
  QString PrbOpenPath;        // the page file tOpenFilePrb opens
  StartTimer tOpenFilePrb;    // exchange window's file command: the page file loaded, that window closed
};

}  // namespace params
