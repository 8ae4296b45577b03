/*
 * Walks one archive area of the corrector block by block and sends the request of each polling
 * step. StartArcTask loads the area's limits and both last record numbers into PollFlags and asks
 * for the block holding the stored last record; each later NextArcBlock lets StepArcWalk decide
 * whether one more block is due. SendPollRequest turns PollTaskIdx and BlockNo into the link call,
 * and also serves parameter tasks 7 and 8, which advance by ParWrStep instead. Between calls
 * BlockNo stands one past the block last requested.
 */
#include "poll_arc_task.h"

#include "archives/classic/archive_state.h"
#include "archives/classic/sel_block_requests.h"
#include "archives/classic/selective_read.h"
#include "archives/common/last_poll_state.h"
#include "database/field_access.h"
#include "database/last_records.h"
#include "link/classic_link.h"
#include "params/correct_record.h"
#include "params/param_write.h"
#include "shell/poll_flags.h"
#include "poll_log.h"
#include "poll_texts.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/grid_model.h"

namespace polling {
namespace {

// Task, blocks, records per block, LastRecBD column, ArcPointers word, grid.
constexpr PollArcArea kAreas[] = {
    {2, 52, 255, 8, 0, 2, "StringGrid6"},  {3, 192, 223, 4, 1, 5, "StringGrid1"},
    {4, 224, 231, 4, 2, 6, "StringGrid3"}, {5, 0, 51, 16, 4, 1, "StringGrid4"},
    {6, 0, 127, 16, 5, 3, "StringGrid5"},  {9, 128, 191, 16, 3, 4, "StringGrid2"},
    {11, 232, 255, 32, 6, 7, "StringGrid_Rez"},
};
// The registry's password field and the gas row's density (CO2 and N2 follow it).
constexpr int kSlotMesk = 1, kFieldPassword = 13;
constexpr int kSlotGas = 10, kFieldGasDen = 4;
// Parameter ids: density 1, CO2 2, N2 3, the clock 16, the clock correction 18, password 48.
constexpr int kIdClock = 16, kIdClockCorr = 18, kIdPassword = 48;
constexpr int kTaskOper = 6;
constexpr int kTaskInterv = 9;

// The read cursor of the task's area := `block`, then the area's one-block request.
void RequestBlock(shell::AppContext& ctx, int task, quint16 block) {
  // The request functions take no block number, so the cursor must be set before the call. Block
  // ranges overlap (tasks 5 and 6 both begin at 0), hence the task, not the number, picks the
  // cursor.
  auto& sel = ctx.Part<archives::SelReadState>();
  switch (task) {
    case 2: sel.SelCurHour = block; archives::SelRdHourBlock(ctx); break;
    case 3: sel.SelCurDay = block; archives::SelRdDayBlock(ctx); break;
    case 4: sel.SelCurMonth = block; archives::SelRdMonthBlock(ctx); break;
    case 5: sel.SelCurAlarm = block; archives::SelRdAlarmBlock(ctx); break;
    case 6: sel.SelCurOper = block; archives::SelRdOperBlock(ctx); break;
    case 9: sel.SelCurInterv = block; archives::SelRdIntervBlock(ctx); break;
    case 11: sel.SelCurServ = block; archives::SelRdServBlock(ctx); break;
    default: break;
  }
}

const QString& LastRec(shell::AppContext& ctx, int row, int col) {
  return ctx.Part<database::LastRecords>().LastRecBD[size_t(row)][size_t(col)];
}

// A copy of the walk, so that StepArcWalk can decide without the context; NextArcBlock writes back
// RingWrapped and BlockNo, the two fields a step may change. The end flag comes from the link, not
// from PollFlags.
ArcWalk WalkOf(const PollFlags& p, bool arcEnd) {
  ArcWalk w;
  w.DbLastNo = p.DbLastNo;
  w.DevLastNo = p.DevLastNo;
  w.BlockNo = p.BlockNo;
  w.FirstBlk = p.FirstBlk;
  w.LastBlk = p.LastBlk;
  w.RecsPerBlk = p.RecsPerBlk;
  w.ReadAllFlag = p.ReadAllFlag;
  w.RingWrapped = p.RingWrapped;
  w.ArcEndFlag = arcEnd;
  return w;
}

}  // namespace

const PollArcArea* PollArcAreaOf(int task) {
  for (const PollArcArea& a : kAreas)
    if (a.task == task) return &a;
  return nullptr;
}

// Stored number below the device's: read up to the device's last record. Stored number above it:
// the ring has started over, so read to the area's end, then from block 0. Day area (192..223, 4
// records a block), stored 120, device 5: block 30 is asked for at the start, then 31, 0 and 1; at
// BlockNo 2 the test 7 < 5 fails and the walk is done.
bool StepArcWalk(ArcWalk& w, bool& request) {
  request = false;
  if (w.ArcEndFlag) return true;
  const auto inArea = [&w] { return w.FirstBlk + w.BlockNo <= w.LastBlk; };
  // Records count from 0, so the blocks before BlockNo end at record RecsPerBlk * BlockNo - 1.
  // With 4 a block and BlockNo 3 that is 11: device number 11 needs nothing more, 12 needs block
  // 3.
  const auto beforeDevice = [&w] { return w.RecsPerBlk * w.BlockNo - 1 < w.DevLastNo; };
  if (w.ReadAllFlag) {
    if (!inArea()) return true;
  } else if (w.DbLastNo < w.DevLastNo) {
    if (!(beforeDevice() && inArea())) return true;
  } else if (w.DbLastNo > w.DevLastNo) {
    // The wrap happens once per task; after it the device's number bounds the walk as well as the
    // area's end.
    if (!w.RingWrapped && !inArea()) {
      w.BlockNo = 0;
      w.RingWrapped = true;
    }
    if (w.RingWrapped && !(beforeDevice() && inArea())) return true;
  } else {
    // Equal numbers: the block StartArcTask asked for is enough.
    return true;
  }
  request = true;
  ++w.BlockNo;  // the block asked for is the one before
  return false;
}

bool StartArcTask(shell::AppContext& ctx) {
  auto& p = ctx.Part<PollFlags>();
  // Both flags are cleared here, so a read of the whole area has to be switched on after this
  // call.
  p.RingWrapped = 0;
  p.ReadAllFlag = 0;
  const PollArcArea* area = PollArcAreaOf(p.PollTaskIdx);
  if (!area) return false;
  ctx.Part<devlink::ClassicLink>().SelRdRun = true;
  p.FirstBlk = area->first;
  p.LastBlk = area->last;
  p.RecsPerBlk = area->perBlock;
  const QString stored = LastRec(ctx, 1, area->lastRecCol);
  // With nothing stored, block 0 is requested even if the device's number is 0 too. Task 9 is
  // exempt: its empty number counts as 0 and the task ends when the device also reports 0.
  const bool storedEmpty = p.PollTaskIdx != kTaskInterv && stored.isEmpty();
  bool number = false;
  p.DbLastNo = stored.trimmed().toInt(&number);
  if (!number) p.DbLastNo = 0;
  p.DevLastNo = ctx.Part<archives::LastPollState>().ArcPointers[size_t(area->pointer)];
  LogPollLine(ctx, 0, QStringLiteral("старт - \"%1\"").arg(PollStepText(p.PollTaskIdx)));
  if (!storedEmpty && !p.ExtraRecCheck && p.DbLastNo == p.DevLastNo) return false;
  // The block of the stored last record is read again, since newer records may share it: with 4 a
  // block, number 10 gives block 2 (records 8..11).
  p.BlockNo = p.DbLastNo / p.RecsPerBlk;
  SendPollRequest(ctx);
  ++p.BlockNo;
  return true;
}

bool FindDbLastRecInGrid(shell::AppContext& ctx, int task) {
  // These tasks have no archive grid, so there is nothing to look for.
  if (task == 7 || task == 8 || task == 10) return true;
  const PollArcArea* area = PollArcAreaOf(task);
  if (!area) return false;
  const QString number = LastRec(ctx, 1, area->lastRecCol);
  const QString date = LastRec(ctx, 2, area->lastRecCol);
  const QString time = LastRec(ctx, 3, area->lastRecCol);
  shell::GridModel& grid = ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(area->grid));
  for (int r = 1; r < grid.RowCount(); ++r) {
    // Row 0 is skipped and an empty number never matches. The grid's time has no seconds while the
    // stored one does, hence the added ":00".
    const QString n = grid.Cell(0, r);
    if (!n.isEmpty() && n == number && grid.Cell(1, r) == date && grid.Cell(2, r) + QStringLiteral(":00") == time)
      return true;
  }
  return false;
}

