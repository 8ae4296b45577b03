#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// One archive area of the classic corrector as the polling machine reads it: blocks
// first..last of 256 bytes, records per block, the column of the stored last record
// (database::LastRecords), the device's pointer word (ArcPointers) and the grid of TCorrect.
struct PollArcArea {
  int task;
  quint16 first, last, perBlock;
  int lastRecCol;
  int pointer;
  const char* grid;
};
// The area of an archive task (2..6, 9, 11); nullptr for any other index.
const PollArcArea* PollArcAreaOf(int task);

// The walk of one area's blocks after the stored end (NextArcBlock without the request).
// `request` is set when the block at first + BlockNo is to be asked for; the answer is true
// when the area is done.
struct ArcWalk {
  qint32 DbLastNo = 0, DevLastNo = 0, BlockNo = 0;
  qint32 FirstBlk = 0, LastBlk = 0, RecsPerBlk = 1;
  bool ReadAllFlag = false, RingWrapped = false, ArcEndFlag = false;
};
bool StepArcWalk(ArcWalk& w, bool& request);

// The archive-task routines of the machine on the context (PollFlags holds the walk).
bool StartArcTask(shell::AppContext& ctx);
bool FindDbLastRecInGrid(shell::AppContext& ctx, int task);
bool NextArcBlock(shell::AppContext& ctx);
void SendPollRequest(shell::AppContext& ctx);
void SetWholeReadStart(shell::AppContext& ctx);

}  // namespace polling
