/*
 * Shapes the settings, exchange and parameters windows for the current ProgEdition and LangUI by
 * setting visibility, captions, column widths, locks and texts. The functions fetch a window's
 * record with ctx.Part and write straight into it, so nothing is remembered here between calls.
 * PrepareCorrectPanels is the one that chains others: in edition 3 it runs HideArcGrids and then
 * SetCorViewEdition. ApplyAccessLevelPLH and CopyParsToPLHPanel work on largely the same PLH panel
 * controls, the first on their locks and the second on their texts.
 */
#include "edition_views.h"

#include <span>
#include <string_view>

#include "archives/paged/arc_grid_setup.h"
#include "archives/paged/rs_newc_record.h"
#include "code_tables.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"

namespace reports {
namespace {

using params::Ctl;
using S = shell::SettingsRecord;
using N = archives::RsNewCRecord;

// Rows of three texts (Ukrainian, Russian, English) by the interface language.
constexpr std::u16string_view kEditionCaps[] = {
    u"uVOR", u"uVOR", u"uVOR",
    u"ПЛХ", u"ПЛХ", u"PLH",
    u"ТАВО-ТСГ", u"ТАВО-ТСГ", u"TAVO-TSG",
    u"ТАВО-TM/ДТ", u"ТАВО-TM/ДТ", u"TAVO-TM/DT",
    u"ТАВО-TM-C", u"ТАВО-TM-C", u"TAVO-TM-C",
    u"ПЛХ-W", u"ПЛХ-W", u"PLH-W",
    u"ТАВО-ТСД", u"ТАВО-ТСД", u"TAVO-TSD",
    u"ОПИТУВАННЯ ПЛХ", u"ОПРОС ПЛХ", u"REQUESTS PLH",
    u"Номер ПЛХ", u"Номер ПЛХ", u"PLH number",
    u"Клієнт", u"Клиент", u"Client",
    u"Адреса", u"Адрес", u"The address",
    u"ОПИТУВАННЯ", u"ОПРОС", u"REQUESTS",
};

// LangUI is clamped to 1..3 to pick the column, so a value outside that range still lands inside
// the row. Row 7 with LangUI 2 gives index 7 * 3 + 2 - 1 = 22, the Russian "ОПРОС ПЛХ". The row is
// not checked and must stay within 0 to 11; a new row belongs at the end, since callers pass fixed
// row numbers.
QString EditionCap(shell::AppContext& ctx, int row) {
  const std::u16string_view t = kEditionCaps[size_t(row * 3 + std::clamp(int(ctx.shell.LangUI), 1, 3) - 1)];
  return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

const QStringList kArcGrids = {QStringLiteral("StringGrid6"), QStringLiteral("StringGrid1"),
                               QStringLiteral("StringGrid3"), QStringLiteral("StringGrid5"),
                               QStringLiteral("StringGrid2"), QStringLiteral("StringGrid4"),
                               QStringLiteral("strGr_AlHour"), QStringLiteral("StringGrid_Rez")};

// Thirteen widths for kVolCols = 25 columns: columns 13 to 24 take the fallback width 1 in
// SetArcColWidths. Column 13 of StringGrid1, from which ContractHours reads the contract hour, is
// one of these.
constexpr int kVolWidths[] = {60, 120, 100, 120, 1, 120, 1, 1, 100, 1, 1, 120, 100};
constexpr int kVolCols = 25;
constexpr int kAlarmWidths[] = {45, 80, 50, 350, 1, 140, 1, 140, 1, 100, 70, 80, 1, 90, 1, 1, 1};
constexpr int kOperWidths[] = {70, 120, 100, 1, 1, 1, 100, 120, 1, 1, 1, 1, 1, 1};

// The PLH panel in the order its lock is applied.
constexpr Ctl kPlhPanel[] = {params::leEIC,   params::leIdentPLH, params::leQmax,    params::leQmin,
                             params::leMeter, params::leQtrn,     params::cbKimp,    params::leQtrs,
                             params::leNumMeter, params::meDataC, params::meHour,    params::seCorTm,
                             params::meContTm, params::cbWinterSum, params::curArc,  params::cbTypeM,
                             params::cbTypeUser};

}  // namespace

void HideArcGrids(shell::AppContext& ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  for (const QString& grid : kArcGrids) cor.SetGridVisible(grid, false);
}

void SetArcColWidths(shell::AppContext& ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  // Sets columns 0 to cols - 1; a column past the end of widths gets 1. Columns from cols on keep
  // the width they had.
  const auto apply = [&cor](const char* name, std::span<const int> widths, int cols) {
    shell::GridModel& g = cor.Grid(QString::fromLatin1(name));
    for (int c = 0; c < cols; ++c) g.SetColWidth(c, c < int(widths.size()) ? widths[size_t(c)] : 1);
  };
  for (const char* name : {"StringGrid6", "StringGrid1", "StringGrid3"}) apply(name, kVolWidths, kVolCols);
  // Here cols is the length of the array, so the fallback is not reached: columns 0 to 16 are set
  // in these two grids and 0 to 13 in StringGrid5. An added width therefore extends the range by
  // itself.
  for (const char* name : {"StringGrid4", "strGr_AlHour"}) apply(name, kAlarmWidths, int(std::size(kAlarmWidths)));
  apply("StringGrid5", kOperWidths, int(std::size(kOperWidths)));
}

void SetSettingsView(shell::AppContext& ctx) {
  auto& rec = ctx.Part<S>();
  for (S::Id id : {S::Panel2, S::pRS_Mod, S::pRS_DRN, S::pLPT, S::pDRN_Tavo, S::lNameV, S::GroupBox_Synch,
                   S::GroupBox_Modem})
    rec.SetVisible(id, false);
  const quint8 e = ctx.shell.ProgEdition;
  // Editions 3 and 10 are not given the box by this call; it keeps whatever visibility it already
  // had.
  if (e != 10 && e != 3) rec.SetVisible(S::cbModem_MB, false);
  rec.SetVisible(S::conRS, false);
  rec.SetVisible(S::Panel7, false);
  rec.SetVisible(S::chStopMod, true);
  rec.SetFormSize(QSize(240, 300));
}

void SetNewCorWinView(shell::AppContext& ctx) {
  const quint8 e = ctx.shell.ProgEdition;
  // In other editions the exchange window is left exactly as it was, captions included.
  if (!(e == 3 || e == 4 || e == 5 || e == 6 || e == 8)) return;
  auto& rec = ctx.Part<N>();
  rec.SetVisible(N::TB_WrPP_PLH, true);
  for (N::Id id : {N::TB_rdDRN, N::leSetPass_A, N::leSetPass_B, N::leSetPass_C, N::leChPass_A, N::leChPass_B,
                   N::leChPass_C})
    rec.SetVisible(id, false);
  const int lang = ctx.shell.LangUI;
  // Any language other than 1 and 3 gets the Russian text. EditionCap differs for values out of
  // range: there 0 is clamped to 1 and gives Ukrainian.
  const QString maker = lang == 1 ? QStringLiteral("ВИРОБНИК")
                        : lang == 3 ? QStringLiteral("MANUFACTUR.")
                                    : QStringLiteral("ПРОИЗВОДИТ.");
  rec.SetCaption(N::leSetPass_Met, maker);
  rec.SetCaption(N::leChPass_Met, maker);
}

void ApplyAccessLevelPLH(shell::AppContext& ctx, quint8 level) {
  auto& exch = ctx.Part<N>();
  const int lang = ctx.shell.LangUI;
  exch.SetCaption(N::lViewCor, lang == 1 ? QStringLiteral("Опитувані ПЛХ")
                               : lang == 3 ? QStringLiteral("Interviewed PLH")
                                           : QStringLiteral("Опрашиваемые ПЛХ"));
  exch.SetCaption(N::CheckBox_Look, lang == 1 ? QStringLiteral("пошук ПЛХ")
                                    : lang == 3 ? QStringLiteral("PLH search")
                                                : QStringLiteral("поиск ПЛХ"));
  auto& cor = ctx.Part<params::CorrectRecord>();
  // The lock is written in both directions, so a later call with level 1 opens what a call with
  // level 0 locked. The two captions above do not depend on the level.
  for (Ctl id : kPlhPanel) cor.LockControl(id, level == 0);
}

void CopyParsToPLHPanel(shell::AppContext& ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  // Pairs of source and target; only the text travels, and only in this direction. leQcur is
  // filled here but is not in kPlhPanel, while leEIC, cbTypeM and cbTypeUser are locked there but
  // not filled here. MaskEdit3 also carries the contract hour that a report changes while it runs,
  // so a copy taken before RestoreContractText would pick up the report's hour.
  const std::pair<Ctl, Ctl> copies[] = {
      {params::LabeledEdit12, params::leIdentPLH}, {params::LabeledEdit6, params::leQmax},
      {params::LabeledEdit5, params::leQmin},      {params::LabeledEdit7, params::leMeter},
      {params::LabeledEdit8, params::leQtrn},      {params::ComboBox9, params::cbKimp},
      {params::LabeledEdit9, params::leQtrs},      {params::LabeledEdit10, params::leNumMeter},
      {params::StaticText11, params::leQcur},      {params::MaskEdit1, params::meDataC},
      {params::MaskEdit2, params::meHour},         {params::SpinEdit1, params::seCorTm},
      {params::MaskEdit3, params::meContTm},       {params::ComboBox3, params::cbWinterSum},
      {params::ComboBox4, params::curArc}};
  for (const auto& [from, to] : copies) cor.SetText(to, cor.Text(from));
}

void SetCorViewEdition(shell::AppContext& ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  const quint8 e = ctx.shell.ProgEdition;
  cor.SetVisible(params::leEIC, true);
  // Written both ways, so the field comes back when the edition is not 4, 5, 6 or 8.
  cor.SetVisible(params::leIdentPLH, !(e == 4 || e == 5 || e == 6 || e == 8));
  cor.SetVisible(params::pPLH, true);
  cor.SetCaption(params::newCorr, EditionCap(ctx, 7));
  ctx.Part<N>().SetCaption(N::fRS_NewC, EditionCap(ctx, 7));
  cor.SetCaption(params::Label1, EditionCap(ctx, 8));
  cor.SetCaption(params::LabeledEdit29, EditionCap(ctx, 9));
  cor.SetCaption(params::LabeledEdit28, EditionCap(ctx, 10));
  cor.SetItems(params::ComboBox2, PlhMeterList());
  for (Ctl id : {params::Label52, params::StaticText22, params::TabbedNotebook1, params::Label48, params::N16,
                 params::BD, params::N2, params::rdRS_232, params::rdLPT, params::N81, params::N30})
    cor.SetVisible(id, false);
  // Edition 3 keeps N25 as it stands. PrepareCorrectPanels comes here in edition 3 only, but the
  // SetCorViewEdition slot has no such check, so the edition tests in this function matter on that
  // path.
  if (e != 3) cor.SetVisible(params::N25, false);
  for (Ctl id : {params::Label7, params::ProgressBar2, params::Label8, params::ProgressBar1, params::Label5})
    cor.SetVisible(id, false);
}

void PrepareCorrectPanels(shell::AppContext& ctx) {
  archives::LayoutNewCPanels(ctx, false);
  archives::ShowRezUnpack(ctx, false);
  // The two archive panel calls above apply to every edition; the grids and the PLH view below are
  // touched in edition 3 alone.
  if (ctx.shell.ProgEdition != 3) return;
  HideArcGrids(ctx);
  SetCorViewEdition(ctx);
}

}  // namespace reports
