/*
 * Runs one parameter request over Modbus by timers. An ordinary parameter is sent at once, and
 * ContrCom polls ModParDone until it can close the window. A password takes a longer path: Start
 * sends a link-test read, ContrVers waits for it and starts two timers, SetPass sends the write,
 * and Pass ends the wait when no acknowledgement comes.
 */
#include "sp_par_modbus.h"

#include "link/new_sender.h"
#include "modbus_par.h"
#include "modbus_par_state.h"
#include "reg_map.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"

namespace params {
namespace {

constexpr int kLinkTestId = 45;  // the organisation name: read as a link test before a password

}  // namespace

SpParModbus::SpParModbus(shell::AppContext& ctx) : ctx_(ctx) {
  tContrCom_MB.onTimeout = [this] { ContrCom(); };
  tPass.onTimeout = [this] { Pass(); };
  tSetPass.onTimeout = [this] { SetPass(); };
  tContrVers.onTimeout = [this] { ContrVers(); };
}

void SpParModbus::Start() {
  auto& ms = ctx_.Part<ModbusParState>();
  if (!IsPasswordEntryId(ms.ModParId)) {
    ms.RegRowCur = RegMapRowOfId(ms.ModParId);
    tContrCom_MB.Start(kContrComMs);
    if (ms.ParWrMode == 1)
      BuildParamWriteRequest(ctx_, ms.ModParId, ms.ModParText);
    else
      SendModbusRdPar(ctx_, ms.ModParId);
    return;
  }
  using SR = shell::SettingsRecord;
  if (!ctx_.Part<SR>().Checked(SR::CheckBox_ModemYes)) ctx_.Part<devlink::NewSender>().InitPortNewP();
  // The link test takes over ModParId, so the password's id is kept here until ContrVers restores
  // it.
  ms.ModSavedId = ms.ModParId;
  ms.ModParId = kLinkTestId;
  SendModbusRdPar(ctx_, kLinkTestId);
  tContrVers.Start(kContrVersMs);
}

void SpParModbus::Stop() {
  for (devlink::LinkTimer* t : {&tContrCom_MB, &tPass, &tSetPass, &tContrVers}) t->Stop();
}

void SpParModbus::ContrCom() {
  if (ctx_.Part<ModbusParState>().ModParDone != 1) {
    tContrCom_MB.Start(kContrComMs);
    return;
  }
  // Stopping all timers also cancels tPass, which would otherwise report a missing answer after
  // the acknowledgement.
  Stop();
  if (closeWindow) closeWindow();
}

void SpParModbus::ContrVers() {
  auto& ms = ctx_.Part<ModbusParState>();
  if (ms.ModParDone != 1) {
    tContrVers.Start(kContrVersMs);
    return;
  }
  ms.ModParId = ms.ModSavedId;
  ms.RegRowCur = RegMapRowOfId(ms.ModParId);
  // Both timers start together: the write goes out after 100 ms, which leaves about 4900 ms for
  // the answer.
  tPass.Start(kPassMs);
  tSetPass.Start(kSetPassMs);
}

void SpParModbus::SetPass() {
  auto& ms = ctx_.Part<ModbusParState>();
  // The link-test read left ModParDone set: the window now waits for the password's
  // acknowledgement or the tPass time-out.
  ms.ModParDone = 0;
  tContrCom_MB.Start(kContrComMs);
  using SR = shell::SettingsRecord;
  if (!ctx_.Part<SR>().Checked(SR::cbModem_MB)) ctx_.Part<devlink::NewSender>().SendPreamble();
  BuildParamWriteRequest(ctx_, ms.ModParId, ms.ModParText);
}

void SpParModbus::Pass() {
  devlink::ReportNoResponse(ctx_);
  // Marks the request done although it failed, so that the next ContrCom tick closes the window.
  ctx_.Part<ModbusParState>().ModParDone = 1;
}

}  // namespace params
