/*
 * Tracks, for each data set, where the last-poll read stands in its archive area. The device,
 * reading and stop pointers of LastPollState hold a page relative to the area and its absolute
 * number, and the pages are walked as a ring. DecodeArcPage fills the slot arrays from one page;
 * the functions that pick or compare records search those arrays, so they need the page decoded
 * first. The chosen positions are then saved through WriteQuizStart or WriteQuizStartStop.
 */
#include "read_pointers.h"

#include "arc_area_tab.h"
#include "arc_page_decode.h"
#include "last_poll_file.h"
#include "archives/common/last_poll_state.h"
#include "layout_sel.h"
#include "link/crc16.h"
#include "page528.h"
#include "page_file.h"
#include "page_hooks.h"
#include "params/correct_record.h"
#include "record_layouts.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"

namespace archives {

namespace {

LastPollState& St(shell::AppContext& ctx) { return ctx.Part<LastPollState>(); }

struct Area {
  int first = 0;
  int pages = 0;
  int perPage = 0;
};

// An unknown set gives an area of zeros; LastValidSlot then scans nothing and NextReadPage stays
// on relative page 0.
Area AreaOfSet(int k) {
  const int a = FindArcRow(k);
  if (a < 0) return {};
  return {ArcAreaCell(a + 1, kAreaFirstPage), ArcAreaCell(a + 1, kAreaPages), ArcAreaCell(a + 1, kAreaPerPage)};
}

void Recompute(int k, QuizPtr& p) { RecomputePage(k, p.NumStrF, p.NumStrZ); }

// Valid slots 0..LastValidSlot(k).
template <class F>
void ForValidSlots(shell::AppContext& ctx, int k, F f) {
  // LastValidSlot gives 0 for an empty page too, so each slot's valid mark is still tested, slot 0
  // included.
  LastPollState& st = St(ctx);
  const int last = LastValidSlot(ctx, k);
  for (int s = 0; s <= last; ++s)
    if (st.SlotValid[s]) f(s);
}

void LogScan(shell::AppContext& ctx, const QString& line) {
  if (auto& hook = ctx.Part<PagedHooks>().LogScanLine) hook(line);
}

}  // namespace

// NumStrF is derived from NumStrZ and must be recomputed after each change of it: in an area
// starting at page 40, relative page 3 is page 43.
void RecomputePage(int k, quint16& numStrF, quint16 numStrZ) { numStrF = quint16(AreaOfSet(k).first + numStrZ); }

void SplitArcPointers(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  for (int i = 0; i < kArcPointerCount; ++i) {
    const int a = FindMemMapKind(i);
    const int perPage = a < 0 ? 0 : ArcAreaCell(a + 1, kAreaPerPage);
    // A record number becomes page and slot: 50 with 24 records a page is page 2, slot 2. An
    // unknown kind has 0 per page and skips the division.
    st.ArcPtrPageIdx[i] = perPage ? quint16(st.ArcPointers[i] / perPage) : 0;
    st.ArcPtrInPage[i] = perPage ? quint8(st.ArcPointers[i] % perPage) : 0;
  }
}

// States 0 and 7 start the set afresh; 1 to 6 keep the reading position and only renew the stop.
// Other states change nothing.
void PrepReadPointer(shell::AppContext& ctx, int k) {
  const quint8 state = St(ctx).QuizState[k];
  if (state == 0 || state == 7)
    BeginSetRead(ctx, 0, k);
  else if (state >= 1 && state <= 6)
    BeginSetRead(ctx, 1, k);
}

void BeginSetRead(shell::AppContext& ctx, int mode, int k) {
  LastPollState& st = St(ctx);
  if (mode == 0) {
    if (k == 12) {
      FirstReadPage(ctx, k);
    } else {
      st.reading[k] = st.device[k];
      Recompute(k, st.reading[k]);
      // Starting one page after the device's own makes the forward walk go round the whole ring
      // and reach the device's page last.
      NextReadPage(ctx, k);
    }
  }
  st.stop[k] = st.device[k];
  Recompute(k, st.stop[k]);
}

void NextReadPage(shell::AppContext& ctx, int k) {
  QuizPtr& r = St(ctx).reading[k];
  const Area area = AreaOfSet(k);
  r.time = 0;
  // Wraps at the end of the area: with 10 pages, 8 goes to 9 and 9 to 0.
  r.NumStrZ = r.NumStrZ + 1 >= area.pages ? 0 : quint16(r.NumStrZ + 1);
  Recompute(k, r);
  r.NumBl = 0;
}

void FirstReadPage(shell::AppContext& ctx, int k) {
  St(ctx).reading[k] = QuizPtr{0, 0, quint16(AreaOfSet(k).first), 0};
}

void DecodeArcPage(shell::AppContext& ctx, int a, const QByteArray& page) {
  LastPollState& st = St(ctx);
  // Cleared before the range check, so an invalid kind leaves no slots of the previous page
  // behind.
  st.SlotTime.fill(0);
  st.SlotValid.fill(0);
  st.SlotAlarm.fill(0);
  if (a < 0 || a >= kArcKinds) return;
  const LayoutSel sel = CurrentLayoutSel(ctx);
  const int len = ArcAreaCell(a + 1, kAreaRecLen);
  const int perPage = qMin<int>(ArcAreaCell(a + 1, kAreaPerPage), kScanSlots);
  const int lastField = ArcLastFieldNewC(a, sel);
  for (int r = 0; r < perPage; ++r) {
    const QByteArray rec = page.mid(ArcRecordStart(a, r), len);
    // The first two bytes of a record are its CRC: it is rebuilt over the rest and the whole
    // compared. A record cut off by a short page is skipped as well.
    if (rec.size() < len || devlink::InsCrc16(rec.mid(2)) != rec) continue;
    st.SlotValid[r] = 1;
    for (int f = 0; f <= lastField; ++f) {
      const int type = ArcFieldTypeNewC(a, f, sel);
      const int at = ArcFieldOffsetNewC(a, f, sel);
      if (type == 9) {
        st.SlotTime[r] = shell::Str4ToDWord(rec, at);
        LogScan(ctx, QString::fromUtf8("время = ") + shell::SecToDateSlashTime(ctx.shell, st.SlotTime[r]));
      } else if (f == 28 && type == 13 && r < int(st.SlotAlarm.size())) {
        // Bit 4 of the field's byte is the alarm mark: 0x30 gives 1, 0x20 gives 0.
        st.SlotAlarm[r] = (quint8(rec[at]) & 0x10) ? 1 : 0;
        LogScan(ctx, QString::fromUtf8(st.SlotAlarm[r] ? "авария ДА" : "авария НЕТ"));
      }
    }
  }
}

// The last slot by position, not by time. It returns 0 also when no slot qualifies, so the result
// alone does not prove that slot 0 holds a record.
int LastValidSlot(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  const int n = qMin(AreaOfSet(k).perPage, kScanSlots);
  int last = 0;
  for (int s = 0; s < n; ++s)
    if (st.SlotValid[s] && st.SlotTime[s] != 0) last = s;
  return last;
}

void TakeLastRecord(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  const int s = LastValidSlot(ctx, k);
  st.reading[k].time = st.SlotTime[s];
  st.reading[k].NumBl = quint16(s);
  WriteQuizStart(ctx, 1, k);
}

bool StartTimeInPage(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  bool found = false;
  ForValidSlots(ctx, k, [&](int s) { found = found || st.SlotTime[s] == st.reading[k].time; });
  return found;
}

void TakeNewestRecord(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  int best = -1;
  ForValidSlots(ctx, k, [&](int s) {
    // On equal times the later slot wins: times 100, 200, 200 choose slot 2. With no valid slot
    // the reading pointer stays as it was.
    if (best < 0 || st.SlotTime[s] >= st.SlotTime[best]) best = s;
  });
  if (best < 0) return;
  st.reading[k].time = st.SlotTime[best];
  st.reading[k].NumBl = quint16(best);
}

// Reaching the device's page is enough for true. The record with the device's time is preferred,
// then the newest one, and the answer is the same if neither is found.
bool ReadReachedDevice(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  if (st.reading[k].NumStrZ != st.device[k].NumStrZ) return false;
  int hit = -1;
  ForValidSlots(ctx, k, [&](int s) {
    if (hit < 0 && st.SlotTime[s] == st.device[k].time) hit = s;
  });
  if (hit >= 0) {
    st.reading[k].time = st.SlotTime[hit];
    st.reading[k].NumBl = quint16(hit);
  } else {
    TakeNewestRecord(ctx, k);
  }
  return true;
}

void CarryDailyToAlarm(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  const int s = LastValidSlot(ctx, 3);
  st.reading[3].time = st.SlotTime[s];
  st.reading[3].NumBl = quint16(s);
  // The alarm page is worked out from the daily set's page and slot, so reading[3] must already be
  // on the decoded page.
  SetDayAlarmPage(ctx, s);
  WriteQuizStart(ctx, 1, 3);
  WriteQuizStart(ctx, 1, 5);
}

void SetDayAlarmPage(shell::AppContext& ctx, int slot) {
  LastPollState& st = St(ctx);
  QuizPtr& p = st.reading[5];
  p.time = st.SlotTime[slot];
  // Each daily record has its own page in set 5, four to a daily page: daily page 6, slot 2 gives
  // 4 * 6 + 2 = 26.
  p.NumStrZ = quint16(slot + 4 * st.reading[3].NumStrZ);
  Recompute(5, p);
  p.NumBl = 0;
}

void SetStateStartHere(shell::AppContext& ctx, int k, quint8 state) {
  LastPollState& st = St(ctx);
  st.QuizState[k] = state;
  st.reading[k] = st.device[k];
  Recompute(k, st.reading[k]);
  // Reading and stop both end up at the device's position, so nothing is left between them to
  // read.
  st.stop[k] = st.reading[k];
  WriteQuizStartStop(ctx, state, k);
}

void CommitKindState(shell::AppContext& ctx, int k, quint8 state) {
  LastPollState& st = St(ctx);
  st.QuizState[k] = state;
  st.stop[k] = st.reading[k];
  WriteQuizStartStop(ctx, state, k);
}

void StoreKindPage(shell::AppContext& ctx, int k, const QByteArray& page) {
  if (SeekPage(ctx, St(ctx).reading[k].NumStrF)) WritePage(ctx, page);
}

void CheckArcRowGap(shell::AppContext& ctx, int a, int recordNo) {
  if (a < 0 || a > 4 || a == 3) return;
  CheckArcRowGap(ctx, ArcGrid(ctx, a), recordNo);
}

void CheckArcRowGap(shell::AppContext& ctx, const shell::GridModel& grid, int recordNo) {
  // A record is expected in the grid's last row: with 25 rows that is 24. The flag is only raised
  // here, so one gap stays noted through later rows that fit.
  if (recordNo != grid.RowCount() - 1) St(ctx).ArcGapFlag = 1;
}

quint32 LastTimeOfSet(shell::AppContext& ctx, int k) {
  const int i = DataSetPointerIndex(k);
  return i < 0 ? 0 : St(ctx).ArcLastTime[i];
}

}  // namespace archives
