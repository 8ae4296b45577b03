#include <QApplication>
#include <memory>

#include "app/core_registration.h"
#include "archives/classic/ui/selective_windows.h"
#include "archives/ui/archive_windows.h"
#include "database/ui/config_windows.h"
#include "database/ui/database_windows.h"
#include "database/ui/keep_windows.h"
#include "database/ui/wait_wr_window.h"
#include "dbreports/ui/chart_windows.h"
#include "dbreports/ui/csv_window.h"
#include "dbreports/ui/chart_output_windows.h"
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
#include "platform/single_instance.h"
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
#include "shell/data_folders.h"
#include "shell/language.h"
#include "shell/qt_translations.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screen_info.h"
#include "shell/ui/splash_form.h"
#include "shell/ui/widget_ui_port.h"

namespace {

// Each subsystem fills the slots of the layers below it, lowest first.
void RegisterSubsystems(shell::AppContext& ctx) {
  app::RegisterCoreSubsystems(ctx);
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shell::AppContext ctx(shell::ProgPaths::FromEnvironment());

  // The named mutex "uVor": a second copy ends at once, before it shows anything.
  platform::SingleInstance instance;
  if (!instance.Acquire(ctx.Paths().DirProg(), QStringLiteral("uVor"))) return 0;

  auto ui = std::make_unique<shell::WidgetUiPort>();
  shell::WidgetUiPort& uiPort = *ui;
  uiPort.SetTitle([&ctx] { return ctx.shell.AppTitle; });
  ctx.SetUi(std::move(ui));
  RegisterSubsystems(ctx);
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  shell::ReadLanguage(ctx);
  shell::LoadQtTranslations(ctx.shell.LangUI);

  auto splash = std::make_unique<shell::TSplashForm>(ctx);
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  // The long-lived windows, in the program's order.
  shell::TMenuCorr menuCorr(ctx);
  devlink::LinkWindows linkWindows(ctx, menuCorr);
  archives::ArchiveWindows archiveWindows(ctx, menuCorr);
  archives::SelectiveWindows selectiveWindows(ctx, menuCorr);
  params::ParamWindows paramWindows(ctx, menuCorr);
  database::DatabaseWindows databaseWindows(ctx);
  database::KeepWindows keepWindows(ctx);
  database::ConfigWindows configWindows(ctx, menuCorr);
  polling::PollingWindows pollingWindows(ctx, menuCorr);
  polling::RecordWindows recordWindows(ctx);
  polling::PollStopWindows pollStopWindows(ctx, menuCorr);
  reports::ReportWindows reportWindows(ctx, menuCorr);
  dbreports::StatWindows statWindows(ctx, menuCorr);
  dbreports::CsvWindows csvWindows(ctx, menuCorr);
  dbreports::ChartWindows chartWindows(ctx, menuCorr);
  dbreports::ChartOutputWindows chartOutputWindows(ctx, menuCorr);
  dbreports::GroupWindows groupWindows(ctx, menuCorr);
  devices::UvorWindows uvorWindows(ctx, menuCorr);
  devices::XmcWindows xmcWindows(ctx, menuCorr);
  devices::CalibrationWindows calibrationWindows(ctx, menuCorr);
  devices::PlhWindows plhWindows(ctx, menuCorr);
  devices::TmWindows tmWindows(ctx, &menuCorr);
  uiPort.SetOpener([&menuCorr](const QString& name, int mode) { menuCorr.OpenByName(name, mode); });

  splash.reset();
  menuCorr.show();
  return app.exec();
}
