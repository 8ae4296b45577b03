/*
 * Lists correctors or gases as the radio buttons of the report window ask. PrBdDeviceList picks
 * the source; the filtered and the group branch share the same writers, a heading once and then a
 * list row or a registry card per corrector. The writers read the registry's current row, so
 * WalkRows or ForEachGroupCorrector has to place the query first.
 */
#include "device_list.h"

#include "database/kinds.h"
#include "database/registry.h"
#include "database/walk_rows.h"
#include "dbreports/queries/cor_list_select.h"
#include "group_correctors.h"
#include "registry_cards.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;
namespace mesk = database::mesk;

constexpr int kTelOrg = 10;

bool ShortForm(shell::AppContext& ctx) { return ctx.Part<R>().Checked(R::RadioButton_Short); }
bool FullForm(shell::AppContext& ctx) { return ctx.Part<R>().Checked(R::RadioButton_Full); }

void WrRule(shell::AppContext& ctx, int width) { reports::WrRepLine(ctx, shell::Dashes(width)); }

}  // namespace

bool PrBdDeviceList(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor) && !PrFilteredDevList(ctx)) return false;
  // A loaded group gives true even when no corrector of it is listed.
  if (rec.Checked(R::RadioButton_Group)) {
    if (!LoadGroupOfPrintKu(ctx)) return false;
    PrGroupDevList(ctx);
  }
  if (rec.Checked(R::RadioButton_Gas) && !PrGasCards(ctx)) return false;
  return true;
}

bool PrFilteredDevList(shell::AppContext& ctx) {
  SelCorListBD(ctx);
  // An empty record number on the current row means that nothing was selected; the test comes
  // before the heading so that an empty selection writes nothing.
  if (database::MeskField(ctx, mesk::kNum).isEmpty()) return false;
  const bool brief = ShortForm(ctx), full = FullForm(ctx);
  if (brief) PrDevListHead(ctx);
  // Each card ends with its own rule, so only the first one needs a rule above it.
  if (full) WrRule(ctx, kRegCardRule);
  int n = 1;
  database::WalkRows(ctx, database::kind::Mesk, [&] {
    if (brief) PrDevListRow(ctx, n);
    if (full) PrRegCard(ctx);
    ++n;
    return false;
  });
  return true;
}

void PrGroupDevList(shell::AppContext& ctx) {
  const bool brief = ShortForm(ctx), full = FullForm(ctx);
  if (brief) PrDevListHead(ctx);
  if (full) WrRule(ctx, kRegCardRule);
  // The number is the grid row, so it can skip: with row 2 missing from the registry the list
  // shows 1, 3.
  ForEachGroupCorrector(ctx, [&](int row) {
    if (full) PrRegCard(ctx);
    if (brief) PrDevListRow(ctx, row);
  });
}

QStringList DevListHeader(shell::AppContext& ctx) {
  return {reports::RepText(ctx, "| н.п.|тип         |сер.  |організація                     |телефон     |",
                           "| н.п.|тип         |сер.  |организация                     |телефон     |", ""),
          reports::RepText(ctx, "|     |приладу     |номер |                                |            |",
                           "|     |прибора     |номер |                                |            |", "")};
}

int DevListRuleWidth(shell::AppContext& ctx) { return int(DevListHeader(ctx).first().size()); }

void PrDevListHead(shell::AppContext& ctx) {
  const int width = DevListRuleWidth(ctx);
  WrRule(ctx, width);
  for (const QString& line : DevListHeader(ctx)) reports::WrRepLine(ctx, line);
  WrRule(ctx, width);
}

void PrDevListRow(shell::AppContext& ctx, int n) {
  auto field = [&ctx](int pos) { return database::MeskField(ctx, pos); };
  // The widths 5, 12, 6, 32 and 12 repeat the columns of DevListHeader; with six bars they make
  // the 73 characters of a header line, so change both together.
  reports::WrRepLine(ctx, shell::CellLeft(QString::number(n), 5) + shell::CellLeft(field(mesk::kTypeMesk), 12) +
                              shell::CellLeft(field(mesk::kSerialNum), 6) + shell::CellLeft(field(mesk::kNameOrg), 32) +
                              shell::CellBoxed(field(kTelOrg), 12));
  WrRule(ctx, DevListRuleWidth(ctx));
}

}  // namespace dbreports
