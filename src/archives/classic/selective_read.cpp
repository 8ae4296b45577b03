/*
 * Works out which ring blocks hold the chosen last hours and days, then walks them one block at a
 * time. The write pointers come from parameter entries, PlanSelRead turns them and the record
 * counts into a start cursor and a block count per ring, and StepSelRead moves the plan on after
 * each block read. The pointers must be filled before planning, and planning must come before the
 * first step.
 */
#include "selective_read.h"

#include "shell/dates.h"

namespace archives {

namespace {

// Pointer index, parameter entry and byte offset of its word (character 1 or 3 of the entry).
struct PointerSource {
  int index;
  int entry;
  int offset;
};
constexpr PointerSource kPointerSources[] = {
    {1, 16, 0}, {2, 16, 2}, {3, 17, 0}, {4, 18, 2}, {5, 19, 0}, {6, 19, 2}, {7, 20, 0},
};

quint8 ByteAt(const QByteArray& bytes, int i) { return i < bytes.size() ? quint8(bytes[i]) : 0; }

}  // namespace

void SetArcPointersFromPar(ArcPointerTable& pointers, const std::function<QByteArray(int)>& slot) {
  for (const PointerSource& s : kPointerSources) {
    const QByteArray raw = slot(s.entry);
    // Low byte first: the bytes 34 12 in hex give 0x1234.
    pointers[s.index] = quint16(ByteAt(raw, s.offset) | (ByteAt(raw, s.offset + 1) << 8));
  }
}

SelRingPlan PlanSelRing(int items, int pointer, int perBlock, int ringFirst, int ringEnd) {
  const int ringBlocks = ringEnd - ringFirst;
  // With 25 items, pointer 10, 8 per block and the ring 52..256, b is 3 and c is 1. The 1 item
  // left over fits into the 2 records of the current block, so b stays 3 and the plan is 254, 255,
  // 52, 53. With 27 items 3 are left over, b becomes 4 and the start moves back to 253.
  int b = items / perBlock;
  const int c = (pointer / perBlock) % ringBlocks;
  if (items - perBlock * b > pointer % perBlock) ++b;
  SelRingPlan plan;
  plan.first = b > c ? ringEnd - (b - c) : c - b + ringFirst;
  plan.count = b + 1;  // the block being written is read as well
  return plan;
}

int NextRingBlock(int block, int ringFirst, int ringEnd) {
  return block + 1 >= ringEnd ? ringFirst : block + 1;
}

QList<int> RingBlocks(const SelRingPlan& plan, int ringFirst, int ringEnd) {
  QList<int> blocks;
  blocks.reserve(plan.count);
  for (int i = 0, b = plan.first; i < plan.count; ++i, b = NextRingBlock(b, ringFirst, ringEnd))
    blocks << b;
  return blocks;
}

int CountSelHours(const QDateTime& end, const QDateTime& start) {
  const qint64 secs = start.secsTo(end);
  if (secs <= 0) return 1;
  // A started hour counts as a whole step: 90 minutes give 1 + 2 = 3, exactly one hour gives 2.
  return 1 + int((secs + 3599) / 3600);
}

int CountSelHours(const shell::State& s, const QString& endDate, const QString& endTime,
                  const QString& startDate, const QString& contractHour) {
  QTime hour = shell::TextToTime(s, contractHour.trimmed());
  if (!hour.isValid()) hour = QTime(0, 0);
  const QDate endDay = shell::TextToDate(s, endDate.trimmed());
  const QTime endAt = shell::TextToTime(s, endTime.trimmed());
  const QDate startDay = shell::TextToDate(s, startDate.trimmed());
  if (!endDay.isValid() || !endAt.isValid() || !startDay.isValid()) return 1;
  return CountSelHours(shell::ProgDateTime(endDay, endAt), shell::ProgDateTime(startDay, hour));
}

void PlanSelRead(SelReadState& sel, int hours, const ArcPointerTable& pointers) {
  const SelRingPlan hour = PlanSelRing(hours, pointers[2], kHourRecsPerBlock, kHourRingFirst, kHourRingEnd);
  sel.SelCurHour = quint16(hour.first);
  sel.SelHourBlocks = quint16(hour.count);
  const SelRingPlan day = PlanSelRing(sel.SelDays, pointers[5], kDayRecsPerBlock, kDayRingFirst, kDayRingEnd);
  sel.SelCurDay = quint16(day.first);
  sel.SelDayBlocks = quint16(day.count);
}

SelStepResult StepSelRead(SelReadState& sel, quint16& blocksDone, int reqKind) {
  SelStepResult r;
  if (reqKind == 3) {
    r.counted = true;
    r.gaugeProgress = ++blocksDone;
    // The guard keeps the unsigned count from wrapping to 65535 when no block was planned.
    if (sel.SelHourBlocks > 0) --sel.SelHourBlocks;
    if (sel.SelHourBlocks == 0) {
      blocksDone = 0;
      r.kindFinished = true;
    } else {
      sel.SelCurHour = quint16(NextRingBlock(sel.SelCurHour, kHourRingFirst, kHourRingEnd));
      r.again = true;
    }
  } else if (reqKind == 4) {
    r.counted = true;
    // The maximum is the daily total (blocks done plus blocks left), so the gauge fills.
    r.gaugeMax = blocksDone + sel.SelDayBlocks;
    // Comes after the maximum is taken: with 2 blocks done and 3 left it is 5, and stays 5 at the
    // next step with 3 and 2.
    r.gaugeProgress = ++blocksDone;
    if (sel.SelDayBlocks > 0) --sel.SelDayBlocks;
    if (sel.SelDayBlocks == 0) {
      blocksDone = 0;
      r.kindFinished = true;
      // Only the daily kind ends the run, so the hourly blocks have to be read before it.
      r.runFinished = true;
    } else {
      sel.SelCurDay = quint16(NextRingBlock(sel.SelCurDay, kDayRingFirst, kDayRingEnd));
      r.again = true;
    }
  }
  return r;
}

}  // namespace archives
