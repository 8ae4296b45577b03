/*
 * Checks the arithmetic of a selective read without a device. PlanSelRead turns the requested
 * hours and days and the archive write pointers into a start block and a count on each ring, and
 * StepSelRead then moves through that plan one block at a time. The remaining tests cover the two
 * inputs of the plan: the number of hours and the pointer table.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "archives/classic/selective_read.h"
#include "shell/state.h"

namespace {

using archives::ArcPointerTable;
using archives::SelReadState;

// One request with its write pointers, and the blocks expected in reading order, oldest first.
struct PlanCase {
  const char* name;
  int hours;
  int hourPointer;
  int days;
  int dayPointer;
  QList<int> hourBlocks;
  QList<int> dayBlocks;
};

// An hourly block holds 8 records and the ring is blocks 52 to 255. Pointer 17 lies in block 54
// with remainder 1; 30 hours are 3 blocks and 6 over. As 6 exceeds 1, one more block is taken: 5
// blocks ending at 54, wrapping to 254. Daily blocks hold 4 records on ring 192 to 223.
TEST(SelectiveRead, PlanTakesTheBlocksBeforeTheWritePointerAndWrapsTheRing) {
  const PlanCase cases[] = {
      {"no extra block", 24, 100, 1, 8, {61, 62, 63, 64}, {193, 194}},
      {"wrap of the hourly ring", 30, 17, 3, 2, {254, 255, 52, 53, 54}, {223, 192}},
      {"empty archives", 24, 0, 1, 0, {253, 254, 255, 52}, {223, 192}},
      {"remainder below the pointer's", 17, 23, 4, 7, {52, 53, 54}, {192, 193}},
      {"last block of the ring", 8, 1631, 40, 127, {254, 255}, {213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223}},
      {"pointer beyond the ring stays in it", 24, 1632 + 100, 1, 128 + 8, {61, 62, 63, 64}, {193, 194}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ArcPointerTable ptr{};
    // Entry 2 of the table is the hourly pointer and entry 5 the daily one.
    ptr[2] = quint16(c.hourPointer);
    ptr[5] = quint16(c.dayPointer);
    SelReadState sel;
    sel.SelDays = quint16(c.days);
    archives::PlanSelRead(sel, c.hours, ptr);
    EXPECT_EQ(archives::RingBlocks({sel.SelCurHour, sel.SelHourBlocks}, archives::kHourRingFirst,
                                   archives::kHourRingEnd),
              c.hourBlocks);
    EXPECT_EQ(archives::RingBlocks({sel.SelCurDay, sel.SelDayBlocks}, archives::kDayRingFirst,
                                   archives::kDayRingEnd),
              c.dayBlocks);
  }
}

TEST(SelectiveRead, StepsWalkThePlannedBlocksThenEndTheRun) {
  ArcPointerTable ptr{};
  ptr[2] = 17;
  ptr[5] = 2;
  SelReadState sel;
  sel.SelDays = 3;
  archives::PlanSelRead(sel, 30, ptr);
  quint16 done = 0;

  // The planned start block is read before the first step, so the list begins with it and five
  // blocks need only four moves.
  QList<int> read{sel.SelCurHour};
  for (int i = 1; i <= 5; ++i) {
    const archives::SelStepResult r = archives::StepSelRead(sel, done, 3);
    EXPECT_TRUE(r.counted);
    EXPECT_EQ(r.gaugeProgress, i);
    EXPECT_EQ(r.again, i < 5);
    EXPECT_EQ(r.kindFinished, i == 5);
    // The end of the hourly kind does not end the run, because the two daily blocks are still to
    // come.
    EXPECT_FALSE(r.runFinished);
    if (r.again) read << sel.SelCurHour;
  }
  EXPECT_EQ(read, QList<int>({254, 255, 52, 53, 54}));
  EXPECT_EQ(done, 0);

  QList<int> days{sel.SelCurDay};
  for (int i = 1; i <= 2; ++i) {
    const archives::SelStepResult r = archives::StepSelRead(sel, done, 4);
    EXPECT_EQ(r.gaugeMax, 2) << "the gauge keeps the daily total";
    EXPECT_EQ(r.gaugeProgress, i);
    EXPECT_EQ(r.runFinished, i == 2);
    if (r.again) days << sel.SelCurDay;
  }
  EXPECT_EQ(days, QList<int>({223, 192}));

  // Kind 5 is not part of this plan, so the step neither counts it nor asks for a repeat.
  const archives::SelStepResult other = archives::StepSelRead(sel, done, 5);
  EXPECT_FALSE(other.counted);
  EXPECT_FALSE(other.again);
}

// Part hours are rounded up before one is added: 10:01 from 09:00 is 2 steps plus 1, so 3. An end
// before the start still gives 1.
TEST(SelectiveRead, CountSelHoursCountsBothEnds) {
  struct Case {
    const char *endDate, *endTime, *startDate, *hour;
    int hours;
  } cases[] = {
      {"21.12.2026", "10:30", "20.12.2026", "09:00", 27},  // one day, 26 steps plus one
      {"21.12.2026", "09:00", "21.12.2026", "09:00", 1},
      {"21.12.2026", "10:00", "21.12.2026", "09:00", 2},
      {"21.12.2026", "10:01", "21.12.2026", "09:00", 3},
      {"21.12.2026", "08:00", "21.12.2026", "09:00", 1},
      {"01.03.2024", "00:30", "29.02.2024", "23:00", 3},
      {"21.12.2026", "10:30", "20.12.2026", "  :  ", 36},  // unreadable hour counts from 00:00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.endDate) + " " + c.endTime + " from " + c.startDate + " " + c.hour);
    EXPECT_EQ(archives::CountSelHours(shell::State{}, c.endDate, c.endTime, c.startDate, c.hour), c.hours);
  }
}

TEST(SelectiveRead, PointersComeFromParameterWordsLowByteFirst) {
  // Each slot holds two words, low byte first, so "01020304" gives 0x0201 and 0x0403. The ffff and
  // aaaa words belong to no pointer and must be skipped.
  QMap<int, QByteArray> params;
  params[16] = QByteArray::fromHex("01020304");
  params[17] = QByteArray::fromHex("0506ffff");
  params[18] = QByteArray::fromHex("aaaa0708");
  params[19] = QByteArray::fromHex("090a0b0c");
  params[20] = QByteArray::fromHex("0d");  // a short slot reads 0 for its missing byte
  ArcPointerTable ptr{};
  ptr[0] = 77;
  archives::SetArcPointersFromPar(ptr, [&](int entry) { return params.value(entry); });
  EXPECT_EQ(ptr[0], 77) << "entry 0 is not set here";
  EXPECT_EQ(ptr[1], 0x0201);
  EXPECT_EQ(ptr[2], 0x0403);
  EXPECT_EQ(ptr[3], 0x0605);
  EXPECT_EQ(ptr[4], 0x0807);
  EXPECT_EQ(ptr[5], 0x0a09);
  EXPECT_EQ(ptr[6], 0x0c0b);
  EXPECT_EQ(ptr[7], 0x000d);
  EXPECT_EQ(ptr[8], 0);
}

}  // namespace
