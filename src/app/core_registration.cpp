/*
 * Runs the registration functions of the core layers one after another on a single context, from
 * the shell hooks and the link up to the reports. The sequence is fixed by the order of the calls,
 * so a new subsystem goes after the layers whose slots it fills.
 */
#include "core_registration.h"

#include "archives/classic/correct_binding.h"
#include "archives/classic/registration.h"
#include "archives/classic/selective_run.h"
#include "archives/keys/key_register.h"
#include "archives/paged/exchange_register.h"
#include "archives/paged/page_file_hooks.h"
#include "archives/paged/paged_register.h"
#include "database/db_register.h"
#include "dbreports/dbreports_register.h"
#include "devices/calibration/cal_register.h"
#include "devices/plh/plh_register.h"
#include "devices/telemetry/telemetry_register.h"
#include "link/link_register.h"
#include "params/modbus_par.h"
#include "params/params_register.h"
#include "platform/shell_hooks.h"
#include "reports/reports_register.h"

namespace app {

// The uVor and XMC registrations are not among these calls, though their hook sets stand in
// ProgramHookSets(). No call's result is looked at here.
void RegisterCoreSubsystems(shell::AppContext& ctx) {
  platform::BindShellHooks(ctx);
  devlink::RegisterLink(ctx);
  params::RegisterParams(ctx);
  params::RegisterModbusHandlers(ctx);
  archives::RegisterArchives(ctx);
  archives::RegisterPagedLine(ctx);
  archives::BindPageFileHooks(ctx);
  archives::BindCorrectWindow(ctx);
  archives::RegisterKeys(ctx);
  archives::RegisterSelectiveReading(ctx);
  archives::RegisterExchange(ctx);
  database::RegisterDatabase(ctx);
  devices::RegisterTelemetry(ctx);
  devices::RegisterCalibration(ctx);
  devices::RegisterPlh(ctx);
  reports::RegisterReports(ctx);
  dbreports::RegisterDbReports(ctx);
}

}  // namespace app
