/*
 * Decides which rows of the archive grids are new, puts them in ascending time order and has them
 * written to the corrector's tables. For each step the check fills WrRowDT with the valid rows,
 * makes invalid those that repeat or are already stored, and builds WrOrderDT and WrOrderRow,
 * which the step's writers then read. These arrays live in WriteState and are reused by each step,
 * so a writer must run before the next check. ChkAndWrBD drives the whole sequence, with the
 * parameter file and the read-book around it; a stop flag or a failure ends it with false.
 */
#include "check_and_write.h"
#include "field_values.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "arc_writers.h"
#include "archives/paged/device_lists.h"
#include "open_routines.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "polling/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/number_text.h"
#include "table_set.h"
#include "write_task_flags.h"
#include "write_hooks.h"
#include "write_state.h"

namespace database {

namespace {

// The last two numbers are dupCols and valueCols. Steps 2 to 4 compare grid rows by the text of
// their first 11 or 12 columns and have no value columns, so their date-time alone identifies a
// record. The event steps do the reverse: no text comparison, but values up to the given column
// take part in the key. Steps 6 and 19 read the same grid.
const WrStep kSteps[] = {
    {2, kind::nHour, "StringGrid6", 11, 0},     {3, kind::nDay, "StringGrid1", 12, 0},
    {4, kind::nMon, "StringGrid3", 12, 0},      {5, kind::nChang, "StringGrid2", 0, 7},
    {6, kind::Alarm, "StringGrid4", 0, 6},      {7, kind::nOper, "StringGrid5", 0, 7},
    {8, kind::nSpec, "StringGrid_Rez", 0, 4},   {19, kind::nAlarmD, "StringGrid4", 0, 8},
    {20, kind::nAlarmH, "strGr_AlHour", 0, 8},
};

// The grid columns from which an event record's values are compared; column c goes to field
// c + kFieldOfColumn.
constexpr int kFirstValueCol = 3;
// Grid columns 0, 1 and 2 hold number, date and time and match fields 6, 7 and 8, so the first
// value column, 3, is field 9.
constexpr int kFieldOfColumn = 6;

const shell::GridModel& StepGrid(shell::AppContext& ctx, const WrStep& s) {
  return ctx.Part<params::CorrectRecord>().Grid(QLatin1String(s.grid));
}

// Seconds are dropped so that two readings of one record still match: 10:15:42 and 10:15:05 both
// become 10:15:00.
QDateTime ToMinute(const QDateTime& t) {
  QTime tm = t.time();
  return QDateTime(t.date(), QTime(tm.hour(), tm.minute()), t.timeSpec());
}

// A stored record as the check compares it: full record number, date-time to the minute.
using RecKey = QPair<qint64, qint64>;
RecKey KeyOf(qint64 num, const QDateTime& t) { return {num, ToMinute(t).toMSecsSinceEpoch()}; }

// What makes two records one, record number aside: the date-time to the minute and, for event
// records, the values as the table shows them.
QString SameRecordKey(const QDateTime& t, const QStringList& values) {
  // For steps without value columns the list is empty, so two records of the same minute count as
  // one even if their numbers differ.
  return QString::number(ToMinute(t).toMSecsSinceEpoch()) + u'|' + values.join(u'|');
}

// The values of an event row as its field would show them once stored; a cell that does not
// convert stands as it is.
QStringList GridValues(shell::AppContext& ctx, const WrStep& s, const shell::GridModel& g, int row) {
  // The cell goes through the stored form and back to text because the key is compared with text
  // read from the table; a difference in formatting alone would otherwise make a stored record
  // look new.
  QStringList values;
  const FieldDefs& defs = Tables(ctx).Defs(s.bit);
  for (int c = kFirstValueCol; c <= s.valueCols; ++c) {
    const FieldType type = defs.TypeAt(c + kFieldOfColumn);
    const std::optional<QVariant> stored = ToStored(ctx.shell, type, 0, g.Cell(c, row));
    values << (stored ? DisplayText(type, *stored) : g.Cell(c, row));
  }
  return values;
}

// Columns and their order must stay the same as in GridValues, or the keys of equal records would
// no longer match.
QStringList StoredValues(const WrStep& s, const DataSetBD& q) {
  QStringList values;
  for (int c = kFirstValueCol; c <= s.valueCols; ++c) values << q.Text(c + kFieldOfColumn);
  return values;
}

}  // namespace

const WrStep* FindWrStep(int step) {
  for (const WrStep& s : kSteps)
    if (s.step == step) return &s;
  return nullptr;
}

// DateTimeOk tells success and is cleared first, so empty or unreadable text leaves it false and
// returns an invalid value. Blanks are collapsed, then the text is split at the first one; without
// a blank the time is taken as 00:00.
QDateTime TextToDateTimeBD(shell::AppContext& ctx, const QString& text) {
  auto& w = ctx.Part<WriteState>();
  w.DateTimeOk = false;
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  const qsizetype blank = t.indexOf(u' ');
  const QDate d = shell::TextToDate(ctx.shell, blank < 0 ? t : t.left(blank));
  const QTime tm = blank < 0 ? QTime(0, 0) : shell::TextToTime(ctx.shell, t.mid(blank + 1));
  if (!d.isValid() || !tm.isValid()) return {};
  w.DateTimeOk = true;
  return shell::ProgDateTime(d, tm);
}

bool GridRowDateTime(shell::AppContext& ctx, int step, int row) {
  const WrStep* s = FindWrStep(step);
  auto& w = ctx.Part<WriteState>();
  if (!s) return w.DateTimeOk = false;
  const shell::GridModel& g = StepGrid(ctx, *s);
  // The row number counts the heading row, so the first data row is 1. An empty time cell leaves
  // only the date, which gives midnight.
  w.RowDateTime = TextToDateTimeBD(ctx, g.Cell(1, row) + u' ' + g.Cell(2, row));
  return w.DateTimeOk;
}

// Column 0, the record number, is left out, so rows that differ only in their number give the same
// text and count as duplicates.
QString GridRowText(shell::AppContext& ctx, int n, int row, int step) {
  if (step < 2 || step > 4) return {};
  const shell::GridModel& g = StepGrid(ctx, *FindWrStep(step));
  QString text;
  for (int c = 1; c <= n; ++c) text += g.Cell(c, row);
  return text;
}

// WrRowCount must be set before this call, since it gives the arrays their size. An invalid
// date-time and row -1 mark an unused entry.
void ClearWrOrder(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  const size_t n = size_t(std::max(w.WrRowCount, 0));
  w.WrOrderDT.assign(n, QDateTime());
  w.WrOrderRow.assign(n, -1);
  w.WrRowDT.assign(n, QDateTime());
  w.WrOrderCount = 0;
}

// Collects the rows still valid and sorts them by time; the stable sort keeps grid order for equal
// times. With rows 0 to 3 at 12:00, invalid, 10:00 and 12:00, WrOrderRow begins 2, 0, 3 and
// WrOrderCount is 3. The row numbers count from 0, so the grid row is one more.
void OrderRows(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  std::vector<int> rows;
  for (int k = 0; k < w.WrRowCount; ++k)
    if (w.WrRowDT[k].isValid()) rows.push_back(k);
  std::stable_sort(rows.begin(), rows.end(), [&w](int a, int b) { return w.WrRowDT[a] < w.WrRowDT[b]; });
  w.WrOrderCount = 0;
  for (int k : rows) {
    w.WrOrderDT[w.WrOrderCount] = w.WrRowDT[k];
    w.WrOrderRow[w.WrOrderCount] = k;
    ++w.WrOrderCount;
  }
}

void WrTickPump(shell::AppContext& ctx, int limit) {
  auto& w = ctx.Part<WriteState>();
  // With a limit of 200 the pause of one millisecond comes on the 201st call, after which counting
  // starts again.
  if (++w.WrTickCount > limit) {
    shell::DelayMs(1);
    w.WrTickCount = 0;
  }
}

// True means that a stop was requested and the caller must give up. The gauge halts at GaugeMax,
// so more ticks than planned cannot push it past the end.
bool WrTick(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  if (w.WrStopFlag) return true;
  WrTickPump(ctx, 200);
  if (w.GaugeProgress < w.GaugeMax) ++w.GaugeProgress;
  return false;
}

int WrGaugeMax(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<params::CorrectRecord>();
  int sum = 0;
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4", "strGr_AlHour", "StringGrid2",
                        "StringGrid5", "StringGrid_Rez"})
    sum += std::max(0, rec.Grid(QLatin1String(g)).RowCount() - 1);
  // Two ticks are planned for each data row; row 0 of a grid is its heading and is not counted.
  return 2 * sum;
}

