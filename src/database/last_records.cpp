/*
 * Collects the newest stored record of each archive kind into the LastRecBD grid held by the
 * context. SelCorLast lists one kind, goes to its last row and copies up to four fields into that
 * kind's column; RdLastRecsBD does so for the corrector shown. CalcLastStoredDT reads only the
 * grid, so its answer is as current as the last fill.
 */
#include "last_records.h"

#include "field_access.h"
#include "kinds.h"
#include "open_routines.h"
#include "params/model_profile.h"
#include "shell/poll_flags.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"
#include "shell/time_texts.h"
#include "table_set.h"

namespace database {
namespace {

constexpr int kTextLimit = 10;
constexpr int kRecNoDigits = 5;
constexpr int kTaskFlagsLimit = 20;
constexpr int kStoredColumns = 5;  // hourly .. alarms: what CalcLastStoredDT compares

struct Column {
  quint32 bit;
  int slot;  // GetFieldBD slot of the kind
};
// The index is the LastRecBD column, so the order must agree with kMeasColumn, kAlarmColumn and
// the SelCorLast_ wrappers.
constexpr Column kColumns[kLastRecCols] = {{kind::nHour, 2}, {kind::nDay, 3},  {kind::nMon, 4},  {kind::nChang, 5},
                                           {kind::Alarm, 6}, {kind::nOper, 7}, {kind::nSpec, 8}, {kind::nMeas, 9}};
constexpr int kMeasColumn = 7;
constexpr int kAlarmColumn = 4;

}  // namespace

void LastRecords::ClearColumn(int col) {
  for (auto& row : LastRecBD) row[col].clear();
}

void SelCorLast(shell::AppContext& ctx, int col, const QString& ident) {
  if (ident.isEmpty() || col < 0 || col >= kLastRecCols) return;
  const Column& c = kColumns[col];
  auto& rec = ctx.Part<LastRecords>().LastRecBD;
  // Cleared before the listing is tried, so a failure cannot leave the previous corrector's texts
  // in the column.
  ctx.Part<LastRecords>().ClearColumn(col);
  if (!SelCorKind(ctx, c.bit, ident)) return;
  TableSet& ts = Tables(ctx);
  ts.NavLast(c.bit);
  // An empty field 1 counts as no record, and the column stays empty.
  if (!GetFieldBD(ctx, c.slot, 1).isEmpty()) {
    rec[0][col] = GetFieldBD(ctx, c.slot, 2).left(kTextLimit);
    if (col != kMeasColumn) {
      // Record number "42" becomes "00042".
      rec[1][col] = shell::PadLeft(u'0', GetFieldBD(ctx, c.slot, 6), kRecNoDigits).left(kTextLimit);
      rec[2][col] = GetFieldBD(ctx, c.slot, 7).left(kTextLimit);
      rec[3][col] = GetFieldBD(ctx, c.slot, 8).left(kTextLimit);
    }
  }
  if (col != kMeasColumn) ts.CloseTabBD(c.bit);
}

void RdLastRecsBD(shell::AppContext& ctx) {
  const QString ident = DBText_kIdentif(ctx);
  if (ident.isEmpty()) return;
  polling::PollFlags& poll = ctx.Part<polling::PollFlags>();
  const bool groupPoll = poll.PollMode == 2 || poll.PollMode == 3;
  poll.PollTaskFlags = (groupPoll ? poll.GroupTaskFlags : MeskField(ctx, mesk::kFlagRdWrRS))
                           .left(kTaskFlagsLimit);
  SelCorLast_nHour(ctx, ident);
  SelCorLast_nDay(ctx, ident);
  SelCorLast_nMon(ctx, ident);
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) {
    // Nothing fills this column for the newer type, so CalcLastStoredDT takes no alarm times into
    // account there. Unlike SelCorLast, these two listings are not closed here afterwards.
    ctx.Part<LastRecords>().ClearColumn(kAlarmColumn);
    SelCor_nAlarmD(ctx, ident);
    SelCor_nAlarmH(ctx, ident);
  } else {
    SelCorLast_Alarm(ctx, ident);
  }
  SelCorLast_nChang(ctx, ident);
  SelCorLast_nOper(ctx, ident);
  SelCorLast_nSpec(ctx, ident);
  SelCorLast_nMeas(ctx, ident);
}

QDateTime CalcLastStoredDT(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<LastRecords>().LastRecBD;
  QDateTime latest = shell::ZeroDateTime();
  for (int col = 0; col < kStoredColumns; ++col) {
    // An empty column yields a lone space, which counts as date-time 0 and never beats a real one.
    // Operative and special records are outside the loop although they have dates.
    const QDateTime t = shell::TextToDateTimeOr0(ctx, rec[2][col] + u' ' + rec[3][col]);
    if (t > latest) latest = t;
  }
  return latest;
}

}  // namespace database
