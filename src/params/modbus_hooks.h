#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace params {

// Work of later subsystems that the Modbus parameter exchange starts or asks; an empty
// slot does nothing (an empty condition is false, an empty text routine gives "").
struct ModbusHooks {
  using Action = std::function<void()>;
  using Cond = std::function<bool()>;

  // Single-parameter window (opened modally, returns when it closes).
  Action ShowWrRdSpP;
  // The single-parameter window has closed (WriteOneParameter and RdOneParameter return).
  Action SpParClosed;
  // Parameters window: the freshly read value, and its timers.
  std::function<void(int id, const QString& text, quint8 byteValue, int code)> ShowOneParam;
  Action StartErrRS_MB;     // shows the exception text
  Action StartNoNumCorr;    // the answer came from another corrector
  Action StartRdSpecParam;  // re-reads after a write (edition 0)
  Action AfterLevelTimer;   // access level granted
  Action StartCloseWin;     // paged-memory exchange window closes after a password (its guards apply)
  // Other dialogues of the newer-protocol line.
  std::function<bool()> CheckFlashAnswer;  // direct-access answer, frame mode 3
  std::function<bool()> ChkReplyJLR;       // calibration pages, frame mode 4
  // Valve window.
  Cond ValveWindowOpen;
  std::function<void(quint8 stateBit)> ValveStateReceived;
  Action ValveCmdDone;
  // Calibration exchange of the JLR correctors.
  Cond JlrExchangeActive;
  Action JlrReplyFlag;
  std::function<void(const QByteArray& data)> StoreRplDwords;
  Action JlrTableChanged;
  Action JlrTableWritten;
  // Code tables of the report and device subsystems.
  std::function<QString(int code)> PulseSensText, MeterOutText, ConsumerCatText;
  std::function<QByteArray(const QString&)> EncPulseSensType, EncConsumerCat;
};

}  // namespace params
