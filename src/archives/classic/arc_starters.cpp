/*
 * Starts the reading of one archive: the public starters differ only in the kind they hand to
 * StartArchive, which resets the shared decoding state and then sends a single request covering
 * the first block and the count of further ones.
 */
#include "arc_starters.h"

#include "archive_state.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "memory_map.h"
#include "params/model_profile.h"
#include "shell/app_context.h"

namespace archives {

namespace {

void StartArchive(shell::AppContext& ctx, quint8 kind) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  // Dereferenced unchecked, so a kind passed in must have a row in the area table.
  const ArcArea area = *ArcAreaOf(kind);
  const int further = FurtherBlocks(area, ctx.Part<params::ModelProfile>().ServBlocks);
  A.arc.ArcAcceptBad = 0;
  A.arc.ArcTriesLeft = 3;
  A.rdWr.Gauge1Max = further;
  A.arc.ArcRecNo = 0;
  L.ReqKind = kind;
  // Sent last, after the counters are reset. The hourly archive, for example, goes out as command
  // 0x20, argument 52, with 203 further blocks.
  devlink::SendRdReq(ctx, area.command(), area.firstArg(), 0, ctx.shell.RepeatRS, quint16(further));
}

}  // namespace

void StartRdArcAlarm(shell::AppContext& ctx) { StartArchive(ctx, kKindAlarm); }
void StartRdArcHour(shell::AppContext& ctx) { StartArchive(ctx, kKindHour); }
void StartRdArcInterv(shell::AppContext& ctx) { StartArchive(ctx, kKindInterv); }
void StartRdArcOper(shell::AppContext& ctx) { StartArchive(ctx, kKindOper); }
void StartRdArcServ(shell::AppContext& ctx) { StartArchive(ctx, kKindServ); }
void StartRdArcDay(shell::AppContext& ctx) { StartArchive(ctx, kKindDay); }
void StartRdArcMonth(shell::AppContext& ctx) { StartArchive(ctx, kKindMonth); }

}  // namespace archives
