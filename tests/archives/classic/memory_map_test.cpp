/*
 * Checks the map from archive kinds to block areas, and from block numbers to the command and
 * argument that request them. Command 0x20 covers blocks 0 to 255 and 0x21 goes on from 256, its
 * argument starting again at 0.
 */
#include <gtest/gtest.h>

#include "archives/classic/memory_map.h"

using namespace archives;

TEST(MemoryMap, AreasGiveTheStartersRequests) {
  struct Case {
    quint8 kind;
    quint8 command, firstArg;
    int further;  // service: with ServBlocks 23
    int recordsPerBlock;
  };
  // The further count leaves out the first block: the hourly area starts at 52 and 52 + 203 = 255,
  // the last argument.
  const Case cases[] = {
      {kKindAlarm, 0x20, 0, 51, 16},   {kKindHour, 0x20, 52, 203, 8},   {kKindOper, 0x21, 0, 127, 16},
      {kKindInterv, 0x21, 128, 63, 16}, {kKindDay, 0x21, 192, 31, 4},   {kKindMonth, 0x21, 224, 7, 4},
      {kKindServ, 0x21, 232, 23, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const auto area = ArcAreaOf(c.kind);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->command(), c.command);
    EXPECT_EQ(area->firstArg(), c.firstArg);
    EXPECT_EQ(FurtherBlocks(*area, 23), c.further);
    EXPECT_EQ(area->recordsPerBlock(), c.recordsPerBlock);
  }
  EXPECT_FALSE(ArcAreaOf(8));
  EXPECT_FALSE(ArcAreaOf(1));
}

TEST(MemoryMap, AreasTileTheImageAndBlocksMapToCommands) {
  int blocks = 0;
  for (quint8 k : {3, 4, 5, 6, 7, 9, 10}) blocks += ArcAreaOf(k)->blockCount;
  EXPECT_EQ(blocks, kArcBlockCount);
  // The service archive with 15 further blocks ends at 232 + 15 = 247.
  EXPECT_EQ(ArcAreaOf(kKindServ)->firstArg() + FurtherBlocks(*ArcAreaOf(kKindServ), 15), 247);
  // 383 - 256 = 127, the last operative block; 255 below is the last one under 0x20.
  EXPECT_EQ(BlockRequest(383).command, 0x21);
  EXPECT_EQ(BlockRequest(383).argument, 127);
  EXPECT_EQ(BlockRequest(255).command, 0x20);
  EXPECT_EQ(BlockRequest(255).argument, 255);
}
