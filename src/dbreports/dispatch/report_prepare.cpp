#include "report_prepare.h"

#include "archives/paged/page_loaders.h"
#include "database/field_access.h"
#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "dbreports/dispatch/group_choice.h"
#include "dbreports/dispatch/report_prechecks.h"
#include "dbreports/queries/cor_list_select.h"
#include "dbreports/queries/report_data_check.h"
#include "params/correct_record.h"
#include "params/field_decimals.h"
#include "params/model_profile.h"
#include "reports/print_ku_record.h"
#include "reports/printer_setup.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "reports/report_texts.h"
#include "shell/app_context.h"
#include "shell/report_file.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

constexpr int kGasSlot = 10;

// The report file closed, then the no-data warning in the interface language.
bool RefuseNoData(shell::AppContext& ctx) {
  shell::CloseRepFile(ctx);
  ctx.ui().Message(reports::NoInfoMessage(ctx), shell::UiPort::Icon::Warning);
  return false;
}

// The page file of a registry corrector of the paged-memory line, else a cleared parameters
// window.
void LoadCorPagesOrReset(shell::AppContext& ctx) {
  if (!database::LoadNewCorPages(ctx)) ctx.Part<params::CorrectRecord>().ResetCorForm();
}

// The identification of the page file for a corrector of the newer protocol, the parameter
// file for any other.
void LoadCorParams(shell::AppContext& ctx, const QString& ident) {
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1)
    archives::LoadPrbIdentLoop(ctx, ident);
  else
    database::RdParFile(ctx, ident);
}

// "Пр.пар": the registry's corrector with its parameter file, loaded.
bool PrepParamPrint(shell::AppContext& ctx) {
  LoadCorPagesOrReset(ctx);
  if (!RegistryRowChosen(ctx)) return RefuseNoData(ctx);
  const QString ident = ctx.Part<R>().Text(R::DBText_IdCor);
  if (!ParFileThere(ctx, ident)) {
    shell::CloseRepFile(ctx);
    SayNoParFile(ctx, ident);
    return false;
  }
  params::SetNewProtByFile(ctx, ident);
  LoadCorParams(ctx, ident);
  return true;
}

// "Отчет": the corrector's parameters by its protocol (the page file tells it: the flag left
// by an earlier corrector may not be this one's), then its data for the period.
bool PrepCorReport(shell::AppContext& ctx) {
  LoadCorPagesOrReset(ctx);
  const QString ident = ctx.Part<R>().Text(R::DBText_IdCor);
  params::SetNewProtByFile(ctx, ident);
  LoadCorParams(ctx, ident);
  return BdRepDataPresent(ctx) || RefuseNoData(ctx);
}

}  // namespace

bool PrepListReport(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor)) {
    SelCorListBD(ctx);
    return RegistryRowChosen(ctx);
  }
  if (rec.Checked(R::RadioButton_Gas)) {
    database::SelAllGas(ctx);
    return !database::GetFieldBD(ctx, kGasSlot, 1).isEmpty();
  }
  if (rec.Checked(R::RadioButton_Group)) return SetCurGrOfPrintKu(ctx);
  return true;
}

bool PrepareBdReport(shell::AppContext& ctx, quint8 mode) {
  ctx.Part<reports::ReportState>().RepOutMode = mode;
  if ((mode == 2 || mode == 3) && !reports::FitPagePrinter(ctx, reports::NoPrinterNoteOf(mode))) return false;
  if (!reports::OpenReport(ctx)) return false;
  const R& rec = ctx.Part<R>();
  // "Пр.пар" is a period button and "Отчет" a kind: both can be chosen.
  if (rec.Checked(R::RadioButton8) && !PrepParamPrint(ctx)) return false;
  if (rec.Checked(R::RadioButton_Report) && !PrepCorReport(ctx)) return false;
  if (rec.Checked(R::RadioButton_Index) && !PrepListReport(ctx)) return RefuseNoData(ctx);
  if (rec.Checked(R::RadioButton_StatD) && !PrepStatReport(ctx)) return RefuseNoData(ctx);
  if (rec.Checked(R::RadioButton_Quest) && !PrepProtReport(ctx)) return RefuseNoData(ctx);
  return true;
}

}  // namespace dbreports
