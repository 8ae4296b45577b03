#pragma once
#include <QString>

namespace devices {

// The write chain's place in the parameter list and whether a write is in flight (its
// acknowledgement is checked once the single-parameter window has closed).
struct WrAutoState {
  qint32 ParIdxTM = 0;    // index 1..41 of the parameter list
  quint8 WritePending = 0;
  int WrittenId = 0;      // id of the write in flight
  QString WrittenName;    // its caption in the progress line, named when it fails
};

}  // namespace devices