bool NextArcBlock(shell::AppContext& ctx) {
  auto& p = ctx.Part<PollFlags>();
  // ArcEndSeen must be taken before SendPollRequest, which clears it for the next answer.
  ArcWalk w = WalkOf(p, ctx.Part<devlink::ClassicLink>().ArcEndSeen);
  bool request = false;
  const bool done = StepArcWalk(w, request);
  p.RingWrapped = w.RingWrapped;
  if (request) {
    // StepArcWalk has already moved past the block, but SendPollRequest computes the address from
    // BlockNo, so it is set back for the call and advanced again below.
    p.BlockNo = w.BlockNo - 1;
    SendPollRequest(ctx);
  }
  p.BlockNo = w.BlockNo;
  return done;
}

void SendPollRequest(shell::AppContext& ctx) {
  auto& p = ctx.Part<PollFlags>();
  ctx.Part<devlink::ClassicLink>().ArcEndSeen = 0;
  const int task = p.PollTaskIdx;
  if (PollArcAreaOf(task)) {
    const quint16 block = quint16(p.FirstBlk + p.BlockNo);
    LogPollLine(ctx, 0, QStringLiteral("чт. %1 бл. №%2").arg(shell::ArcNames.Text(task - 2)).arg(p.BlockNo));
    RequestBlock(ctx, task, block);
    return;
  }
  const auto write = [&ctx](const QString& value, int id, const QString& caption) {
    params::WrParValue(ctx, params::WriteValue{value, {}, {}}, id, caption);
  };
  const QString password = database::GetFieldBD(ctx, kSlotMesk, kFieldPassword);
  if (task == 7) {
    static const char* const kSteps[] = {"ввод пароля", "зап. плотность", "зап. концентрация CO2", "зап. концентрация N2"};
    if (p.ParWrStep > 3) return;
    const QString step = QString::fromUtf8(kSteps[p.ParWrStep]);
    LogPollLine(ctx, 0, QStringLiteral("параметры газа - ") + step);
    // Step 0 sends the password; steps 1..3 double as parameter ids, and their values lie in
    // consecutive fields: step 2 writes field 5 to id 2.
    if (p.ParWrStep == 0) write(password, kIdPassword, step);
    else write(database::GetFieldBD(ctx, kSlotGas, kFieldGasDen + p.ParWrStep - 1), p.ParWrStep, step);
  } else if (task == 8) {
    static const char* const kSteps[] = {"чт.текущ.время корректора", "ввод пароля", "зап. коррекции времени"};
    if (p.ParWrStep > 2) return;
    const QString step = QString::fromUtf8(kSteps[p.ParWrStep]);
    LogPollLine(ctx, 0, QStringLiteral("коррекция времени - ") + step);
    // The clock is read first, then the password goes out ahead of the correction, which is
    // TimeDiffMin.
    if (p.ParWrStep == 0) params::RdOneParOld(ctx, kIdClock, step);
    else if (p.ParWrStep == 1) write(password, kIdPassword, step);
    else write(QString::number(p.TimeDiffMin), kIdClockCorr, step);
  } else if (task == 10) {
    LogPollLine(ctx, 0, PollStepText(10));
  }
}

void SetWholeReadStart(shell::AppContext& ctx) {
  const auto& p = ctx.Part<PollFlags>();
  if (const PollArcArea* area = PollArcAreaOf(p.PollTaskIdx)) {
    auto& sel = ctx.Part<archives::SelReadState>();
    // Indexed by the area's position in kAreas, so this list must keep the order of that table's
    // rows.
    quint16* cursors[] = {&sel.SelCurHour, &sel.SelCurDay, &sel.SelCurMonth, &sel.SelCurAlarm,
                          &sel.SelCurOper, &sel.SelCurInterv, &sel.SelCurServ};
    cursors[area - kAreas][0] = area->first;
  }
}

}  // namespace polling
