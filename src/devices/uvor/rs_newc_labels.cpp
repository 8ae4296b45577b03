/*
 * Fills the exchange window's record with hints and captions by walking tables that pair a control
 * with a row of a caption table. SetHintsRS_NewC and SetLangRS_NewC are independent and may run in
 * either order. Both read LangUI when called, so a change of language needs both again.
 */
#include "rs_newc_labels.h"

#include <utility>

#include "archives/paged/rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "uvor_caps.h"

namespace devices {
namespace {

using R = archives::RsNewCRecord;

// Rows belong to HintTabRS_NewC, while kCaptions counts in MsgTab3. A control may stand in both
// tables: leSetPass_A takes hint row 14 here and caption row 30 there.
constexpr std::pair<R::Id, int> kHints[] = {
    {R::TB_StopMod, 0},     {R::TB_rdPPar, 1},     {R::TB_rdSelCorr, 2},  {R::TB_rdDRN, 3},
    {R::TB_CallUp, 4},      {R::TB_ClosePhone, 5}, {R::TB_EditPhone, 6},  {R::TB_InitRS, 7},
    {R::TB_WrPP_PLH, 8},    {R::tbTM, 9},          {R::tbModem, 10},      {R::TB_rdFile, 11},
    {R::TB_Help, 12},       {R::TB_Exit, 13},      {R::leSetPass_A, 14},  {R::leSetPass_B, 15},
    {R::leSetPass_C, 16},   {R::leSetPass_Adm, 17}, {R::leSetPass_Met, 18}, {R::CheckBox_Look, 19},
};

// MsgTab3 rows of the captions; the box of the selection flags carries the flags' title.
constexpr std::pair<R::Id, int> kCaptions[] = {
    {R::CheckBox_Look, 15}, {R::lTM_Stop, 16},      {R::pSelectArc, 17},   {R::Label1, 18},
    {R::lViewCor, 19},      {R::gbSetPass, 20},     {R::gbChPass, 21},     {R::cbArcHour, 22},
    {R::cbArcDay, 23},      {R::cbArcAlarmD, 24},   {R::cbArcChang, 25},   {R::cbArcMon, 26},
    {R::cbArcAlarmH, 27},   {R::cbArcOper, 28},     {R::cbSpec, 29},       {R::leSetPass_A, 30},
    {R::leSetPass_B, 31},   {R::leSetPass_C, 32},   {R::leSetPass_Adm, 33}, {R::leSetPass_Met, 34},
    {R::leChPass_A, 35},    {R::leChPass_B, 36},    {R::leChPass_C, 37},   {R::leChPass_Adm, 38},
    {R::leChPass_Met, 39},  {R::leRepetPass, 40},   {R::chDirectAccess, 42}, {R::saveBreak, 43},
    {R::lBreak, 44},
};

constexpr int kReportHintRow = 1;  // of CapTabUVOR

}  // namespace

void SetHintsRS_NewC(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  for (const auto& [id, row] : kHints) rec.SetHint(id, HintTabRS_NewC.Text(row, ctx.shell.LangUI));
}

void SetLangRS_NewC(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  // This hint comes from another table, so it is set apart from kHints; calling SetHintsRS_NewC
  // alone leaves it untouched.
  rec.SetHint(R::sbReport, CapTabUVOR.Text(kReportHintRow, lang));
  for (const auto& [id, row] : kCaptions) rec.SetCaption(id, shell::MsgTab3.Text(row, lang));
}

}  // namespace devices
