/*
 * Requests one archive block at the cursor that SelReadState holds for that archive. Every request
 * function passes its cursor with a fixed kind and command to SendBlock and leaves the cursor
 * unmoved, so advancing it between calls is up to the caller.
 */
#include "sel_block_requests.h"

#include "archives/classic/selective_read.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "shell/app_context.h"

namespace archives {

namespace {

void SendBlock(shell::AppContext& ctx, quint8 kind, quint8 cmd, quint16 cursor) {
  // Set before sending, because commands 0x20 and 0x21 each serve several archives and ReqKind
  // records which one was asked.
  ctx.Part<devlink::ClassicLink>().ReqKind = kind;
  devlink::SendRdReq(ctx, cmd, quint8(cursor & 0xFF), 0, ctx.shell.RepeatRS, 0);
}

SelReadState& Sel(shell::AppContext& ctx) { return ctx.Part<SelReadState>(); }

}  // namespace

void SelRdHourBlock(shell::AppContext& ctx) { SendBlock(ctx, 3, 0x20, Sel(ctx).SelCurHour); }
void SelRdDayBlock(shell::AppContext& ctx) { SendBlock(ctx, 4, 0x21, Sel(ctx).SelCurDay); }
void SelRdAlarmBlock(shell::AppContext& ctx) { SendBlock(ctx, 6, 0x20, Sel(ctx).SelCurAlarm); }
void SelRdIntervBlock(shell::AppContext& ctx) { SendBlock(ctx, 7, 0x21, Sel(ctx).SelCurInterv); }
void SelRdOperBlock(shell::AppContext& ctx) { SendBlock(ctx, 9, 0x21, Sel(ctx).SelCurOper); }
void SelRdServBlock(shell::AppContext& ctx) { SendBlock(ctx, 10, 0x21, Sel(ctx).SelCurServ); }
void SelRdMonthBlock(shell::AppContext& ctx) { SendBlock(ctx, 5, 0x21, Sel(ctx).SelCurMonth); }

}  // namespace archives
