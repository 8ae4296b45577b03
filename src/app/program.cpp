/*
 * Starts the program in two steps on one shared context: RegisterProgram runs the registrations,
 * then a ProgramWindows object builds the long-lived windows. Those windows sit together in one
 * heap structure that the header only declares, so users of the header need none of the window
 * headers included here. One TMenuCorr is built before the windows and handed to most of them, and
 * MenuCorr gives callers that same object.
 */
#include "program.h"

#include "app/core_registration.h"
#include "archives/classic/ui/selective_windows.h"
#include "archives/ui/archive_windows.h"
#include "database/ui/config_windows.h"
#include "database/ui/database_windows.h"
#include "database/ui/keep_windows.h"
#include "database/ui/wait_wr_window.h"
#include "dbreports/ui/chart_output_windows.h"
#include "dbreports/ui/chart_windows.h"
#include "dbreports/ui/csv_window.h"
#include "dbreports/ui/put_stat_window.h"
#include "dbreports/ui/select_bd_window.h"
#include "devices/calibration/ui/calibration_windows.h"
#include "devices/plh/ui/plh_windows.h"
#include "devices/telemetry/ui/tm_windows.h"
#include "devices/uvor/ui/uvor_windows.h"
#include "devices/uvor/uvor_register.h"
#include "devices/uvor/uvor_windows_register.h"
#include "devices/xmc/ui/xmc_windows.h"
#include "devices/xmc/xmc_register.h"
#include "link/ui/link_windows.h"
#include "params/ui/correct_window.h"
#include "params/ui/param_windows.h"
#include "platform/ui/bind_desktop.h"
#include "platform/ui/bind_printers.h"
#include "polling/packs/packs_register.h"
#include "polling/packs/ui/pack_windows.h"
#include "polling/polling_register.h"
#include "polling/ui/polling_windows.h"
#include "polling/ui/record_windows.h"
#include "polling/ui/stop_window.h"
#include "reports/ui/report_windows.h"
#include "shell/app_context.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screen_info.h"

namespace app {

// The order of the calls matters: a later call fills slots of layers registered before it, so a
// new registration belongs after the ones it hooks into.
void RegisterProgram(shell::AppContext& ctx) {
  RegisterCoreSubsystems(ctx);
  platform::BindDesktop(ctx);
  platform::BindPrinters(ctx);
  shell::BindScreenInfo(ctx);
  params::RegisterCorrectWindow(ctx);
  database::RegisterWaitWrWindow(ctx);
  polling::RegisterPolling(ctx);
  polling::RegisterPacks(ctx);
  polling::RegisterPackWindows(ctx);
  devices::RegisterUvor(ctx);
  devices::RegisterUvorWindows(ctx);
  devices::RegisterXmc(ctx);
}

struct ProgramWindows::Windows {
  explicit Windows(shell::AppContext& ctx)
      : menuCorr(ctx),
        linkWindows(ctx, menuCorr),
        archiveWindows(ctx, menuCorr),
        selectiveWindows(ctx, menuCorr),
        paramWindows(ctx, menuCorr),
        databaseWindows(ctx),
        keepWindows(ctx),
        configWindows(ctx, menuCorr),
        pollingWindows(ctx, menuCorr),
        recordWindows(ctx),
        pollStopWindows(ctx, menuCorr),
        reportWindows(ctx, menuCorr),
        statWindows(ctx, menuCorr),
        csvWindows(ctx, menuCorr),
        chartWindows(ctx, menuCorr),
        chartOutputWindows(ctx, menuCorr),
        groupWindows(ctx, menuCorr),
        uvorWindows(ctx, menuCorr),
        xmcWindows(ctx, menuCorr),
        calibrationWindows(ctx, menuCorr),
        plhWindows(ctx, menuCorr),
        tmWindows(ctx, &menuCorr) {}

  // Has to stay the first member. C++ builds members in the order of declaration, whatever the
  // initialiser list says, and destroys them in reverse, so menuCorr exists before the windows
  // that receive it and outlives them.
  shell::TMenuCorr menuCorr;
  devlink::LinkWindows linkWindows;
  archives::ArchiveWindows archiveWindows;
  archives::SelectiveWindows selectiveWindows;
  params::ParamWindows paramWindows;
  database::DatabaseWindows databaseWindows;
  database::KeepWindows keepWindows;
  database::ConfigWindows configWindows;
  polling::PollingWindows pollingWindows;
  polling::RecordWindows recordWindows;
  polling::PollStopWindows pollStopWindows;
  reports::ReportWindows reportWindows;
  dbreports::StatWindows statWindows;
  dbreports::CsvWindows csvWindows;
  dbreports::ChartWindows chartWindows;
  dbreports::ChartOutputWindows chartOutputWindows;
  dbreports::GroupWindows groupWindows;
  devices::UvorWindows uvorWindows;
  devices::XmcWindows xmcWindows;
  devices::CalibrationWindows calibrationWindows;
  devices::PlhWindows plhWindows;
  devices::TmWindows tmWindows;
};

ProgramWindows::ProgramWindows(shell::AppContext& ctx) : windows_(std::make_unique<Windows>(ctx)) {}

// Defaulted here and not in the header because unique_ptr can delete Windows only where the type
// is complete.
ProgramWindows::~ProgramWindows() = default;

// The reference holds as long as this object lives; windows_ is set in the constructor and not
// replaced afterwards, so no null check is needed.
shell::TMenuCorr& ProgramWindows::MenuCorr() { return windows_->menuCorr; }

}  // namespace app
