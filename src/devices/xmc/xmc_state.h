#pragma once
#include <QByteArray>
#include <QString>

namespace devices {

// Modes of the exchange engine (XmcDlgKind); the receive side picks its reply check by it.
enum XmcMode : quint8 {
  kXmcRead = 1,   // one read command of the request table
  kXmcWrite = 2,  // one write of the write table
  kXmcArc = 3,    // archive records one by one (function 0x42)
  kXmcPages = 4,  // alarm pages of the external memory one by one
  kXmcFile = 5,   // the archive file into the grids
};

// Status codes shown in lErr of TfTavoTM_C.
enum XmcStatusCode : quint8 {
  kXmcOk = 0,
  kXmcVersionError = 1,
  kXmcExchangeError = 2,
  kXmcPortError = 3,
  kXmcStopped = 4,
};

// The program-wide state of the sensor-bus controller's exchanges; everything starts at 0.
struct XmcState {
  quint8 XmcDlgKind = 0;
  quint8 XmcActive = 0;   // the engine window is open: received bytes go to its checks
  quint8 XmcCmdNo = 0;    // read command 1..17
  quint8 XmcWrIdx = 0;    // write index 0..8
  quint8 XmcReplyOk = 0;  // the current request got an accepted reply (modes 1, 2, 4)
  quint8 XmcTryNo = 0;    // time-outs of the current request
  quint8 XmcTryMax = 0;   // sends per request, from pRSV_Repeat
  quint16 XmcToutMs = 0;
  quint8 XmcStatus = 0;
  quint8 XmcStopReq = 0;  // F10 or Space in an engine or sequence window
  quint8 XmcExcFlag = 0;  // an exception reply to a write came in
  quint8 XmcExcCode = 0;
  int XmcExcIdx = -1;     // the code's row 1..28 of the exception table, -1 when it lacks it
  quint8 XmcSensorNo = 0; // sensor 0..23 of command 17
  QByteArray XmcAddrPool;   // 32 bus addresses, byte n = sensor n
  QByteArray XmcSensState;  // 32 state bytes, zero beyond the reply
  QString XmcVersion;

  // The write run of the parameter set: its phase 0..4 and the write index in hand 1..9.
  quint8 XmcWrPhase = 0;
  quint8 XmcWrNo = 0;

  // Modes 3 and 4.
  quint8 XmcArcKind = 0;  // 0 operative, 1 interventions, 2 service, 3 alarm
  quint8 XmcArcSub = 0;   // second byte of the archive request
  quint16 XmcArcRecNo = 0;
  quint16 XmcArcFirst = 0, XmcArcLast = 0;
  quint8 XmcArcReplyOk = 0;
  quint16 XmcArcStepCnt = 0;
  quint16 XmcPageNo = 0;
  quint16 XmcPageFirst = 0, XmcPageLast = 0;
  QByteArray XmcAlarmDay;   // 510-byte day block of the last alarm page
  QByteArray XmcAlarmSens;  // its 496 bytes of 31 sensor records

  // Mode 5: the phase of the file load (0 operative, 1 interventions, 3 alarm pages).
  quint8 XmcFilePhase = 0;
};

}  // namespace devices
