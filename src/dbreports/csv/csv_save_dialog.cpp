/*
 * Runs the steps before a CSV report: proposing a name from the report window's choices, asking
 * for the file, confirming an overwrite and opening it through OpenRepCsv. Any refusal on the way
 * returns false before RepCsvState is changed.
 */
#include "csv_save_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "database/kinds.h"
#include "dbreports/csv/rep_csv_file.h"
#include "reports/print_ku_record.h"
#include "reports/report_hooks.h"
#include "reports/report_texts.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/file_stamps.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

}  // namespace

QString CsvKindLetter(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const std::pair<R::Id, const char*> letters[] = {
      {R::RadioButton_SumDay, "d"}, {R::RadioButton_SumHour, "h"}, {R::RadioButton_Oper, "o"}, {R::RadioButton_Meas, "i"}};
  QString letter;
  // No break here, so a later checked entry replaces the letter of an earlier one.
  for (const auto& [id, text] : letters)
    if (rec.Checked(id)) letter = QString::fromLatin1(text);
  return letter;
}

QString DefaultCsvName(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const QString tail = CsvKindLetter(ctx) + shell::StampYYMMDD(ctx);
  if (rec.Checked(R::RadioButton_Cor)) {
    const QString id = rec.Text(R::DBText_IdCor);
    // The identifier becomes part of a file name, so one that fails the check yields no proposal
    // at all; the dialog still opens with an empty name.
    return database::IsPathIdent(id) ? id + u'_' + tail : QString();
  }
  if (rec.Checked(R::RadioButton_Group)) return QStringLiteral("g_") + tail;
  return {};
}

QString CsvFileName(const QString& chosen) { return shell::ChangeFileExt(chosen, QStringLiteral(".csv")); }

bool SaveCsvDialog(shell::AppContext& ctx, bool totals) {
  const auto& ask = ctx.Part<reports::ReportHooks>().AskSaveFile;
  if (!ask) return false;
  const QString folder = ctx.Path(QStringLiteral("Stat_CSV"));
  // Created before the dialog is asked, because the folder is handed to it as the starting place.
  QDir().mkpath(folder);
  const QString chosen = ask({QStringLiteral(u"Файл в формате (*.csv)|*.csv"), folder, DefaultCsvName(ctx)});
  if (chosen.isEmpty()) return false;
  const QString path = CsvFileName(chosen);
  // The test uses the name after its extension was changed: for "a.txt" the question is about
  // "a.csv", the file that would really be replaced.
  if (QFileInfo::exists(path) && !ctx.ui().Confirm(reports::OverwriteQuestion(ctx, path))) return false;
  ctx.Part<RepCsvState>().RepCsvTotals = totals;
  if (OpenRepCsv(ctx, path)) return true;
  ctx.ui().Message(reports::FileCreateError(ctx, path), shell::UiPort::Icon::Error);
  return false;
}

}  // namespace dbreports