// Invalidates the entries of WrRowDT whose record is already in the table or was met earlier in
// the grid. Needs WrRowDT filled and a period that covers its valid rows, because only stored
// records within from and to, both included, are compared. False when the table has no address,
// the query fails or a stop is requested.
bool MarkStored(shell::AppContext& ctx, const WrStep& s, const QDateTime& from, const QDateTime& to) {
  auto& w = ctx.Part<WriteState>();
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(s.bit);
  const QString id = archives::GetCorIdent(ctx);
  OpenTabBD(ctx, s.bit, id);
  if (!k.T.HasAddress()) return false;
  ts.PrepQueryBD(s.bit);
  const QString letter = QLatin1String(k.info.letter);
  using Op = Filter::Op;
  // Records with identifier "0" are not taken as stored data, so they cannot hold back a grid row.
  const Filter f = Filter::Compare(letter + QStringLiteral("Identif"), Op::Ne, QStringLiteral("0"))
                       .And(Filter::Compare(letter + QStringLiteral("DT_Corr"), Op::Ge, StoredDateTime(from)))
                       .And(Filter::Compare(letter + QStringLiteral("DT_Corr"), Op::Le, StoredDateTime(to)));
  k.Q.Select(k.T.Address(), f);
  if (!k.Q.Open()) return false;

  QSet<RecKey> stored;
  QSet<QString> taken;  // records stored or chosen, by SameRecordKey
  stored.reserve(k.Q.RecordCount());
  k.Q.First();
  for (int i = 0; i < k.Q.RecordCount() && !w.WrStopFlag; ++i) {
    if (i > 0) k.Q.Next();
    const QDateTime t = shell::ProgDateTime(k.Q.Value(7).toDate(), k.Q.Value(8).toTime());
    stored.insert(KeyOf(k.Q.Value(6).toLongLong(), t));
    taken.insert(SameRecordKey(t, StoredValues(s, k.Q)));
  }
  const shell::GridModel& g = StepGrid(ctx, s);
  for (int r = 0; r < w.WrRowCount; ++r) {
    if (WrTick(ctx)) return false;
    if (!w.WrRowDT[r].isValid()) continue;
    // The number is narrowed to 32 bits before it is compared, so 4294967295 in the grid is looked
    // up as -1.
    const qint64 num = qint32(shell::TextToInt64Safe(g.Cell(0, r + 1)));
    const QString same = SameRecordKey(w.WrRowDT[r], GridValues(ctx, s, g, r + 1));
    // Either match is enough: the same number and minute, or the same minute and values under
    // another number. A row that passes is added to taken, so the first of two equal grid rows is
    // kept and the later one dropped.
    if (stored.contains(KeyOf(num, w.WrRowDT[r])) || taken.contains(same)) w.WrRowDT[r] = QDateTime();
    else taken.insert(same);
  }
  return true;
}

