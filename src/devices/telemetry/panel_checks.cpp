/*
 * Two checks that show their own error message before returning false, so a caller needs no
 * message of its own, and a helper that words the meter output.
 */
#include "panel_checks.h"

#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace devices {

bool ChkPassEntered(shell::AppContext& ctx) {
  if (ctx.Part<params::ParamState>().CorAccessLevel != 0) return true;
  ctx.ui().Message(params::LangText(ctx, "Потрібно набрати пароль!", "Необходимо набрать пароль!",
                                    "You need to enter a password!"),
                   shell::UiPort::Icon::Error);
  return false;
}

bool HasValve_TM(shell::AppContext& ctx) {
  // The search covers the whole text and is case-sensitive. DecodeSensorConfig puts the text here
  // from LabeledEdit12.
  const QString discrete = ctx.Part<params::CorrectRecord>().Text(params::lDis_Sens);
  if (discrete.contains(u'S') || discrete.contains(u'R')) return true;
  ctx.ui().Message(params::LangText(ctx, "у конфігурації немає клапана!", "в конфигурации нет клапана!",
                                    "there is no valve in the configuration!"),
                   shell::UiPort::Icon::Error);
  return false;
}

// Divider 0 gives output text 0 followed by "0"; divider 10 gives output text 1 followed by "10".
QString MetOutText(shell::AppContext& ctx, quint8 divider) {
  return shell::MeterOutTexts.Text(divider == 0 ? 0 : 1) + params::LangText(ctx, " діл. ", " дел.", " div. ") +
         QString::number(divider);
}

}  // namespace devices
