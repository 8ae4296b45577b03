#pragma once
// The requests of the program the classic receive harness puts in flight before the bytes
// come: a read kind of the reading window, a one-parameter read or a write.
#include <iterator>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "params/dictionary.h"
#include "params/param_write.h"
#include "shell/app_context.h"

namespace classicfuzz {

// The kinds the reading window reads: the parameter blocks, the archives, the snapshots.
constexpr quint8 kReadKinds[] = {1, 3, 4, 5, 6, 7, 9, 10, 12, 14, 15, 16};
constexpr int kScenarios = int(std::size(kReadKinds)) + 2;

// Scenario 0..kScenarios-1; the option byte gives the parameter id, the one-parameter
// flag of a write and "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ".
inline void StartRequest(shell::AppContext& ctx, int scenario, quint8 option) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  const int id = 1 + option % 69;
  if (scenario < int(std::size(kReadKinds))) {
    const quint8 kind = kReadKinds[scenario];
    ctx.Part<archives::ArchiveState>().rdWr.CheckBox1 = option & 1;
    archives::OpenRdWrCor(ctx, kind);
    archives::PlanRdKinds(ctx, kind);
    L.RdAllRun = true;
    L.ReqKind = kind;
    archives::StartRdKindStep(ctx);
  } else if (scenario == kScenarios - 2) {
    params::RdOneParOld(ctx, id, QString());
  } else {
    L.OneParBusy = option >> 7;
    L.WrParId = quint8(id);
    devlink::SendWrReq(ctx, 0x80, params::ParDefOf(id).devVar, QByteArray(6, '\0'), ctx.shell.RepeatRS, 0);
  }
}

}  // namespace classicfuzz
