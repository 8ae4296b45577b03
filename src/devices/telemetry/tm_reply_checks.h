#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// The reply checks of the telemetry module's own requests over the collected answer. Each
// wants the address of the request, a CRC over the whole answer and its least length;
// then the reply time-out stops and the link's RxPayload takes the data.
// A coil command's reply (5 bytes at least; an exception sets TmExcFlag).
bool ChkWrCoil_TM(shell::AppContext& ctx);
// A volume block's reply (8 bytes at least): the four data bytes.
bool ChkReply_TM(shell::AppContext& ctx);
// The current measurements' reply (149 bytes at least): the 144 data bytes.
bool ChkCurMet_TM(shell::AppContext& ctx);

// The checks in their order of precedence while a newer device is in hand; true when one
// took the answer (a coil reply sets TmCoilReplyOk, a reading reply StepReply).
bool TelemetryReceive(shell::AppContext& ctx);

}  // namespace devices
