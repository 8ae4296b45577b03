#include "paged_register.h"

#include "block_read.h"
#include "exchange_state.h"
#include "frame_log.h"
#include "ident_binding.h"
#include "link/new_link_hooks.h"
#include "modbus_error.h"
#include "page_file_hooks.h"
#include "page_hooks.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par_state.h"
#include "params/modbus_value.h"
#include "shell/app_context.h"

namespace archives {
namespace {

// An intervention value by the register-map row of its record; the Modbus dialogue's own
// row is left as it was.
QString InterventionValueText(shell::AppContext& ctx, int row, int count, const QByteArray& value) {
  int& current = ctx.Part<params::ModbusParState>().RegRowCur;
  const int dialogueRow = current;
  current = row;
  const QString text = params::DecModbusParValue(ctx, 1, count, value);
  current = dialogueRow;
  return text;
}

}  // namespace

void RegisterPagedLine(shell::AppContext& ctx) {
  RegisterIdentHooks(ctx);
  RegisterFrameLogHooks(ctx);
  RegisterBlockRead(ctx);
  BindPageFileHooks(ctx);
  ctx.Part<devlink::NewLinkHooks>().CountRepeat = [&ctx] { ++ctx.Part<ExchState>().ReadRepeats; };
  ctx.Part<PageHooks>().DecModbusParValue = [&ctx](int row, int count, const QByteArray& value) {
    return InterventionValueText(ctx, row, count, value);
  };
  ctx.Part<params::ModbusHooks>().StartErrRS_MB = [&ctx] { ctx.Part<ModbusErrTimer>().tErrRS_MB.Start(); };
}

}  // namespace archives
