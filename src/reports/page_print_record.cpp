/*
 * Moves the page set-up between its window record and PageSetupState. PagePrintInit fills the
 * controls, and PagePrintYes and PagePrintFontChosen take the values back. Both read the margins
 * through TakeMargins, and they share the saved measurement, in which 0 means that the printer
 * must be fitted again.
 */
#include "page_print_record.h"

#include "page_geom.h"
#include "page_setup.h"
#include "print_ku_record.h"
#include "printer_setup.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace reports {
namespace {

using P = PagePrintRecord;

// The names come from the same macro list as the Id enum, so an Id is also the position of its
// name. A new control goes into that list only.
QStringList ControlNames() {
#define TAVO_PAGE_PRINT_NAME(name) QStringLiteral(#name),
  return {TAVO_PAGE_PRINT_CONTROLS(TAVO_PAGE_PRINT_NAME)};
#undef TAVO_PAGE_PRINT_NAME
}

// A spin edit's value held within 0..20.
quint8 Spin(const P& rec, P::Id id) { return quint8(qBound(0, rec.Text(id).toInt(), 20)); }

// Texts go through Spin: "25" gives 20, and an empty or non-numeric text gives 0 because toInt
// returns 0 for it. The result therefore fits the byte fields.
void TakeMargins(shell::AppContext& ctx) {
  const P& rec = ctx.Part<P>();
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  g.LeftMargin = Spin(rec, P::SpinEdit3);
  g.TopLines = Spin(rec, P::SpinEdit2);
  g.BottomLines = Spin(rec, P::SpinEdit4);
}

}  // namespace

PagePrintRecord::PagePrintRecord() : ControlRecord(ControlNames()) {
  SetVisible(Panel3, false);
  SetVisible(BitBtn_FreeMono, false);
  SetChecked(RadioButton1, true);
  SetChecked(RadioButton3, true);
}

void PagePrintInit(shell::AppContext& ctx) {
  P& rec = ctx.Part<P>();
  const int lang = ctx.shell.LangUI;
  rec.SetEnabled(P::Timer1, false);
  // Pairs of a control and its row in PageSetupCaps. A label and its edit may share a row, as
  // Label7 and SpinEdit2 do with row 8.
  const std::pair<P::Id, int> rows[] = {
      {P::N1, 0},          {P::N2, 1},           {P::Label1, 2},       {P::GroupBox1, 3},
      {P::Label6, 4},      {P::Label8, 5},       {P::BitBtn_FreeMono, 6}, {P::BitBtn1, 7},
      {P::Label7, 8},      {P::SpinEdit2, 8},    {P::Label4, 9},       {P::SpinEdit3, 9},
      {P::Label5, 10},     {P::SpinEdit4, 10},   {P::Label2, 11},      {P::RadioButton1, 12},
      {P::RadioButton2, 13}, {P::Label3, 14},    {P::RadioButton3, 15}, {P::RadioButton4, 16},
      {P::TPagePrint, 17}, {P::StaticText1, 4},  {P::StaticText2, 5},
  };
  for (const auto& [id, row] : rows) rec.SetCaption(id, shell::PageSetupCaps.Text(row, lang));
  rec.SetVisible(P::Panel3, false);
  if (ctx.shell.CountryVar == 2) {
    rec.SetChecked(P::RadioButton4, true);
    rec.SetChecked(P::RadioButton3, false);
  }
  const PageSetupState& s = ctx.Part<PageSetupState>();
  rec.SetText(P::StaticText1, s.geom.FontName);
  rec.SetText(P::StaticText2, QString::number(s.geom.FontSize));
  rec.SetText(P::SpinEdit3, QString::number(s.geom.LeftMargin));
  rec.SetText(P::SpinEdit2, QString::number(s.geom.TopLines));
  rec.SetText(P::SpinEdit4, QString::number(s.geom.BottomLines));
  rec.SetChecked(P::RadioButton1, s.RepTotalsByHour == 0);
  rec.SetChecked(P::RadioButton2, s.RepTotalsByHour != 0);
}

void PagePrintYes(shell::AppContext& ctx) {
  P& rec = ctx.Part<P>();
  PageSetupState& s = ctx.Part<PageSetupState>();
  // The margins go into the state first, so that either branch below works with the new values.
  TakeMargins(ctx);
  s.RepTotalsByHour = rec.Checked(P::RadioButton1) ? 0 : 1;
  // One missing measurement is enough to fit the printer again, and the stored printer name is
  // cleared before that.
  if (s.geom.SavedLines != 0 && s.geom.SavedChars != 0) {
    WritePageSetup(ctx);
  } else {
    s.geom.PrinterName.clear();
    FitPagePrinter(ctx);
  }
  emit rec.CloseRequested();
}

void PagePrintFontChosen(shell::AppContext& ctx, const QString& name, int size) {
  P& rec = ctx.Part<P>();
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  PreviewLines& preview = ctx.Part<PrintKuRecord>().RichEdit1Lines;
  preview.SetFont(name, size);
  // Name and size are read back from the preview, so the page set-up holds what the preview really
  // took. The size is kept within 1..255 for its byte field, 300 becoming 255; a 0 would be
  // refused by ReadPageSetup.
  g.FontName = preview.FontName();
  g.FontSize = quint8(qBound(1, preview.FontSize(), 255));
  rec.SetText(P::StaticText1, g.FontName);
  rec.SetText(P::StaticText2, QString::number(g.FontSize));
  // Margins still being edited are taken along with the font. The fit runs before the write, so
  // the file gets the state that the fit leaves behind.
  TakeMargins(ctx);
  g.PrinterName.clear();
  FitPagePrinter(ctx);
  WritePageSetup(ctx);
}

}  // namespace reports
