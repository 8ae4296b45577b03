/*
 * Keeps three editor settings in a small text file, one value a line, and applies them to the
 * record again. The order of the lines is the format, so writer and reader must change together.
 */
#include "tm_settings.h"

#include "file_failure.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "tm_record.h"

namespace devices {

namespace {

using R = TmRecord;

QString SettingsPath(shell::AppContext& ctx) { return ctx.Path(QStringLiteral("Current\\InitTM.000")); }

}  // namespace

bool WriteTmSettings(shell::AppContext& ctx, TmRecord& tm) {
  return WriteOrSay(ctx, SettingsPath(ctx),
                    {tm.Checked(R::chSetTM_IBM) ? QStringLiteral("1") : QStringLiteral("0"), tm.Text(R::leDel_CSV),
                     tm.Text(R::leFlMeter)});
}

void ReadTmSettings(shell::AppContext& ctx, TmRecord& tm) {
  // The box gets a definite state even without a file; the two texts keep what they held.
  tm.SetChecked(R::chSetTM_IBM, false);
  if (const auto lines = shell::ReadTextLines(SettingsPath(ctx))) {
    // Each line has its own size test, so a file of two lines sets the box and the separator and
    // leaves leFlMeter alone.
    if (lines->size() > 0) tm.SetChecked(R::chSetTM_IBM, shell::RemoveSpaces(lines->at(0)) == QLatin1String("1"));
    if (lines->size() > 1) tm.SetText(R::leDel_CSV, shell::RemoveSpaces(lines->at(1)));
    if (lines->size() > 2) tm.SetText(R::leFlMeter, lines->at(2));
  }
  // Runs after the box has its final state, since the visibility is derived from it.
  ShowClockFields(tm);
}

void ShowClockFields(TmRecord& tm) {
  const bool manual = !tm.Checked(R::chSetTM_IBM);
  for (R::Id f : {R::lData, R::lTime, R::meDataC, R::meHour}) tm.SetVisible(f, manual);
}

}  // namespace devices
