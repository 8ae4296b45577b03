#pragma once
#include <QString>

namespace polling {

// Folder synchronisation and its countdowns.
struct SynchState {
  quint8 SynchOn = 0;          // the countdowns run (Synchr\Inst.000 line 1)
  quint16 StartMinutes = 30;   // start of a synchronisation to the next one
  quint16 WaitMinutes = 25;    // start of a synchronisation to Synchr\Wait.000
  quint32 StartCountdown = 0;  // seconds
  quint32 WaitCountdown = 0;
  QString SynStartTime;        // "HH:mm:ss" when the synchronisation window began its work
  quint8 SynStop = 0;          // stop request of the synchronisation window
  bool SynRunning = false;     // the window's instructions are being run
  quint8 SynchResult = 0;      // 1 loading goes on, 0 the program ends
};

}  // namespace polling
