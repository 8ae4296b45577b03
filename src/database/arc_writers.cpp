/*
 * Writes the grids of a polled corrector into the archive tables, one record for each usable row.
 * Apart from WrArc_nMeas, the WrArc_ functions only describe their archive in a WriterPlan and
 * leave the work to RunWriter. That opens the table, walks the rows in WrOrderRow order, fills the
 * common fields 2 to 5 and the grid columns from field 6 on, and lets the plan's rest function add
 * what is special to the kind. WrArc_nMeas stores a single record taken from text controls
 * instead.
 */
#include "arc_writers.h"

#include <functional>

#include "archives/paged/paged_state.h"
#include "check_and_write.h"
#include "open_routines.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/units.h"
#include "params/value_texts.h"
#include "params/version_profile.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "table_set.h"
#include "write_task_flags.h"
#include "write_hooks.h"
#include "write_state.h"

namespace database {

namespace {

// One grid row being written.
struct RowCtx {
  // g and T refer to objects held elsewhere for the run, so a RowCtx is good only for the row it
  // was made for.
  const shell::GridModel& g;
  int row;
  QString date;  // dd.MM.yyyy
  QString time;  // HH:mm
  QDateTime dt;
  TableBD& T;
  QString Cell(int c) const { return g.Cell(c, row); }
};

// How a writer fills its record.
struct WriterPlan {
  // Selects the table and its data set in TableSet.
  quint32 bit;
  const char* grid;
  int lastCol;       // grid columns 0..lastCol go to fields 6..6 + lastCol
  bool cellCheck;    // the hourly, daily and monthly check of empty and sign-only cells
  int flagPos;       // ArcFlagsWr position, 0 none
  int firstLastKind; // FillFirstLastRec kind, 0 none
  QChar csv;         // CSV kind character, null none
  int csvCode;
  bool needsCol14;   // the heat-energy writers skip rows without column 14
  // Runs after the grid columns are stored and before Post, so it can read them back from the
  // record, as VolumeRest does.
  std::function<void(shell::AppContext&, RowCtx&)> rest;
};

QString VolUnitTextBD(shell::AppContext& ctx) {
  // Only language 3 gets the English unit; the others get the Cyrillic one.
  const bool en = ctx.shell.LangUI == 3;
  if (params::IsMassAccounting(ctx)) return en ? QStringLiteral("kg") : QStringLiteral(u"кг");
  return en ? QStringLiteral("m.cube") : QStringLiteral(u"м.куб");
}

QString PressUnit(shell::AppContext& ctx) { return ctx.Part<params::ParamState>().PressUnitText; }

// "-.E" is sign-only, while "-1" is not because of its digit. An empty cell would pass as well, so
// CheckedCell tests for that first.
bool SignOnly(const QString& cell) {
  for (QChar c : cell)
    if (c != u'-' && c != u'+' && c != u'.' && c != u'E') return false;
  return true;
}

// The checked text of a cell: "0" for an empty, a sign-only or an invalid ("*****") cell;
// an empty cell adds the red line to the poll log.
QString CheckedCell(shell::AppContext& ctx, const QString& cell) {
  QString text = cell;
  // Only an empty cell is logged. "+." takes the second branch and an incoming "*****" neither,
  // yet all three leave as "0"; "12.5" comes back unchanged.
  if (text.isEmpty()) {
    ctx.Part<polling::PollFlags>().Log(2, QString::fromUtf16(kWriteErrorLine));
    text = QStringLiteral("*****");
  } else if (SignOnly(text)) {
    text = QStringLiteral("*****");
  }
  return text == QStringLiteral("*****") ? QStringLiteral("0") : text;
}

// The texts are added as numbers, and the sum is written with the decimals set in VolDecimals.
QString VolSum(shell::AppContext& ctx, const QString& a, const QString& b) {
  const double v = shell::TextToRealSafe(ctx, a) + shell::TextToRealSafe(ctx, b);
  return shell::FloatToTextTrim(9, ctx.shell.VolDecimals, v);
}

// The newer type's further columns: field (hourly numbering) and grid column.
constexpr std::pair<int, int> kNewerMap[] = {{26, 16}, {27, 21}, {29, 14}, {30, 12}, {31, 13}, {32, 15}, {33, 18},
                                             {34, 19}, {35, 20}, {45, 22}, {46, 23}, {47, 24}, {48, 17}};

// Fields from..last: "0", or the newer-type map when the corrector is of the newer type.
void NewerFields(shell::AppContext& ctx, RowCtx& r, int from, int shift, bool daily) {
  const int last = Tables(ctx).Of(r.T.Kind().bit).info.limit;
  // Everything up to the table's last field is zeroed first. Correctors of other types stop there,
  // and for the newer type the fields missing from the map keep "0".
  for (int f = from; f <= last; ++f) r.T.SetValue(f, QStringLiteral("0"));
  if (ctx.Part<params::ModelProfile>().NewCorFlag != 1) return;
  // The map uses the hourly numbering: {26, 16} puts column 16 into field 26 of the hourly table
  // and, with shift 2, into field 28 of the daily one.
  for (auto [field, col] : kNewerMap) {
    // The daily and monthly grids hold this value in column 11 instead of 12; with the shift it
    // goes to field 32.
    if (daily && field == 30) col = 11;
    r.T.SetValue(field + shift, r.Cell(col));
  }
}

// Hourly 18..53 and daily or monthly 20..55 (shift 2).
void VolumeRest(shell::AppContext& ctx, RowCtx& r, int shift, bool daily) {
  // Reads back what RunWriter stored for a grid column, so the sums use the checked text: column 3
  // is field 9. The columns must therefore be in the record before this runs.
  auto checked = [&](int c) { return r.T.Value(6 + c).toString(); };
  // The first field after the grid columns. Hourly they end at 6 + 11 = 17, so this is 18; daily
  // and monthly they end at 6 + 13 = 19, so this is 20.
  r.T.SetValue(18 + shift, r.dt);
  r.T.SetValue(19 + shift, VolSum(ctx, checked(3), checked(5)));
  r.T.SetValue(20 + shift, VolSum(ctx, checked(4), checked(6)));
  r.T.SetValue(21 + shift, QStringLiteral("0"));
  r.T.SetValue(22 + shift, PressUnit(ctx));
  r.T.SetValue(23 + shift, VolUnitTextBD(ctx));
  r.T.SetValue(24 + shift, params::GasTypeText(ctx));
  NewerFields(ctx, r, 25 + shift, shift, daily);
}

// Fills four fields in a row. The caller passes the field after its date and time: the alarm
// columns end at 6 + 6 = 12, field 13 takes the date and time, and first is 14.
void UnitsRest(shell::AppContext& ctx, RowCtx& r, int first) {
  r.T.SetValue(first, PressUnit(ctx));
  r.T.SetValue(first + 1, VolUnitTextBD(ctx));
  r.T.SetValue(first + 2, params::GasTypeText(ctx));
  r.T.SetValue(first + 3, QStringLiteral("0"));
}

void HeatRest(shell::AppContext& ctx, RowCtx& r) {
  const bool en = ctx.shell.LangUI == 3;
  const bool gj = ctx.Part<params::ParamState>().EnergyGJFlag != 0;
  r.T.SetValue(9, gj ? (en ? QStringLiteral("GJ") : QStringLiteral(u"ГДж")) : (en ? QStringLiteral("Gcal") : QStringLiteral(u"Гкал")));
  // Column 14 holds the energy itself. It is not blank here, because both heat plans set
  // needsCol14 and RunWriter has skipped such rows.
  r.T.SetValue(10, r.Cell(14));
  r.T.SetValue(11, r.dt);
  r.T.SetValue(12, QStringLiteral("0"));
}

// The identifier is padded with zeros to six places, so "1234" becomes "001234" after the type
// code. A longer one is not cut.
QString PageFileNameN(shell::AppContext& ctx) {
  return QStringLiteral("N_pb_") + params::DeviceTypeCode(ctx) +
         ctx.Part<archives::PagedState>().IdentRecNewC[0].rightJustified(6, u'0') + QStringLiteral(".prb");
}

// The newer alarm record: columns 3..8 to 9..14, 15 by kind, 10..13 to 16..19, then 20..24.
void AlarmNRest(shell::AppContext& ctx, RowCtx& r, bool hourly) {
  // The offset of 6 is the one RunWriter uses for columns 0 to 2. Field 15, the place of column 9,
  // is filled separately because its content differs between the two alarm kinds.
  for (int c = 3; c <= 8; ++c) r.T.SetValue(c + 6, r.Cell(c));
  if (hourly) {
    // Column 9 is a duration; one of a day or more is no time of day and leaves the field empty.
    const QTime t = shell::TextToTime(ctx.shell, r.Cell(9).trimmed());
    r.T.SetValue(15, t.isValid() ? QVariant(t) : QVariant());
  } else {
    r.T.SetValue(15, r.time);
  }
  for (int c = 10; c <= 13; ++c) r.T.SetValue(c + 6, r.Cell(c));
  r.T.SetValue(20, r.dt);
  r.T.SetValue(21, PressUnit(ctx));
  r.T.SetValue(22, VolUnitTextBD(ctx));
  r.T.SetValue(23, params::GasTypeText(ctx));
  r.T.SetValue(24, PageFileNameN(ctx));
}

bool RunWriter(shell::AppContext& ctx, const QString& id, const WriterPlan& plan) {
  // Nothing to write counts as success, and the table is not even opened.
  if (id.isEmpty() || !AnyRowToWrite(ctx)) return true;
  auto& w = ctx.Part<WriteState>();
  auto& hooks = ctx.Part<WriteHooks>();
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(plan.bit);
  OpenTabBD(ctx, plan.bit, id);
  if (!k.T.HasAddress()) return false;
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return false;
  if (plan.firstLastKind) FillFirstLastRec(ctx, plan.firstLastKind);
  // Opened after the last early return, so a file opened here always reaches CloseQuesCsv below.
  if (!plan.csv.isNull()) shell::Call(hooks.OpenQuesCsv, plan.csv, id);
  const auto& rec = ctx.Part<params::CorrectRecord>();
  const shell::GridModel& g = rec.Grid(QLatin1String(plan.grid));
  const QString serial = rec.Text(params::StaticText1);
  const QString model = ctx.Part<params::ModelProfile>().ModelName;
  // Taken once, so that all records of a run carry the same time in field 5.
  const QDateTime now = shell::NowDateTime(ctx);

  bool ok = k.T.BeginRun();
  for (int i = 0; ok && i < w.WrOrderCount; ++i) {
    // The order counts data rows from 0, so entry 0 is grid row 1. A negative entry gives 0 or
    // less and is skipped, in line with the test in AnyRowToWrite.
    const int row = w.WrOrderRow[i] + 1;
    if (row <= 0) continue;
    const QString date = shell::ParseDateText(ctx.shell, g.Cell(1, row));
    // The outcome of the parse is read from a shared flag, so it must be looked at before another
    // date is parsed. DateTimeOk below is used in the same way.
    if (!ctx.shell.DateValid) continue;
    const QString time = shell::NormTimeTextHHMM(ctx, g.Cell(2, row));
    if (time.isEmpty()) continue;
    const QDateTime dt = TextToDateTimeBD(ctx, date + u' ' + time);
    if (!w.DateTimeOk) continue;
    // A cell of spaces counts as empty, so a row without heat energy gets no record.
    if (plan.needsCol14 && g.Cell(14, row).remove(u' ').isEmpty()) continue;

    ts.NavLast(plan.bit);
    k.T.Insert();
    if (plan.flagPos) w.SetWrFlag(plan.flagPos);
    k.T.SetValue(2, id);
    k.T.SetValue(3, serial);
    k.T.SetValue(4, model);
    k.T.SetValue(5, now);
    RowCtx r{g, row, date, time, dt, k.T};
    for (int c = 0; c <= plan.lastCol; ++c) {
      const int field = 6 + c;
      // Columns 1 and 2, fields 7 and 8, take the normalised date and time; the other columns keep
      // the cell's text, checked if the plan asks for it.
      if (c == 1) k.T.SetValue(field, date);
      else if (c == 2) k.T.SetValue(field, time);
      else k.T.SetValue(field, plan.cellCheck ? CheckedCell(ctx, g.Cell(c, row)) : g.Cell(c, row));
    }
    if (plan.rest) plan.rest(ctx, r);
    // A failed Post ends the loop, and the rows after it are not tried.
    ok = k.T.Post();
    // Written only after the record is stored, so the CSV gets no row that the table refused.
    if (ok && !plan.csv.isNull()) shell::Call(hooks.WrQuesCsvRow, plan.csvCode, row);
  }
  // EndRun stands on the left so that it is called even after a failure; with ok first, && would
  // skip it.
  ok = k.T.EndRun() && ok;
  ts.CloseTabBD(plan.bit);
  if (!plan.csv.isNull()) shell::Call(hooks.CloseQuesCsv);
  return ok;
}

}  // namespace

// Tells RunWriter whether opening the table is worthwhile: one entry that is not negative is
// enough.
bool AnyRowToWrite(shell::AppContext& ctx) {
  const auto& w = ctx.Part<WriteState>();
  for (int i = 0; i < w.WrOrderCount; ++i)
    if (w.WrOrderRow[i] >= 0) return true;
  return false;
}

bool WrArc_nHour(shell::AppContext& ctx, const QString& id) {
  return RunWriter(ctx, id, {kind::nHour, "StringGrid6", 11, true, 2, 2, u'h', 2, false,
                             [](shell::AppContext& c, RowCtx& r) { VolumeRest(c, r, 0, false); }});
}
bool WrArc_nDay(shell::AppContext& ctx, const QString& id) {
  return RunWriter(ctx, id, {kind::nDay, "StringGrid1", 13, true, 3, 3, u'd', 3, false,
                             [](shell::AppContext& c, RowCtx& r) { VolumeRest(c, r, 2, true); }});
}
bool WrArc_nMon(shell::AppContext& ctx, const QString& id) {
  // The monthly grid is laid out like the daily one, so it shares the shift and the daily choice
  // of column 11.
  return RunWriter(ctx, id, {kind::nMon, "StringGrid3", 13, true, 4, 4, u'm', 4, false,
                             [](shell::AppContext& c, RowCtx& r) { VolumeRest(c, r, 2, true); }});
}
bool WrArc_nChang(shell::AppContext& ctx, const QString& id) {
  // Columns 0 to 7 end at field 13, so the rest starts at 14.
  return RunWriter(ctx, id, {kind::nChang, "StringGrid2", 7, false, 9, 5, QChar(), 0, false,
                             [](shell::AppContext&, RowCtx& r) {
                               r.T.SetValue(14, r.dt);
                               r.T.SetValue(15, QStringLiteral("0"));
                             }});
}
bool WrArc_Alarm(shell::AppContext& ctx, const QString& id) {
  return RunWriter(ctx, id, {kind::Alarm, "StringGrid4", 6, false, 5, 6, QChar(), 0, false,
                             [](shell::AppContext& c, RowCtx& r) {
                               r.T.SetValue(13, r.dt);
                               UnitsRest(c, r, 14);
                             }});
}
bool WrArc_nOper(shell::AppContext& ctx, const QString& id) {
  return RunWriter(ctx, id, {kind::nOper, "StringGrid5", 7, false, 6, 8, u'o', 7, false,
                             [](shell::AppContext& c, RowCtx& r) {
                               // The cells as they stand, so that seconds are kept.
                               const QDateTime full = TextToDateTimeBD(c, r.Cell(1) + u' ' + r.Cell(2));
                               // The row's own date and time was built from HH:mm text and has no
                               // seconds; it serves only when the raw cells do not parse.
                               r.T.SetValue(14, c.Part<WriteState>().DateTimeOk ? full : r.dt);
                               UnitsRest(c, r, 15);
                             }});
}
bool WrArc_nSpec(shell::AppContext& ctx, const QString& id) {
  // Five columns fill fields 6 to 10, which leaves 11 for the date and time.
  return RunWriter(ctx, id, {kind::nSpec, "StringGrid_Rez", 4, false, 11, 9, QChar(), 0, false,
                             [](shell::AppContext&, RowCtx& r) {
                               r.T.SetValue(11, r.dt);
                               r.T.SetValue(12, QStringLiteral("0"));
                             }});
}
bool WrArc_Ed(shell::AppContext& ctx, const QString& id) {
  // Reads the same grid as WrArc_nDay but stores only the heat energy. The zeros mean that no
  // write flag is set and no first and last records are filled.
  return RunWriter(ctx, id, {kind::Ed, "StringGrid1", 2, false, 0, 0, QChar(), 0, true, HeatRest});
}
bool WrArc_Em(shell::AppContext& ctx, const QString& id) {
  // The monthly counterpart, on the grid that WrArc_nMon also reads.
  return RunWriter(ctx, id, {kind::Em, "StringGrid3", 2, false, 0, 0, QChar(), 0, true, HeatRest});
}
bool WrArc_nAlarmD(shell::AppContext& ctx, const QString& id) {
  // The loop stores only columns 0 to 2; AlarmNRest places the others. The grid and the write flag
  // are the same as for WrArc_Alarm.
  return RunWriter(ctx, id, {kind::nAlarmD, "StringGrid4", 2, false, 5, 6, QChar(), 0, false,
                             [](shell::AppContext& c, RowCtx& r) { AlarmNRest(c, r, false); }});
}
bool WrArc_nAlarmH(shell::AppContext& ctx, const QString& id) {
  // Has a grid of its own but shares write flag 5 with the other alarm kinds.
  return RunWriter(ctx, id, {kind::nAlarmH, "strGr_AlHour", 2, false, 5, 7, QChar(), 0, false,
                             [](shell::AppContext& c, RowCtx& r) { AlarmNRest(c, r, true); }});
}

// There are no grid rows here, so WrOrderRow is not consulted and one record is added at each call
// with an identifier.
bool WrArc_nMeas(shell::AppContext& ctx, const QString& id) {
  if (id.isEmpty()) return true;
  auto& w = ctx.Part<WriteState>();
  auto& hooks = ctx.Part<WriteHooks>();
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::nMeas);
  OpenTabBD(ctx, kind::nMeas, id);
  if (!k.T.HasAddress()) return false;
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return false;
  shell::Call(hooks.OpenQuesCsv, QChar(u'i'), id);
  const auto& rec = ctx.Part<params::CorrectRecord>();
  const bool flow = ctx.Part<params::ModelProfile>().IsNewerModel();
  // Only newer models supply this value; for the others both the record and the CSV get "0".
  const QString stdFlow = flow ? rec.Text(params::StaticText23) : QStringLiteral("0");
  bool ok = k.T.BeginRun();
  ts.NavLast(kind::nMeas);
  k.T.Insert();
  w.SetWrFlag(10);
  // Fourteen values in field order for the loop below: fields[0] goes to field 2 and stdFlow,
  // fields[9], to field 11. A new value moves those after it, and the loop's upper bound must
  // follow.
  const QVariant fields[] = {id,
                             rec.Text(params::StaticText1),
                             ctx.Part<params::ModelProfile>().ModelName,
                             shell::NowDateTime(ctx),
                             rec.Text(params::StaticText12),
                             rec.Text(params::StaticText15),
                             rec.Text(params::StaticText16),
                             rec.Text(params::StaticText17),
                             rec.Text(params::StaticText11),
                             stdFlow,
                             rec.Text(params::StaticText10),
                             rec.Text(params::StaticText14),
                             PressUnit(ctx),
                             QStringLiteral("0")};
  for (int f = 2; f <= 15; ++f) k.T.SetValue(f, fields[f - 2]);
  // Post and EndRun stand before && so that both are called in any case; ok ends false if BeginRun
  // or either of them failed.
  ok = k.T.Post() && ok;
  ok = k.T.EndRun() && ok;
  // The CSV line follows only a stored record. It also carries StaticText13, which is not among
  // the table's fields above.
  if (ok)
    shell::Call(hooks.WrQuesCsvMeas,
                QStringList{rec.Text(params::StaticText12), rec.Text(params::StaticText15),
                            rec.Text(params::StaticText16), rec.Text(params::StaticText17),
                            rec.Text(params::StaticText11), stdFlow, rec.Text(params::StaticText10),
                            rec.Text(params::StaticText13), rec.Text(params::StaticText14)});
  ts.CloseTabBD(kind::nMeas);
  shell::Call(hooks.CloseQuesCsv);
  return ok;
}

}  // namespace database
