#pragma once
#include <QByteArray>
#include <QString>
#include <array>

#include "rx_crc_check.h"

namespace devlink {

// Frame modes of the newer-protocol sender.
enum NewFrameMode : quint8 {
  kModeNewCor = 1,   // newer-corrector frame, complemented CRC appended by the sender
  kModeModbus = 2,   // Modbus RTU frame, CRC attached by the caller
  kModeRaw = 3,      // raw bytes, no CRC
  kModeNewCor4 = 4,  // as 1 (calibration pages)
};

constexpr int kPageSize = 528;      // a device page: 526 data bytes and the complemented CRC
constexpr int kShortAnswerSize = 4;  // two bytes and their complemented CRC: no page to give

// State of the newer-protocol and Modbus link: the request in flight and the answer buffers.
struct NewLink {
  QByteArray RxBufNewP;      // accumulated binary reply
  RxCrcCheck RxCrcNewP;      // the CRC trailer check of RxBufNewP as it grows
  QByteArray LastFrameNewP;  // last frame sent, CRC included; repeats send it again
  QByteArray RxBlock;        // the accepted page
  QString CrcHexText;        // the two CRC bytes last attached, as hex text
  quint8 ModeNewP = 0;
  quint8 AdrMB = 0;  // slave address and function of the last Modbus frame
  quint8 FuncMB = 0;
  quint8 RetryNewP = 0;     // time-outs counted for the request in flight
  quint8 ReplyOkNewP = 0;   // a reply was accepted
  std::array<quint8, 4> LinkErrNewP{};  // [0] port not opened, [1] frame not sent
  quint8 NoAnswerNewP = 0;  // the last request ended without reply outside a group poll
  quint8 ShortAnsNewP = 0;  // the accepted answer was the short answer
  quint8 EmptyPageNewP = 0; // the accepted answer was an all-FF page
  quint16 CurPageNo = 0;    // page number of the last page request
  quint32 ExchProgPos = 0;  // frames sent; the exchange gauge position
};

// Classifies RxBufNewP as an answer to a page request, in this order: the short answer,
// an all-FF page, a page with its complemented CRC. Sets ShortAnsNewP, EmptyPageNewP or
// RxBlock and gives 1; 0 (nothing set) for anything else.
int CheckAnswerBlock(NewLink& nl);

}  // namespace devlink
