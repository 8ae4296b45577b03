/*
 * Gathers one corrector's archive records for the chosen period into the group grids; the daily
 * and hourly archives share one collector and differ in a table of field positions. Each record
 * gets a key from its date, or date and time, the key finds a time slot, and the four stored
 * volumes are added there and to the corrector's own totals. Finish then writes those totals and
 * the completeness text. The slot sums belong to the whole group, so they grow from one corrector
 * to the next and nothing here clears them.
 */
#include "arc_collect.h"

#include "database/field_access.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/archive_select.h"
#include "gr_marks.h"
#include "gr_vol_cols.h"
#include "reports/table_cells.h"
#include "select_record.h"
#include "select_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "spec_cells.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
using Op = database::Filter::Op;

// Where one archive kind keeps what the collection reads (positions in its field list).
struct ArcFields {
  quint32 bit;
  int slot;                   // GetFieldBD slot
  int periodPos;              // the field the period bounds
  int orderPos;               // the corrector's time stamp the records go by
  int flagPos;                // flag text: "И" in character 2, "В" in character 3
  int sumWorkPos, sumStdPos;  // working + alarm, standard + alarm standard as stored
  bool daily;
};
constexpr ArcFields kDayArc{database::kind::nDay, kDaySlot, 7, 20, 18, 21, 22, true};
constexpr ArcFields kHourArc{database::kind::nHour, kHourSlot, 18, 18, 17, 19, 20, false};
constexpr int kDatePos = 7, kTimePos = 8, kFirstVolPos = 9;
constexpr int kSlotVolCol = 2;                                   // sgSelArc
constexpr int kCorVolCol = 4;                                    // sgSlimArc
constexpr int kFirstKeyCol = 6, kLastKeyCol = 7, kStateCol = 8;  // sgSelCor

QString VolText(double v) { return shell::FloatToTextTrim(9, 1, v); }

// The record's key: its date, with the hourly archive a blank and its time "HH:mm"; empty when
// the date is no valid date.
QString RecordKey(shell::AppContext& ctx, const ArcFields& a, const QString& date, const QString& time) {
  const QString day = shell::ParseDateText(ctx.shell, date);
  if (ctx.shell.DateValid != 1) return {};
  return a.daily ? day : day + u' ' + shell::NormTimeTextHHMM(ctx, time);
}

template <class List>
void EnsureRows(List& list, int rows) {
  // Only grows the list: new rows start at zero, and sums already gathered from earlier correctors
  // stay.
  if (list.size() < rows) list.resize(rows, GrVolSums{});
}

class Collector {
 public:
  Collector(shell::AppContext& ctx, const ArcFields& a)
      : ctx_(ctx), a_(a), rec_(ctx.Part<R>()), row_(ctx.Part<SelectState>().SelCorRow), num_(ctx) {}

  void Run() {
    const QString id = rec_.sgSelCor().Cell(1, row_);
    EnsureRows(rec_.SlotSums, rec_.sgSelArc().RowCount());
    EnsureRows(rec_.CorSums, rec_.sgSlimArc().RowCount());
    // The order matters twice: the slot search goes forward from the last hit, and the first and
    // last keys come from the first and last records walked.
    const database::Filter byStamp =
        database::Filter{}.OrderedBy(database::Tables(ctx_).Defs(a_.bit).FieldName(a_.orderPos));
    if (SelArchiveRowsBD(ctx_, a_.bit, a_.periodPos, id,
                         {{Op::Ge, rec_.Text(R::leBeg)}, {Op::Le, rec_.Text(R::leEnd)}}, {.also = byStamp}))
      database::WalkRows(ctx_, a_.bit, [this] {
        Record();
        return false;
      });
    Finish();
  }

 private:
  QString Field(int pos) const { return database::GetFieldBD(ctx_, a_.slot, pos); }

  void Record() {
    const QString key = RecordKey(ctx_, a_, Field(kDatePos), Field(kTimePos));
    // Set before the empty check, so a last record without a valid date leaves the last key empty,
    // while first_ keeps the first valid one.
    last_ = key;
    if (key.isEmpty()) return;
    if (!seen_) {
      first_ = key;
      seen_ = true;
    }
    const int slot = FindSlotRow(ctx_, search_, key);
    // After a hit the next search resumes at that same row, since several records may share a
    // slot. A miss stores 0, so the next record searches the grid from the top again.
    search_ = slot;
    if (slot > 0) AddToSlot(slot);
  }

