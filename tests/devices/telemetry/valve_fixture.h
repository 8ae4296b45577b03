#pragma once
#include <gtest/gtest.h>

#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/up_tap_window.h"
#include "devices/telemetry/valve_state.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/reg_map.h"
#include "sim/paged_corrector.h"

namespace valvetest {

// A frame the program sent to the valve registers, with the time of the test's clock.
struct ValveFrame {
  qint64 ms = 0;
  bool command = false;  // function 16 to the command register, else function 3 to the state
};

// The Modbus frames among the bytes sent: the reads of the valve state and the commands.
inline void NoteValveFrame(QList<ValveFrame>& frames, const QByteArray& b, qint64 ms) {
  if (b.size() < 8 || quint8(b[1]) & 0x80) return;
  const quint16 reg = quint16((quint8(b[2]) << 8) | quint8(b[3]));
  const int row = params::RegMapRowOfAddr(reg);
  if (quint8(b[1]) == 3 && row == params::RegMapRowOfId(devices::ValveRunState::kValveStateId)) frames << ValveFrame{ms, false};
  if (quint8(b[1]) == 16 && row == params::RegMapRowOfId(devices::ValveRunState::kValveCmdId)) frames << ValveFrame{ms, true};
}

// Sets a context up for the valve window of a telemetry module (edition 4, corrector 17, a
// valve in the discrete configuration, an access level granted) and opens the window's core
// through its hooks; `open` follows the window.
inline void SetUpValve(shell::AppContext& ctx, sim::PagedCorrector& device, bool& open) {
  ctx.shell.ProgEdition = 4;
  auto& rec = ctx.Part<params::CorrectRecord>();
  rec.SetText(params::StaticText1, QStringLiteral("000017"));
  rec.SetText(params::lDis_Sens, QStringLiteral("AR0000"));
  ctx.Part<params::ParamState>().CorAccessLevel = 1;
  device.corNum = 17;
  params::RegisterModbusHandlers(ctx);
  devices::RegisterTelemetry(ctx);
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  auto& h = ctx.Part<devices::TmHooks>();
  h.ShowUpTap = [&ctx, &open] {
    open = true;
    ctx.Part<devices::UpTapWindow>().Init();
  };
  h.CloseUpTap = [&open] { open = false; };
}

}  // namespace valvetest
