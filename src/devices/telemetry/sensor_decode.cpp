/*
 * Turns the two encoded sensor texts into code, action and channel arrays in TmState and then
 * draws the grids from those arrays. The analog limits and, in edition 8, the calibration pairs
 * are not in the texts: TakeLimits must have put them in TmState before. Arrays and text positions
 * count from 1, which lets a grid row, an array index and a sensor number be the same value.
 */
#include "sensor_decode.h"

#include "params/calibration.h"
#include "params/correct_record.h"
#include "sensor_tables.h"
#include "sensor_texts.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "tm_state.h"

namespace devices {

namespace {

// The number of leading positions 1..n whose code is not 0.
quint8 LeadingCount(const std::array<quint8, 17>& codes, int n) {
  // Counting stops at the first gap: codes 3, 5, 0, 2 give 2, so the sensor after the gap gets no
  // grid row although its code stays in the array.
  int count = 0;
  while (count < n && codes[size_t(count + 1)] != 0) ++count;
  return quint8(count);
}

// Wipes what a longer earlier configuration left, but keeps the titles in row 0 and the numbers in
// column 0.
void ClearRows(shell::GridModel& g) {
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, r, NoSensorText());
}

}  // namespace

void DecodeSensorConfig(shell::AppContext& ctx) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  TmState& tm = ctx.Part<TmState>();
  const int lang = ctx.shell.LangUI;
  const bool ed8 = ctx.shell.ProgEdition == 8;
  tm.AnCountTM = 0;
  tm.DiCountTM = 0;
  const QString an = rec.Text(params::ComboBox2);
  const QString di = rec.Text(params::LabeledEdit12);
  rec.SetText(params::lDis_Sens, di);
  rec.SetText(params::lAn_Sens, an);
  const SensorText a(an), d(di);

  // In edition 8 positions 9 to 16 carry channels, which leaves eight for type letters. Analog
  // sensor 3 then has its letter at position 3, its channel at 11 and its action at 19; in the
  // other editions the action is at 19 too.
  const int n = ed8 ? 8 : 16;
  for (int i = 1; i <= n; ++i) {
    tm.AnTypeTM[size_t(i)] = quint8(AnCodeOf(a.At(i)));
    tm.AnActTM[size_t(i)] = quint8(a.Action(16 + i));
    if (ed8) tm.AnChanTM[size_t(i)] = a.At(8 + i);
  }
  tm.AnCountTM = LeadingCount(tm.AnTypeTM, n);
  shell::GridModel& ga = rec.Grid(QStringLiteral("sgWin_An"));
  ClearRows(ga);
  for (int r = 1; r < ga.RowCount() && r <= tm.AnCountTM; ++r) {
    const int code = tm.AnTypeTM[size_t(r)];
    ga.SetCell(1, r, AnLetter(code));
    ga.SetCell(2, r, AnName(code, lang));
    ga.SetCell(3, r, ActionName(tm.AnActTM[size_t(r)], lang));
    ga.SetCell(4, r, shell::FloatToTextTrim(9, 4, tm.AnMinTM[size_t(r)]));
    ga.SetCell(5, r, shell::FloatToTextTrim(9, 4, tm.AnMaxTM[size_t(r)]));
    // Outside edition 8 no analog channel is decoded, so the cell is blanked instead of keeping
    // the no-sensor text from ClearRows.
    ga.SetCell(6, r, ed8 ? QString(tm.AnChanTM[size_t(r)]) : QString());
  }

  if (ed8) {
    shell::GridModel& cal = ctx.Part<params::CalPage>().sgCal;
    // Bounded by the grid and by the array, whichever ends first. Row r shows pair r, and index 0
    // is not used.
    for (int r = 1; r < cal.RowCount() && r < int(tm.CalATM.size()); ++r) {
      cal.SetCell(1, r, shell::FloatToTextTrim(9, 5, tm.CalATM[size_t(r)]));
      cal.SetCell(2, r, shell::FloatToTextTrim(9, 5, tm.CalBTM[size_t(r)]));
    }
  }

  const int m = ed8 ? 8 : 16;
  for (int i = 1; i <= m; ++i) {
    tm.DiTypeTM[size_t(i)] = quint8(DiCodeOf(d.At(i)));
    tm.DiActTM[size_t(i)] = quint8(d.Action(16 + i));
    tm.DiChanTM[size_t(i)] = d.At(8 + i);
  }
  tm.DiCountTM = LeadingCount(tm.DiTypeTM, m);
  shell::GridModel& gd = rec.Grid(QStringLiteral("sgWin_Di"));
  ClearRows(gd);
  const bool listB = DiListB(ctx.shell.ProgEdition);
  // Only the leading sensors are drawn; the remaining rows keep the no-sensor text set by
  // ClearRows.
  for (int r = 1; r < gd.RowCount() && r <= tm.DiCountTM; ++r) {
    const int code = tm.DiTypeTM[size_t(r)];
    gd.SetCell(1, r, DiLetter(code));
    gd.SetCell(2, r, DiName(code, lang, listB));
    gd.SetCell(3, r, ActionName(tm.DiActTM[size_t(r)], lang));
    gd.SetCell(4, r, QString(tm.DiChanTM[size_t(r)]));
  }
}

}  // namespace devices