bool MarkStoredStep(shell::AppContext& ctx, int step, const QDateTime& from, const QDateTime& to) {
  const WrStep* s = FindWrStep(step);
  return s && MarkStored(ctx, *s, from, to);
}

// Runs the check of one step on WrRowCount rows: dates and period, duplicates within the grid,
// records already stored, then the order. Rows without a readable date-time are skipped and do not
// make it fail; a grid with no usable row gives an empty order and true.
bool ChkStoredRows(shell::AppContext& ctx, int step) {
  const WrStep* s = FindWrStep(step);
  if (!s) return false;
  auto& w = ctx.Part<WriteState>();
  w.WrPeriodFrom = w.WrPeriodTo = QDateTime();
  w.WrTickCount = 0;
  ClearWrOrder(ctx);
  QSet<QString> seen;
  bool any = false;
  for (int r = 0; r < w.WrRowCount; ++r) {
    if (!GridRowDateTime(ctx, step, r + 1)) continue;
    const QDateTime t = w.RowDateTime;
    // The first valid row sets both ends, as there is nothing to compare with yet. Rows dropped
    // below as duplicates have already counted towards the period, which does no harm since their
    // twin may have the same time.
    if (!any || t < w.WrPeriodFrom) w.WrPeriodFrom = t;
    if (!any || t > w.WrPeriodTo) w.WrPeriodTo = t;
    any = true;
    if (WrTick(ctx)) return false;
    if (s->dupCols > 0) {
      const QString text = GridRowText(ctx, s->dupCols, r + 1, step);
      if (seen.contains(text)) continue;
      seen.insert(text);
    }
    w.WrRowDT[r] = t;
  }
  if (any && !MarkStored(ctx, *s, w.WrPeriodFrom, w.WrPeriodTo)) return false;
  if (w.WrStopFlag) return false;
  // Changes no rows; it moves the gauge on and gives a stop request a last chance before the order
  // is built.
  for (int r = 0; r < w.WrRowCount; ++r)
    if (WrTick(ctx)) return false;
  OrderRows(ctx);
  return true;
}

bool ChkWrStepBD(shell::AppContext& ctx, int step) {
  const WrStep* s = FindWrStep(step);
  if (!s) return false;
  // The heading row is taken off; a grid without rows gives 0, not -1.
  ctx.Part<WriteState>().WrRowCount = std::max(0, StepGrid(ctx, *s).RowCount() - 1);
  return ChkStoredRows(ctx, step);
}

