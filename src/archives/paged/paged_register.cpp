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
#include "params/correct_menu_state.h"
#include "params/correct_record.h"
#include "params/modbus_value.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/menu_corr_record.h"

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
  auto& page = ctx.Part<PageHooks>();
  page.SetRezUnpackVisible = [&ctx](bool visible) {
    ctx.Part<params::CorrectRecord>().SetGridVisible(QStringLiteral("SG_RezUnPack"), visible);
  };
  page.MainDebugTicked = [&ctx] { return ctx.Part<shell::MenuCorrRecord>().Checked(QStringLiteral("CheckBox_DebugCh")); };
  page.ShownThroughFileCommands = [&ctx] {
    const auto& menu = ctx.Part<params::CorMenuState>();
    return menu.PrbMenuFlag == 1 || menu.OldMenuFlag == 1;
  };
  // The scan lines of the last-poll files go to the frame log, not while a group is polled.
  ctx.Part<PagedHooks>().LogScanLine = [&ctx](const QString& line) {
    if (ctx.Part<ExchState>().PollWinOpen == 0) DebugLogLine(ctx.Part<RsNewCRecord>(), 4, line);
  };
}

}  // namespace archives
