#pragma once
#include <QByteArray>
#include <QList>

namespace devices {

// The device identity echoed in every request header: taken from each accepted reply.
struct DeviceId {
  quint8 IdentByte = 0;
  quint32 Serial = 0;
  quint8 Type = 0;
  quint8 Modification = 0;
};

// State of the uVor exchanges: the identity, what the last accepted reply left, the request
// in flight, the identification results and the flags by which the uVor windows meet.
struct QzmState {
  DeviceId DevIdQZM;

  // Kept from the last accepted reply.
  quint8 CmdRxQZM = 0;
  quint32 PhoneNoQZM = 0;   // taken only from a reply whose serial is not 0
  QByteArray RxDataQZM;     // the reply's payload
  quint8 ReplyOkQZM = 0;    // a reply was accepted; cleared by every new request

  // The request.
  quint8 CmdTxQZM = 0;
  QByteArray FrameBodyQZM;  // header + payload; for 203 the caller leaves the 528 page bytes here
  quint16 FrameLenQZM = 0;
  QByteArray FrameQZM;      // the whole last request, kept for resending
  quint8 ReplyFailQZM = 0;  // the request ran out of tries, or could not be written
  quint8 WriteFailQZM = 0;  // the last frame could not be written to the port
  QByteArray RxBufQZM;      // reply bytes collected since the last send
  quint8 TryCountQZM = 0;   // time-outs of the request in flight
  quint8 RepeatQZM = 6;     // sends per request, as the port set-up took it from pRSV_Repeat
  quint8 LinkErrCountQZM = 0;  // time-outs since the start, modulo 256
  quint8 ReplyGotQZM = 0;

  // Payloads that the callers prepare.
  quint8 LogStreamOn = 0;   // the device's modem-log stream runs (101 switches it off)
  quint16 PageWrQZM = 0;    // page of a 203 write
  quint16 PageRdQZM = 0;    // page or task record of a 204 read
  QByteArray SimNumberQZM;  // 186
  QByteArray PortCfgQZM;    // 193, six bytes
  QByteArray KronCfgQZM;    // 175, seventeen bytes
  quint8 CsdBlockQZM = 0;   // a 202 request was built
  quint16 RestartGuard = 0;  // 113, taken from the settings by the modem restart

  // Identification.
  quint8 VersionRxQZM = 0;
  QByteArray VersionTextQZM;
  // Four-character tags of the related device kinds that answer in place of a uVor (a kind
  // letter and three letters), tested in this order after the uVor's own tag.
  QList<QByteArray> RelatedKindTags;
  quint8 RelKindFlag = 0;
  quint8 IdModelNo = 0;
  quint8 IdVersionNo = 0;
  quint8 TmRow17On = 0;
  quint8 SimWriteOn = 0;
  quint8 PermQueryOn = 0;
  quint8 PermWrQZM = 0;     // 195 answer: 1 writing forbidden, 2 allowed

  // Reply flags of the uVor windows and the flags that say which of them is open.
  quint8 PageReplyQZM = 0;
  quint8 SimReplyQZM = 0;
  quint8 SimWinOpen = 0;    // the SIM number window is open
  quint8 PageWaitQZM = 0;
  quint8 KronOpen = 0;
  quint8 TaskOpen = 0;
  quint8 TaskReadOn = 0;
  quint8 TaskReadDone = 0;
  quint8 SetRSOpen = 0;
  quint8 MonitorOpen = 0;
  quint8 LogStreamRx = 0;
  quint8 WrRdModeQZM = 0;
  quint8 FlagsOpenQZM = 0;  // the flags window is open
  quint8 EngineOpenQZM = 0;  // the engine is open, shown or hidden
  quint8 ModeQZM = 0;

  // Received bytes go to the uVor reply check while the engine or the flags window is open.
  bool ExchOpenQZM() const { return EngineOpenQZM || FlagsOpenQZM; }
};

}  // namespace devices
