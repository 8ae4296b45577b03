/*
 * Builds the start-up state in ctx.shell and reaches other subsystems through the Hooks slots,
 * skipping empty ones. The system and screen queries return texts for SysInfoText and also set
 * state fields as they run. Edition choice and fixed start values come next, then the settings are
 * read, and the working state is reset last.
 */
#include "environment_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#include "app_context.h"
#include "apply_settings.h"
#include "dates.h"
#include "editions.h"
#include "hooks.h"
#include "settings_file.h"

namespace shell {

QString StartName(const AppContext& ctx) {
  if (!ctx.shell.ExeFileName.isEmpty()) return ctx.shell.ExeFileName;
  const QStringList args = QCoreApplication::arguments();
  return args.isEmpty() ? QString() : QFileInfo(args.first()).fileName();
}

QString GetOSName(AppContext& ctx) {
  // No system this program runs on has the regional-settings limits of the old consumer line,
  // and autorun entries can always be written.
  ctx.shell.IsNTFamily = 1;
  ctx.shell.IsWin8Plus = 0;
  const QString name = QSysInfo::prettyProductName();
  return name.isEmpty() ? QStringLiteral("Error") : name;
}

QString GetScreenSize(AppContext& ctx) {
  const Hooks& hooks = ctx.Part<Hooks>();
  const ScreenInfo info = hooks.GetScreen ? hooks.GetScreen() : ScreenInfo{};
  // A 1920-pixel screen with an 1860-pixel work area gives 60; a bar along the top or bottom
  // leaves the widths equal and gives 0.
  ctx.shell.FormLeft = qMax(0, info.screen.width() - info.workArea.width());
  return QStringLiteral("%1 x %2").arg(info.screen.width()).arg(info.screen.height());
}

void SetLocaleFormats() { QLocale::setDefault(QLocale::c()); }

void CheckEnvironment(AppContext& ctx) {
  State& s = ctx.shell;
  Hooks& hooks = ctx.Part<Hooks>();

  const QString os = GetOSName(ctx);
  const QString screen = GetScreenSize(ctx);
  // The two-argument arg() fills both markers in one pass, so a "%2" inside the system name would
  // stay as text.
  s.SysInfoText = QStringLiteral(u"тек.сост.: \"%1\", \"%2\"; мин.: \"Win98SE\", \"1280x720\"").arg(os, screen);

  ChooseEditionByName(ctx, StartName(ctx));

  SetLocaleFormats();
  Call(hooks.ClearArcDecodeByte);
  Call(hooks.SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("N15"), false);
  Call(hooks.ClearPollCycleFlag);

  s.PackTempFile = ctx.Path("Current\\2E57E7D74DA44E659614C6E556BCB790.dat");
  s.PackFolder = ctx.Path("pack\\");
  InitDateHelpers(s);
  s.ChargSplitTop = 220;
  s.ChargSplitBottom = 250;
  s.BDSplit = 250;
  s.LastGroupIdx = -1;
  s.ChartJpegQuality = 50;

  Call(hooks.DefaultPageSetup);
  Call(hooks.SetCorCaptions);

  // A false result gets one more attempt, whose own result is dropped, so start-up continues
  // either way.
  if (!ReadSettings(ctx)) ReadSettings(ctx);
  Call(hooks.SettingsRead);
  ResetWorkState(ctx);
}

}  // namespace shell
