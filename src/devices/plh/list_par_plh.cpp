/*
 * Collects the written PLH parameters from CorrectRecord as name and value rows and passes such
 * rows to the report writer. CloseListParPLH takes its rows from the caller and does not read the
 * controls again.
 */
#include "list_par_plh.h"

#include "archives/paged/rs_newc_record.h"
#include "params/correct_record.h"
#include "plh_fields.h"
#include "plh_state.h"
#include "shell/app_context.h"

namespace devices {

namespace {

constexpr int kDeviceTextChars = 20;

// Any PlhNasList value other than 1 counts as false.
bool NasList(shell::AppContext& ctx) { return ctx.Part<PlhState>().PlhNasList == 1; }

}  // namespace

QList<PlhListRow> ListWrittenPLH(shell::AppContext& ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  QList<PlhListRow> rows;
  for (int field : kPlhListOrder) {
    // Only the date field joins two controls; other fields read the one named by corControl.
    const QString value = field == kPlhDateField
                              ? cor.Text(params::MaskEdit1) + u' ' + cor.Text(params::MaskEdit2)
                              : cor.Text(QString::fromLatin1(PlhFieldOf(field).corControl));
    rows.append({PlhListName(field, ctx.shell.LangUI, NasList(ctx)), value});
  }
  return rows;
}

QString ListDeviceTextPLH(shell::AppContext& ctx) {
  // A text shorter than 20 characters is returned whole.
  return ctx.Part<archives::RsNewCRecord>().ItemText(archives::RsNewCRecord::lbCorrDRN).left(kDeviceTextChars);
}

QString CloseListParPLH(shell::AppContext& ctx, const QList<PlhListRow>& rows) {
  return WrListReportPLH(ctx, NasList(ctx), ctx.Part<params::CorrectRecord>().Text(params::StaticText1), rows);
}

}  // namespace devices