namespace {

// The parameter file is written before the archives (at once), after them, or not at all.
enum class ParMode { None, AtOnce, AtEnd };

// Sources 1, 2 and 5 write the parameter file at once. Sources 3, 4, 7 and 8 do so only when the
// corrector has no such file yet; an existing one waits until the archives show whether the data
// is newer. Any other source, 6 for instance, writes none.
ParMode ParFileMode(shell::AppContext& ctx, const QString& id) {
  switch (ctx.Part<WriteState>().DataSrcKind) {
    case 1:
    case 2:
    case 5: return ParMode::AtOnce;
    case 3:
    case 4:
    case 7:
    case 8:
      return QFile::exists(ctx.Path(QStringLiteral("Param\\p_") + id + QStringLiteral(".000"))) ? ParMode::AtEnd
                                                                                                : ParMode::AtOnce;
    default: return ParMode::None;
  }
}

}  // namespace

// The order of the steps matters throughout, as they share the write order, the flags and the last
// stored date. The first step that fails ends the run, and the later ones, the read-book row
// included, are not carried out.
bool ChkAndWrBD(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  auto& hooks = ctx.Part<WriteHooks>();
  auto& poll = ctx.Part<polling::PollFlags>();
  const QString id = archives::GetCorIdent(ctx);
  if (!IsPathIdent(id)) return false;

  w.GaugeProgress = 1;
  ResetFirstLastRec(ctx);
  // Cleared before anything is written, because SetWrFlag marks the parts of this run in it.
  w.ArcFlagsWr = QStringLiteral("00000000000");
  shell::Call(hooks.UpdCorOrgFields, id);
  shell::Call(hooks.FindCorMesk, id);
  shell::Call(hooks.RdLastRecsBD, id);
  // Taken before the archives are written, to be compared with the same value afterwards. Without
  // the hook it stays invalid and the comparison at the end does not hold the parameter file back.
  w.LastStoredDT = hooks.CalcLastStoredDT ? hooks.CalcLastStoredDT() : QDateTime();

  ParMode mode = ParFileMode(ctx, id);
  if (mode == ParMode::AtOnce) shell::Call(hooks.WrParFile, id);
  if (poll.GasDoneFlag) w.SetWrFlag(7);
  if (poll.TimeDoneFlag) w.SetWrFlag(8);

  const bool newer = ctx.Part<params::ModelProfile>().NewCorFlag == 1;
  // The check comes first because the writers take their rows from the order it leaves; a failed
  // check runs no writer.
  auto step = [&](int code, std::initializer_list<bool (*)(shell::AppContext&, const QString&)> writers) {
    if (!ChkWrStepBD(ctx, code)) return false;
    for (auto wr : writers)
      if (!wr(ctx, id)) return false;
    return true;
  };
  const bool heat = ctx.Part<params::ModelProfile>().Flag(2);  // HeatEnergyFlag
  if (!step(2, {WrArc_nHour})) return false;
  if (!step(3, {WrArc_nDay})) return false;
  // Has to stand between the daily and the monthly step: it uses the rows the daily check chose,
  // and the next check overwrites them.
  if (heat && !WrArc_Ed(ctx, id)) return false;
  if (!step(4, {WrArc_nMon})) return false;
  if (heat && !WrArc_Em(ctx, id)) return false;
  if (!step(5, {WrArc_nChang})) return false;
  // The two types use different alarm tables but share StringGrid4, so only one branch may run for
  // a corrector.
  if (newer) {
    if (!step(19, {WrArc_nAlarmD}) || !step(20, {WrArc_nAlarmH})) return false;
  } else if (!step(6, {WrArc_Alarm})) {
    return false;
  }
  if (!step(7, {WrArc_nOper}) || !step(8, {WrArc_nSpec})) return false;
  // Sets the gauge to about 95 percent whatever the number of ticks so far: a maximum of 200 gives
  // 190. The last assignment below gives 198.
  w.GaugeProgress = w.GaugeMax - qRound(w.GaugeMax / 100.0 * 5);

  if (poll.InstantReadFlag) {
    // Cleared before the write, so one reading is tried once and not repeated by a later run.
    poll.InstantReadFlag = 0;
    if (!WrArc_nMeas(ctx, id)) return false;
  }
  if (mode == ParMode::AtEnd) {
    shell::Call(hooks.RdLastRecsBD, id);
    w.ParFileTime = shell::ProgDateTime(QDate(2000, 1, 1));
    const QDateTime now = hooks.CalcLastStoredDT ? hooks.CalcLastStoredDT() : QDateTime();
    // The file is held back only when the last stored date before the run is later than the one
    // after it. Equal dates, or a missing one on either side, let it be written.
    if (!(w.LastStoredDT.isValid() && now.isValid() && w.LastStoredDT > now)) shell::Call(hooks.WrParFile, id);
  }
  // Comes after the archives and the parameter file because the row records what this run has read
  // and written.
  shell::Call(hooks.WrBookQRec, id);
  Tables(ctx).CloseTabMeskAll();
  w.GaugeProgress = w.GaugeMax - qRound(w.GaugeMax / 100.0);
  return true;
}

}  // namespace database
