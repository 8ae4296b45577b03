#pragma once
#include <QtGlobal>
#include <array>

namespace devices {

// The dialogue bytes of the calibration windows. The calibration permission of the last
// parameter read is params::ParamState::CalPermitJLR, the item in exchange the classic
// link's WrParId.
struct CalState {
  quint8 JLRExchOn = 0;    // the JLR table is read or written on the classic link
  quint8 K300ExchOn = 0;   // the Z-300 table is read or written
  quint8 CalWaitJLR = 0;   // an access or check answer is awaited
  quint8 CalRplJLR = 0;    // the access answer came (newer line)
  quint8 RdRplJLR = 0;     // a value of ids 83..110 was stored
  quint8 WrRplJLR = 0;     // a write of ids 83..110 was confirmed
  quint8 CalWinJLR = 0;    // the JLR window or its password window is open
  quint8 CalAllowJLR = 0;  // permission bit of the newer line's flag block
  quint8 CurveNoJLR = 0;   // number of the next chart curve
  quint8 PassWinJLR = 0;   // the JLR password window is open

  // A write: the corrector number shown when ЗАПИСЬ was chosen, and the values of the
  // cells checked then (index = item - first item of the table).
  quint16 WrCorNum = 0;
  quint8 WrReady = 0;  // both were taken and every cell is a number
  std::array<float, 40> WrValues{};

  void Clear() { *this = CalState(); }
};

}  // namespace devices
