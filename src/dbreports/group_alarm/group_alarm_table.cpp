/*
 * Formats the group alarm table as text: a heading and a framed row per corrector, with one narrow
 * column per chosen alarm code. Heading and rows both take their lead columns from Lead and their
 * codes from GrAlarmCodes, which keeps the columns aligned as long as the mask does not change
 * between them.
 */
#include "group_alarm_table.h"

#include "params/correct_record.h"
#include "params/model_profile.h"
#include "reports/alarm_items.h"
#include "reports/cor_report_state.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

constexpr int kModelWidth = 12, kSerialWidth = 6, kOrgWidth = 25, kBranchWidth = 15, kCodeWidth = 2;

void WrFramed(shell::AppContext& ctx, const QString& line) {
  reports::WrRepLine(ctx, line);
  reports::WrRepLine(ctx, shell::TableRuleLine(int(line.size())));
}

// Organisation and branch are cut to their widths first, so a long name cannot push the code
// columns to the right.
QString Lead(const QString& model, const QString& serial, const QString& org, const QString& branch) {
  return shell::CellLeft(model, kModelWidth) + shell::CellLeft(serial, kSerialWidth) +
         shell::CellLeft(org.left(kOrgWidth), kOrgWidth) + shell::CellLeft(branch.left(kBranchWidth), kBranchWidth);
}

}  // namespace

// Code k is bit k - 1 of the mask word: 0101 selects codes 1 and 3 in ascending order, and the day
// summary item is left out even when its bit is set.
QList<int> GrAlarmCodes(shell::AppContext& ctx) {
  const quint16 word = ctx.Part<reports::AlarmMask>().AlarmMaskWord;
  QList<int> codes;
  for (int k = 1; k <= reports::kAlarmItems; ++k)
    if (k != reports::kDaySummaryItem && (word & (1u << (k - 1)))) codes << k;
  return codes;
}

void PrGrAlarmHead(shell::AppContext& ctx) {
  QString line = Lead(QStringLiteral("корректор"), QStringLiteral(" N "), QStringLiteral("организация"),
                      QStringLiteral("ветка"));
  for (int k : GrAlarmCodes(ctx)) line += shell::CellLeft(shell::TwoDigits(k), kCodeWidth);
  line += QLatin1Char('|');
  const QString rule = shell::TableRuleLine(int(line.size()));
  // The heading needs a rule above it as well; rows do without, because WrFramed already closes
  // the line before them with one.
  reports::WrRepLine(ctx, rule);
  WrFramed(ctx, line);
}

void PrGrAlarmRow(shell::AppContext& ctx) {
  // Marks that the report has at least one row.
  ctx.Part<reports::CorReportState>().GrAlarmAnyRec = 1;
  const params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  const reports::AlarmState& s = ctx.Part<reports::AlarmState>();
  QString line = Lead(ctx.Part<params::ModelProfile>().ModelName, cor.Text(params::StaticText1),
                      cor.Text(params::LabeledEdit29), cor.Text(params::LabeledEdit28));
  for (int k : GrAlarmCodes(ctx))
    line += shell::CellLeft(reports::AlarmBitSet(s, k) ? QStringLiteral("* ") : QStringLiteral("- "), kCodeWidth);
  WrFramed(ctx, line + QLatin1Char('|'));
}

}  // namespace dbreports