  void AddToSlot(int slot) {
    const int page = row_;
    SetSpecCell(ctx_, page, 0, slot, Field(kDatePos));
    SetSpecCell(ctx_, page, 1, slot, Field(kTimePos));
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
      const QString text = Field(kFirstVolPos + i);
      v[i] = num_.Of(text);
      SetSpecCell(ctx_, page, kSlotVolCol + i, slot, text);
    }
    SetSpecCell(ctx_, page, kSlotVolCol + 4, slot, Field(a_.sumWorkPos));
    SetSpecCell(ctx_, page, kSlotVolCol + 5, slot, Field(a_.sumStdPos));
    // The last two sums are worked out from the volumes, not taken from the stored sum fields:
    // volumes 10, 12, 1 and 2 give 10 + 1 = 11 and 12 + 2 = 14.
    const GrVolSums add{v[0], v[1], v[2], v[3], v[0] + v[2], v[1] + v[3]};
    GrVolSums& sums = rec_.SlotSums[slot];
    shell::GridModel& grid = rec_.sgSelArc();
    for (int i = 0; i < kGrVolCount; ++i) {
      sums[i] += add[i];
      totals_[i] += add[i];
      grid.SetCell(kSlotVolCol + i, slot, VolText(sums[i]));
    }
    const QString flags = Field(a_.flagPos);
    // The mark already in the cell is passed on with the new flags because earlier records or
    // correctors may have set it.
    const quint8 bits = reports::FlagBits(flags, MarkBits(DashToZero(grid.Cell(kSlotMarkCol, slot))));
    SetSpecCell(ctx_, page, kSlotMarkCol, slot, MarkText(bits));
    grid.SetCell(kSlotMarkCol, slot, MarkText(bits));
    mark_ = reports::FlagBits(flags, mark_);
  }

  void Finish() {
    if (seen_) {
      shell::GridModel& slim = rec_.sgSlimArc();
      for (int i = 0; i < kGrVolCount; ++i) slim.SetCell(kCorVolCol + i, row_, VolText(totals_[i]));
      slim.SetCell(kCorMarkCol, row_, MarkText(mark_));
      if (row_ < rec_.CorSums.size()) rec_.CorSums[row_] = totals_;
      rec_.sgSelCor().SetCell(kFirstKeyCol, row_, first_);
      rec_.sgSelCor().SetCell(kLastKeyCol, row_, last_);
    }
    // Written with or without data. Without data the corrector's sgSlimArc row is left as it was,
    // and this text is what tells the breakdown to skip it.
    rec_.sgSelCor().SetCell(kStateCol, row_,
                            SelStateText(seen_, first_, last_, rec_.Text(R::leBeg), rec_.Text(R::leEnd)));
  }

  shell::AppContext& ctx_;
  const ArcFields& a_;
  R& rec_;
  const int row_;
  BdNumbers num_;
  bool seen_ = false;
  QString first_, last_;
  int search_ = 1;
  GrVolSums totals_{};
  quint8 mark_ = 0;
};

}  // namespace

void CollectDayArc(shell::AppContext& ctx) { Collector(ctx, kDayArc).Run(); }

void CollectHourArc(shell::AppContext& ctx) { Collector(ctx, kHourArc).Run(); }

int FindSlotRow(shell::AppContext& ctx, int start, const QString& key) {
  // SelArcKind must agree with the archive being collected: the collector builds the key from its
  // own field table, and a daily key treated as hourly would lose its last three characters and
  // match no slot.
  const bool daily = ctx.Part<SelectState>().SelArcKind == 1;
  const shell::GridModel& grid = ctx.Part<R>().sgSelArc();
  if (!daily && key == QStringLiteral("--")) return 0;
  // Cuts ":mm" off, so "05.03.2024 14:20" becomes "05.03.2024 14" and matches the row with that
  // date and a time beginning with "14". The qMin keeps chopped within a key shorter than three
  // characters.
  const QString hour = daily ? key : key.chopped(qMin<qsizetype>(3, key.size()));
  for (int row = qMax(start, 0); row < grid.RowCount(); ++row) {
    const QString slot = daily ? grid.Cell(0, row) : grid.Cell(0, row) + u' ' + grid.Cell(1, row).left(2);
    if (slot == hour) return row;
  }
  return 0;
}

QString SelStateText(bool dataSeen, const QString& firstKey, const QString& lastKey, const QString& begText,
                     const QString& endText) {
  if (!dataSeen) return QStringLiteral(u"нет данных");
  // Only the two ends are compared, as exact texts: for a period from 01.03.2024, a first key of
  // 02.03.2024 already gives "мало данных".
  return firstKey == begText && lastKey == endText ? QStringLiteral(u"норма") : QStringLiteral(u"мало данных");
}

}  // namespace dbreports
