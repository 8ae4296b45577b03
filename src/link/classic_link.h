#pragma once
#include <QByteArray>
#include <QString>
#include <array>

#include "link_timer.h"
#include "rx_crc_check.h"

namespace shell {
class AppContext;
}
namespace polling {
struct PollFlags;
}

namespace devlink {

struct Handlers;

// Largest legal classic reply is 258 bytes; received bytes nobody asked for are kept up
// to this many, the newest ones.
inline constexpr int kRxBufCap = 8192;

// State of the classic corrector link: its settings, the request in flight, the receive
// accumulator and the flags of the dialogues it routes for. Owned by the context.
struct ClassicLink {
  explicit ClassicLink(shell::AppContext& ctx);
  ClassicLink(const ClassicLink&) = delete;
  ClassicLink& operator=(const ClassicLink&) = delete;

  shell::AppContext& ctx;
  Handlers& h;
  polling::PollFlags& poll;

  // Settings of the classic link (copied from the settings record).
  int Timer1Interval = 6000;    // reply time-out, ms (SpinEdit4)
  quint16 eTM_WaitWr = 20;      // wait before each write, classic link, ms
  quint16 eTM_WaitWrNewP = 0;   // the same for the newer protocol
  quint16 WaitWrMs = 20;        // the wait in force (SetWaitWr)
  bool chInitPort = true;       // re-initialise the port at every time-out
  bool CheckBox_ModemYes = false;
  bool ModemLinkFlag = false;   // copy of cbModem_MB
  bool chB_Deb = true;          // link debugger events on
  bool chSpRS_On = false;       // serial component: checked Standard, unchecked Extended
  QString ComboBox_nRS232 = QStringLiteral("COM1");  // port of the classic link
  QString ComboBox1 = QStringLiteral("19200");       // speed text of the classic link
  QString pRSV_nRS = QStringLiteral("COM1");         // port of the newer protocol
  int Edit_Break = 30;          // modem hold after polling, s

  // Request in flight.
  quint8 WrModeRS = 0;
  quint8 ReqCmdRS = 0;
  quint8 ReqArgRS = 0;
  quint8 ReqCountRS = 0;
  quint16 ReqBlocksRS = 0;
  QByteArray ReqDataRS;
  qint32 RepeatLeftRS = 0;
  quint16 RxLenRS = 0;
  QByteArray RxBufRS;
  RxCrcCheck RxCrcRS;  // the CRC trailer check of RxBufRS as it grows
  QByteArray RxPayload;
  QByteArray LastFrameRS;
  quint8 AdrCor = 1;
  quint32 ReqSerial = 0;  // counts requests, so a deferred outcome knows its own

  quint8 RawPortMode = 0;
  bool PortMissingRS = false;  // RawPortMode was set because the classic port is missing or failed
  bool PortLostRS = false;     // the open port hung up; cleared when it opens again
  quint8 AlarmSigOff = 0;

  // Dialogue flags the dispatcher and the time-out read.
  quint8 ReqKind = 0;
  quint8 WrParId = 0;
  quint8 OneParBusy = 0;
  quint8 RdNext = 0;
  quint8 ReplyDone = 0;
  bool RdAllRun = false;
  bool SelRdRun = false;
  quint16 RxIdleSec = 0;

  // Parameter block double read.
  QByteArray ParBlockPrev;
  quint8 ParBlockReads = 0;
  quint16 ParReqStart = 0;
  quint16 ParamNum = 0;

  // Per read kind (index = kind - 1).
  std::array<quint8, 27> RdKindPending{};
  std::array<quint8, 27> ArcPresentCor{};
  quint8 ArcEndSeen = 0;

  LinkTimer Timer1{ctx};  // reply time-out
  LinkTimer Timer3{ctx};  // 700 ms after an acknowledged one-parameter write
};

// Wait before writes: eTM_WaitWrNewP (newer) or eTM_WaitWr.
void SetWaitWr(shell::AppContext& ctx, bool newer);

}  // namespace devlink
