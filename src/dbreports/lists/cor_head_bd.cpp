/*
 * Builds and writes the two lines that name a corrector above its part of a report. The texts come
 * from the labels of PrintKuRecord and not from the registry query, so the labels must already
 * show the corrector when either method is called.
 */
#include "cor_head_bd.h"

#include "dbreports/dispatch/report_csv_hooks.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace dbreports {
namespace {
using R = reports::PrintKuRecord;
constexpr int kOrgWidth = 32;
}  // namespace

QStringList CorHeadLinesBD(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  // Two empty strings, not an empty list: PrCorHeadBD reads lines[0] and lines[1] without asking
  // for the size.
  if (ctx.Part<reports::PageSetupState>().LangRep == 3) return {QString(), QString()};
  return {reports::RepText(ctx, "коректор...... ", "корректор..... ", "") + rec.Text(R::DBText_TypeMesk) +
              QStringLiteral(" N") + rec.Text(R::DBText_SerNum),
          reports::RepText(ctx, "організація... ", "организация... ", "") +
              shell::PadRight(u' ', rec.Text(R::DBText_Org), kOrgWidth) +
              reports::RepText(ctx, " нитка...", " ветка...", "") + rec.Text(R::DBText_NameTube)};
}

void PrCorHeadBD(shell::AppContext& ctx) {
  const QStringList lines = CorHeadLinesBD(ctx);
  reports::WrRepLine(ctx, QString());
  for (const QString& line : lines) reports::WrRepLine(ctx, line);
  WrCsvText(ctx, lines[0] + u' ' + lines[1]);
}

}  // namespace dbreports
