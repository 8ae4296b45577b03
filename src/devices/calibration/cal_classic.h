#pragma once
#include "cal_tables.h"
#include "link/link_timer.h"

namespace shell {
class AppContext;
class ControlRecord;
}

namespace devices {

// The coefficient tables over the classic link: one read request or one write frame per
// item, each next one started by a short timer once the answer is in.
class CalClassic {
 public:
  explicit CalClassic(shell::AppContext& ctx);
  CalClassic(const CalClassic&) = delete;
  CalClassic& operator=(const CalClassic&) = delete;

  // ЗАПИСЬ of a window, before the link is prepared: takes the corrector number shown and
  // every cell of the table with the strict parser. False (with a message) when there is no
  // number or a cell is no number; then nothing is written.
  bool PrepareJlrWrite();
  bool PrepareK300Write();
  // Only the cells (the newer line writes with its own corrector number).
  bool CheckJlrCells();
  bool CheckK300Cells();

  // The parameters window's read timer, kinds 15, 16 (JLR) and 13, 14 (Z-300).
  void StartJlrRead();
  void StartJlrWrite();
  void StartK300Read();
  void StartK300Write();

  // The write of item WrParId.
  void WrCoefJLR();
  void WrCoefK300();

  // From the receive dispatcher and the link's time-out.
  void JlrTableReply();
  void K300TableReply();
  void JlrFailed();
  void K300Failed();
  void JlrWriteAck() { Timer_RS.Start(kTimerRsMs); }
  void K300WriteAck() { Timer2.Start(kTimer2Ms); }

  void StopTimers();

  static constexpr int kRdJlrMs = 50, kTimerRsMs = 150, kTimer2Ms = 150, kRdK300Ms = 50;
  devlink::LinkTimer Timer_RdJlr;  // next JLR read
  devlink::LinkTimer Timer_RS;     // next JLR write
  devlink::LinkTimer Timer2;       // next Z-300 write
  devlink::LinkTimer tRdK300;      // next Z-300 read

 private:
  bool TakeCorNum();
  // Every cell of items first..last (in the order `next` gives) into WrValues.
  bool CheckCells(const shell::ControlRecord& rec, int first, int last, CalCell (*cellOf)(int), int (*next)(int));
  void RdJlrNext();
  void RsNext();
  void Timer2Next();
  void tRdK300Timer();
  shell::AppContext& ctx_;
};

}  // namespace devices
