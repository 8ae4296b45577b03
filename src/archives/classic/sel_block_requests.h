#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// One-block requests of selective reading and of the polling console: each sets ReqKind and
// asks for the one block at its archive's cursor (low byte), 256 bytes, no further blocks.
// They leave the decoding state as it is: the caller prepares it.
void SelRdHourBlock(shell::AppContext& ctx);
void SelRdDayBlock(shell::AppContext& ctx);
void SelRdAlarmBlock(shell::AppContext& ctx);
void SelRdIntervBlock(shell::AppContext& ctx);
void SelRdOperBlock(shell::AppContext& ctx);
void SelRdServBlock(shell::AppContext& ctx);
void SelRdMonthBlock(shell::AppContext& ctx);

}  // namespace archives
