/*
 * Checks before a report is built that the object chosen in the window can supply it. The
 * statistics and protocol checks answer with a bool and also prepare shared state on the way: the
 * parameter file is read for a corrector in statistics, and CurGroup is set for a group in both.
 */
#include "report_prechecks.h"

#include <QFileInfo>

#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "dbreports/dispatch/group_choice.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;
namespace mesk = database::mesk;

}  // namespace

bool RegistryRowChosen(shell::AppContext& ctx) { return !database::MeskField(ctx, mesk::kNum).isEmpty(); }

bool ParFileThere(shell::AppContext& ctx, const QString& ident) {
  const QString path = database::ParFilePath(ctx, ident);
  return !path.isEmpty() && QFileInfo::exists(path);
}

void SayNoParFile(shell::AppContext& ctx, const QString& ident) {
  QString text = QStringLiteral("Внимание!!! Нет файла параметров для корректора");
  // MeskField takes no identifier, so SelCorBD has to find the row first; otherwise the type and
  // serial could be those of another corrector.
  if (database::SelCorBD(ctx, ident))
    text += QStringLiteral(" - ") + database::MeskField(ctx, mesk::kTypeMesk) + QStringLiteral(" N") +
            database::MeskField(ctx, mesk::kSerialNum);
  ctx.ui().Message(text);
}

bool ParFileThereOrSay(shell::AppContext& ctx, const QString& ident) {
  if (ParFileThere(ctx, ident)) return true;
  SayNoParFile(ctx, ident);
  return false;
}

bool PrepStatReport(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor)) {
    if (!RegistryRowChosen(ctx)) return false;
    const QString ident = rec.Text(R::DBText_IdCor);
    if (!ParFileThereOrSay(ctx, ident)) return false;
    database::RdParFile(ctx, ident);
    return true;
  }
  if (rec.Checked(R::RadioButton_Group)) return SetCurGrOfPrintKu(ctx);
  // With neither a corrector nor a group checked there is nothing to test, and the report goes on.
  return true;
}

bool PrepProtReport(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor)) return RegistryRowChosen(ctx);
  if (rec.Checked(R::RadioButton_Group)) return SetCurGrOfPrintKu(ctx);
  return true;
}

}  // namespace dbreports
