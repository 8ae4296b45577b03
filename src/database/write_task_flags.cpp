/*
 * Prepares and fills the bookkeeping part of WriteState around a write. SetWrTaskFlags decides by
 * data source which archive kinds are asked for. FillFirstLastRec runs over the rows chosen for
 * writing and notes the first and last, reading their record numbers from the kind's grid.
 */
#include "write_task_flags.h"

#include "link/classic_link.h"
#include "params/correct_record.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "write_state.h"

namespace database {

namespace {

// The grid of a bookkeeping kind; empty for others.
QString KindGrid(int kind) {
  // Kind 9 has no grid here, so GridRecNo answers 0 for it while its date-times are still
  // recorded.
  switch (kind) {
    case 2: return QStringLiteral("StringGrid6");
    case 3: return QStringLiteral("StringGrid1");
    case 4: return QStringLiteral("StringGrid3");
    case 5: return QStringLiteral("StringGrid2");
    case 6: return QStringLiteral("StringGrid4");
    case 7: return QStringLiteral("strGr_AlHour");
    case 8: return QStringLiteral("StringGrid5");
    default: return {};
  }
}

// The flag position and the ArcPresentCor entry of each archive kind.
constexpr std::pair<int, int> kArcFlagSources[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}, {9, 6}, {11, 9}};
constexpr int kArcFlagCount = 11;

QString& FlagsRd(shell::AppContext& ctx) {
  QString& flags = ctx.Part<WriteState>().ArcFlagsRd;
  // The setters write by index up to position 11, so a shorter text must be padded before they
  // touch it.
  if (flags.size() < kArcFlagCount) flags = flags.leftJustified(kArcFlagCount, u'0');
  return flags;
}

}  // namespace

char BoolToCh01(quint8 b) { return b ? '1' : '0'; }

void SetArcFlagsFromCor(shell::AppContext& ctx) {
  const auto& present = ctx.Part<devlink::ClassicLink>().ArcPresentCor;
  QString& flags = FlagsRd(ctx);
  // Positions count from 1, hence pos - 1: the pair {9, 6} puts presence entry 6 into the
  // character at index 8.
  for (const auto& [pos, entry] : kArcFlagSources) flags[pos - 1] = QLatin1Char(BoolToCh01(present[entry]));
}

void SetArcFlagsAll(shell::AppContext& ctx) {
  QString& flags = FlagsRd(ctx);
  for (const auto& source : kArcFlagSources) flags[source.first - 1] = u'1';
}

void ResetFirstLastRec(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  const QDateTime none = shell::ProgDateTime(QDate(2000, 1, 1));
  w.ParFileTime = none;
  for (int e = 0; e < 2; ++e) {
    w.FirstLastRec.DT[e].fill(none);
    w.FirstLastRec.Num[e].fill(-1);
  }
}

void SetWrTaskFlags(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  // Starting from zeros makes a source without a case below ask for nothing.
  w.ArcFlagsRd = QStringLiteral("00000000000");
  switch (w.DataSrcKind) {
    case src::ModemPoll:
    case src::CablePoll: {
      const QString& task = ctx.Part<polling::PollFlags>().PollTaskFlags;
      // The shorter length limits the copy; a five-character task text sets positions 1 to 5 and
      // leaves the other six at "0".
      for (qsizetype i = 0; i < task.size() && i < w.ArcFlagsRd.size(); ++i) w.ArcFlagsRd[i] = task[i];
      break;
    }
    case src::Drn: SetArcFlagsAll(ctx); break;
    case src::ReportFile:
    case src::CableRead:
    case src::PageFile: SetArcFlagsFromCor(ctx); break;
    default: break;
  }
}

qint32 GridRecNo(shell::AppContext& ctx, int kind, int index) {
  const QString grid = KindGrid(kind);
  if (grid.isEmpty()) return 0;
  // The number is in column 0, and index 0 means grid row 1.
  return qint32(shell::TextToInt64Safe(ctx.Part<params::CorrectRecord>().Grid(grid).Cell(0, index + 1)));
}

void FillFirstLastRec(shell::AppContext& ctx, int kind) {
  if (kind < 2 || kind > 9) return;
  auto& w = ctx.Part<WriteState>();
  bool first = true;
  for (int i = 0; i < w.WrOrderCount; ++i) {
    const int row = w.WrOrderRow[i];
    if (row < 0) continue;
    const qint32 num = GridRecNo(ctx, kind, row);
    // The first usable row fills both entries, later ones only the last. For rows 4, 7, 9 the
    // first stays 4 while the last goes 4, 7, 9; a single row is both. This relies on WrOrderDT
    // being ascending.
    for (int e = first ? 0 : 1; e < 2; ++e) {
      w.FirstLastRec.DT[e][kind - 2] = w.WrOrderDT[i];
      w.FirstLastRec.Num[e][kind - 2] = num;
    }
    first = false;
  }
}

}  // namespace database
