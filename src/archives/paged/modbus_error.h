#pragma once
#include <QString>

#include "params/start_timers.h"

namespace shell {
class AppContext;
}

namespace archives {

// The box of a Modbus exception answer: "Err: ", the exception's text, " №" and the
// parameter's id, its caption in double quotes and " МВ=0x" with its first register.
QString ModbusErrorText(shell::AppContext& ctx);

// tErrRS_MB of the parameters window (100 ms after the exception answer): the exchange and
// the stepped runs stop, then the box.
struct ModbusErrTimer {
  explicit ModbusErrTimer(shell::AppContext& ctx);
  params::StartTimer tErrRS_MB;
};

}  // namespace archives
