#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devices {

// Single exchanges with the controller (Modbus RTU, slave 1), each a modal engine run.
// Every start routine clears the reply flag and the status, sets the 500 ms time-out and
// takes the sends per request from pRSV_Repeat; it returns when the engine window has closed.
void StartRdCmd_XMC(shell::AppContext& ctx, int n);     // read command 1..17
void StartWrCmd_XMC(shell::AppContext& ctx, int index); // write index 0..8
void StartFileLoad_XMC(shell::AppContext& ctx);         // the open archive file into the grids

// The read request of XmcCmdNo as a new request, its caption in lBaner. False when nothing
// went out (the run has ended then).
bool SendControllerCommand(shell::AppContext& ctx);
// The write of the index as a new request. With no serial number read, or with a value that
// cannot be written whole, the error box is shown, nothing is sent and the run ends.
bool SendWrCmd_XMC(shell::AppContext& ctx, int index);
// Sends a Modbus frame through the newer-protocol sender (frame mode 2); a new request clears
// the try count and starts tOutRS_TavoM. A port that is missing or cannot be opened gives the
// status "Ошибка порт RS" and ends the run; false then.
bool SendFrame_XMC(shell::AppContext& ctx, bool newRequest, const QByteArray& frame);

// The reply checks on RxBufRS of the classic link. A read reply must have the exact length of
// its command, the slave address and function of the request and a sound CRC; it is then
// decoded. A write reply needs at least 5 bytes, the address, the function (or the function
// with bit 7, an exception) and a sound CRC; an exception shows its text as "Err: ..." a moment
// later. True when accepted; the time-out stops then.
bool ChkReplyLenMB_XMC(shell::AppContext& ctx);
bool ChkReplyMB_XMC(shell::AppContext& ctx);

// The repeat count in force: pRSV_Repeat held to 0..255.
quint8 XmcRepeatSetting(shell::AppContext& ctx);
// The state every start routine sets before the engine opens in the mode.
void PrepareXmcRun(shell::AppContext& ctx, quint8 mode);

}  // namespace devices
