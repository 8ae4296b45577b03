#pragma once
#include <QByteArray>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The access and the permission check of the JLR window, and its reading and writing on
// the newer line.
//
// Classic link: with the calibration permission of the last parameter read the grids show at
// once; otherwise the device password window, then the access request (80 03 02, the code,
// the NOT-sum, sent raw), then every 31 s the check request (40 04 04, NOT-sum). Newer link:
// the challenge (Modbus function 4), the answer (function 15), the 258-byte flag block, the
// 28 values read one at a time, the flag block again, then every 31 s the flag block.
// Refusal, a withdrawn permission or a silent check close the window with a message.
class JlrAccess {
 public:
  explicit JlrAccess(shell::AppContext& ctx);
  JlrAccess(const JlrAccess&) = delete;
  JlrAccess& operator=(const JlrAccess&) = delete;

  void Open();   // Timer_InitJLR
  void Close();  // FormClose: every timer stops, the window flags are cleared
  // Menu commands (the period counter starts again).
  void ReadClick();
  void WriteClick();

  // The newer line's reply checks.
  bool ChkReplyJLR();
  void StoreRplDwords(const QByteArray& data);

  quint8 AccessStep() const { return classicStep_; }
  quint8 NewStep() const { return newStep_; }
  bool NewReadDone() const { return rdDone_; }
  bool NewWriteDone() const { return wrDone_; }

  static constexpr int kContrFlCMs = 250, kKVersMs = 1000, kContrFlMs = 50, kContrFlCNewMs = 250, kRdCalMs = 50,
                       kWrCalMs = 50, kContrFlNewMs = 100;
  static constexpr int kCheckPeriodSec = 30, kCheckTicks = 50;

  devlink::LinkTimer tContrFlC, Tm_kVers, tContrFl, tContrFlC_New, tRdCal, tWrCal, tContrFl_New;

 private:
  void ShowMenusJLR();
  void FirstDisplay();
  void Fail(const QString& text);
  void SendRaw(const QByteArray& bytes);
  void SendFlagBlockReq();
  void SendModbus(const QByteArray& pdu);
  void StartNewRead();
  void StartNewWrite();
  void ContrFlC();
  void KVers();
  void ContrFl();
  void ContrFlCNew();
  void RdCal();
  void WrCal();
  void ContrFlNew();

  shell::AppContext& ctx_;
  quint8 classicStep_ = 0, newStep_ = 0, rdStep_ = 0, wrStep_ = 0;
  bool newDone_ = false, rdDone_ = false, wrDone_ = false, firstDisplay_ = false;
  int id_ = 0;
  int checkTicks_ = 0, period_ = 0;
  quint32 challenge1_ = 0, challenge2_ = 0;
};

}  // namespace devices
