#pragma once
// The requests of the program the newer-protocol receive harness puts in flight before the
// bytes come: a Modbus read or write of one parameter, a page of the paged-memory
// exchange, a block stream of pages.
#include "archives/paged/block_read.h"
#include "archives/paged/page_steps.h"
#include "link/classic_link.h"
#include "params/modbus_par.h"
#include "shell/app_context.h"

namespace newfuzz {

enum Scenario { kModbusRead, kModbusWrite, kPage, kBlock, kScenarios };

// The argument word gives the parameter id, or the first page and the page count.
inline void StartRequest(shell::AppContext& ctx, int scenario, quint16 arg) {
  switch (scenario) {
    case kModbusRead:
      ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
      params::SendModbusRdPar(ctx, 1 + arg % 120);
      break;
    case kModbusWrite:
      params::BuildParamWriteRequest(ctx, 1 + arg % 120, QStringLiteral("1"));
      break;
    case kPage:
      archives::RequestPage(ctx, arg % 2334);
      break;
    default:
      archives::RequestBlock(ctx, arg % 2334, 1 + (arg >> 12) % 50);
      break;
  }
}

}  // namespace newfuzz
