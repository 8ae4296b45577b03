/*
 * Reports a Modbus exception: a 100 ms timer stops the running exchange and then shows a text
 * built from ModbusParState at that moment.
 */
#include "modbus_error.h"

#include "exchange_state.h"
#include "link/modbus_exceptions.h"
#include "params/modbus_par_state.h"
#include "params/reg_map.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace archives {

QString ModbusErrorText(shell::AppContext& ctx) {
  const auto& ms = ctx.Part<params::ModbusParState>();
  // The register is looked up from the parameter's id through the register map, as only the id is
  // taken from the state.
  const int reg = params::RegMapCell(params::RegMapRowOfId(ms.ModParId), params::kRegAddr);
  return QStringLiteral("Err: ") + devlink::ModbusExceptionText(ms.ModExcIndex) + QStringLiteral(" №") +
         QString::number(ms.ModParId) + QStringLiteral(" \"") + ms.WrParText + QStringLiteral("\" МВ=0x") +
         shell::IntToHexText(reg, 4);
}

ModbusErrTimer::ModbusErrTimer(shell::AppContext& ctx)
    : tErrRS_MB(ctx, 100, [&ctx] {
        // Both stop flags are set before the message, so the exchange is already told to stop
        // while the box is on screen.
        ctx.Part<params::ModbusParState>().ExchStopFlag = 1;
        ctx.Part<ExchState>().StepStop = 1;  // also the telemetry chains' stop
        ctx.ui().Message(ModbusErrorText(ctx), shell::UiPort::Icon::Error);
      }) {}

}  // namespace archives
