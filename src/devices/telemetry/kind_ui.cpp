/*
 * Dresses the shared windows for one device kind, picked by the edition number. SetKindUi_TM
 * returns at once for an edition it does not serve, then titles the grids and sets captions and
 * visibility. Captions that differ by kind come from kKinds, which holds row numbers into the one
 * three-language caption table rather than texts. Values loaded from a device are not handled
 * here; FillParPanel_TM puts those into the same CorrectRecord.
 */
#include "kind_ui.h"

#include "archives/paged/rs_newc_record.h"
#include "params/calibration.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "sensor_grids.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/menu_corr_record.h"

namespace devices {

namespace {

using namespace params;

// The device-kind captions of an edition: rows of EditionMenuCaps.
struct KindRows {
  int edition;
  int menuItem;  // newCorr and the exchange window's caption
  int org;       // the label of LabeledEdit29
  int device;    // the main window's first menu item
};
// Edition 4, for example, takes rows 11, 13 and 2 of the caption table. Edition 9 has no entry, so
// SetKindUi_TM does not call NameDeviceKind for it.
constexpr KindRows kKinds[] = {{4, 11, 13, 2}, {8, 14, 15, 3}, {5, 16, 17, 5}, {6, 18, 19, 6}};
constexpr int kRowAddress = 10;
constexpr int kRowNumber = 12;

// Row 0 holds the column titles and column 0 the row labels, so the loops start at row 1 and the
// value cells keep their contents.
void TitleGrids(shell::AppContext& ctx, CorrectRecord& rec) {
  const int lang = ctx.shell.LangUI;
  shell::GridModel& cal = ctx.Part<CalPage>().sgCal;
  cal.SetRowTexts(0, {"N", "K", "B"});
  for (int r = 1; r < cal.RowCount(); ++r) cal.SetCell(0, r, QStringLiteral("S%1").arg(r));
  const QString changed = LangText(ctx, "Змін.знач", "Изм.знач", "Changed value");
  const auto titled = [&](const char* name, const QString& type) {
    shell::GridModel& g = rec.Grid(QString::fromLatin1(name));
    g.SetRowTexts(0, {"N", type, changed});
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, QString::number(r));
  };
  titled("sgMetSens_TM", LangText(ctx, "Тип датчика", "Тип датчика", "Sensor type"));
  titled("sgParMetTM", LangText(ctx, "Тип параметра", "Тип параметра", "Parameter type"));
  SetSensorGridTitles(rec.Grid(QStringLiteral("sgWin_An")), true, lang);
  SetSensorGridTitles(rec.Grid(QStringLiteral("sgWin_Di")), false, lang);
}

void NameDeviceKind(shell::AppContext& ctx, CorrectRecord& rec, const KindRows& k) {
  const int lang = ctx.shell.LangUI;
  const shell::Lang3Table& t = shell::EditionMenuCaps;
  rec.SetCaption(newCorr, t.Text(k.menuItem, lang));
  rec.SetCaption(Label1, t.Text(kRowNumber, lang));
  rec.SetCaption(LabeledEdit29, t.Text(k.org, lang));
  rec.SetCaption(LabeledEdit28, t.Text(kRowAddress, lang));
  ctx.Part<shell::MenuCorrRecord>().SetCaption("noTuning", t.Text(k.device, lang));
  ctx.Part<archives::RsNewCRecord>().SetCaption(archives::RsNewCRecord::fRS_NewC, t.Text(k.menuItem, lang));
}

}  // namespace

void SetKindUi_TM(shell::AppContext& ctx) {
  const int ed = ctx.shell.ProgEdition;
  if (ed != 4 && ed != 5 && ed != 6 && ed != 8 && ed != 9) return;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const bool panel = ed != 9;  // the editions whose devices have the telemetry panel
  TitleGrids(ctx, rec);
  if (panel) {
    rec.SetCaption(Label6, LangText(ctx, "Анал.дат.", "Анал.дат.", "Analog sensors"));
    rec.SetVisible(Label6, false);
    rec.SetCaption(leIdentPLH, LangText(ctx, "Дискр.дат.", "Дискр.дат.", "Disc.sensors"));
    // Hidden but still in use: FillParPanel_TM stores the analog sensor text in this control and
    // DecodeSensorConfig reads it back from there.
    rec.SetVisible(ComboBox2, false);
  }
  rec.SetVisible(leEIC, true);
  // Shown in edition 9 alone; the panel editions hide it although its caption was set above.
  rec.SetVisible(leIdentPLH, !panel);
  rec.SetVisible(TabN_TM, true);
  rec.SetVisible(pPLH, false);
  for (const KindRows& k : kKinds)
    if (k.edition == ed) NameDeviceKind(ctx, rec, k);
  rec.SetItems(ComboBox2, {});
  rec.SetVisible(TabbedNotebook1, false);
  const shell::Lang3Table& t = shell::EditionMenuCaps;
  // Rows 2 and 3 are the ones kKinds gives as the device of editions 4 and 8, so Label50 reads the
  // same as the main menu item. Change both places together. Editions 6 and 9 leave Label50 alone.
  if (ed == 4) rec.SetCaption(Label50, t.Text(2, ctx.shell.LangUI));
  if (ed == 8) rec.SetCaption(Label50, t.Text(3, ctx.shell.LangUI));
  if (ed == 5) rec.SetCaption(Label50, QStringLiteral("ПЛХ-W"));
  for (Ctl hidden : {Label52, StaticText22, Label48, N16, BD, N2, rdRS_232, rdLPT, N81, N30, N25, Label7,
                     ProgressBar2, Label8, ProgressBar1, Label5})
    rec.SetVisible(hidden, false);
  // Edition 5 is the one for which FillParPanel_TM fills the meter fields. Editions 6 and 9 leave
  // this panel's visibility as it was.
  if (ed == 4 || ed == 8) rec.SetVisible(pParMeterW, false);
  if (ed == 5) rec.SetVisible(pParMeterW, true);
  if (ed == 6) rec.SetVisible(lNameMet, false);
}

}  // namespace devices
