#include "alarm_legends.h"

#include "alarm_items.h"
#include "page_geom.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"

namespace reports {
namespace {

constexpr int kDottedWidth = 53;
constexpr int kRussian = 2;

QString Dotted(const QString& text) { return shell::PadRight(QLatin1Char('.'), text, kDottedWidth); }

}  // namespace

void PrAlarmCodeLegend(shell::AppContext& ctx) {
  const int lang = ctx.Part<PageSetupState>().LangRep;
  WrRepLine(ctx, QString());
  WrRepLine(ctx, QStringLiteral("////"));
  WrRepLine(ctx, RepText(ctx, "                Коди аварійних ситуацій:", "                 Коды  аварийных ситуаций:",
                         "                 Alarm codes:"));
  for (int k = 1; k <= kAlarmItems; ++k)
    WrRepLine(ctx, Dotted(shell::TwoDigits(k) + QStringLiteral(" ") + AlarmItemName(ctx, k, lang)) +
                       QStringLiteral("  ") + AlarmItemBitText(k));
  WrRepLine(ctx, QStringLiteral("/////"));
  WrRepLine(ctx, QString());
}

void PrGrAlarmLegend(shell::AppContext& ctx) {
  const AlarmMask& m = ctx.Part<AlarmMask>();
  if (!m.MaskPrnNum) return;
  const int lang = ctx.Part<PageSetupState>().LangRep;
  WrRepLine(ctx, QString());
  WrRepLine(ctx, lang == kRussian ? QStringLiteral("           Номера внештатной ситуации в таблице:")
                                  : QStringLiteral("           Номера позаштатної ситуації в таблиці:"));
  for (int k = 1; k <= kAlarmItems; ++k)
    if (k != kDaySummaryItem && (m.AlarmMaskWord & (1u << (k - 1))))
      WrRepLine(ctx, Dotted(AlarmItemName(ctx, k, lang)) + QStringLiteral(" - ") + shell::TwoDigits(k));
  WrRepLine(ctx, QString());
}

QStringList FillAlarmMaskList(shell::AppContext& ctx) {
  QStringList items;
  for (int k = 1; k <= kAlarmItems; ++k)
    if (k != kDaySummaryItem) items << shell::TwoDigits(k) + QStringLiteral(" ") + AlarmItemName(ctx, k, kRussian);
  return items;
}

}  // namespace reports
