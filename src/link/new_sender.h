#pragma once
#include <QByteArray>

#include "link_timer.h"

namespace shell {
class AppContext;
}

namespace devlink {

// "No response from corrector" in the interface language: red in the poll log (and the
// poll moves on, step 70) while a group poll runs, else a warning box. True for the poll log.
bool ReportNoResponse(shell::AppContext& ctx);

// The one sender of the newer-corrector, Modbus RTU and companion-device frames, with its
// reply time-out tRSV_ToutC, the tries by mode and edition, and the wake-up preamble.
class NewSender {
 public:
  explicit NewSender(shell::AppContext& ctx);
  NewSender(const NewSender&) = delete;
  NewSender& operator=(const NewSender&) = delete;

  // Sends a frame (mode 1/4: the complemented CRC is appended to a new request; 2: sent
  // as given, its address and function kept; 3: raw). False when nothing went out.
  bool SendFrameNewP(bool newRequest, quint8 mode, const QByteArray& frame);
  // The reply time-out in ms: pRSV_Tout, at most 700 unless the link runs through a modem.
  int GetToutNewP() const;
  // Closes the port, sets it up from the settings, opens it and wakes the device.
  bool InitPortNewP();
  bool OpenPortNewP(bool showErrors);
  void ClosePortWait();
  // 32 bytes "U", logged, then 500 ms.
  void SendPreamble();
  // Tries in all of the request in flight, the first send included.
  int TriesInAll() const;
  // A reply check accepted the answer: the time-out stops.
  void StopToutC() { tRSV_ToutC.Stop(); }

  LinkTimer tRSV_ToutC;

 private:
  void ToutCTimer();
  shell::AppContext& ctx_;
};

}  // namespace devlink
