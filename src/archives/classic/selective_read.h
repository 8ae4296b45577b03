#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "archives/common/last_poll_state.h"

namespace shell {
struct State;
}

namespace archives {

// Block arguments of the two rings that selective reading walks: hourly blocks 52..255 of
// command 0x20 and daily blocks 192..223 of command 0x21 (ends are one past the last block).
inline constexpr int kHourRingFirst = 52;
inline constexpr int kHourRingEnd = 256;
inline constexpr int kHourRecsPerBlock = 8;
inline constexpr int kDayRingFirst = 192;
inline constexpr int kDayRingEnd = 224;
inline constexpr int kDayRecsPerBlock = 4;

// The archive write pointers (LastPollState::ArcPointers), indexed as the device numbers its
// archives; on the flat-memory line entry 0 is not set from the parameters.
using ArcPointerTable = std::array<quint16, kArcPointerCount>;

// Selection state of selective reading. The cursors are the block arguments of the next
// one-block request of each archive; the polling console sets the other cursors itself.
// The blocks read so far (SelBlocksDone) belong to the reading run's state.
struct SelReadState {
  quint16 SelDays = 0;
  quint16 SelCurHour = 0;
  quint16 SelHourBlocks = 0;
  quint16 SelCurDay = 0;
  quint16 SelDayBlocks = 0;
  quint16 SelCurAlarm = 0;
  quint16 SelCurInterv = 0;
  quint16 SelCurMonth = 0;
  quint16 SelCurOper = 0;
  quint16 SelCurServ = 0;
};

// Entries [1..7] from the parameter table: each is two bytes of a parameter slot read as a
// little-endian word (slot(n) gives the raw bytes of parameter entry n; missing bytes read 0).
void SetArcPointersFromPar(ArcPointerTable& pointers, const std::function<QByteArray(int)>& slot);

// Where one ring's share of the plan starts and how many blocks it takes.
struct SelRingPlan {
  int first = 0;
  int count = 0;
};

// The blocks holding the last `items` records before the write pointer `pointer` of a ring,
// ending with the block being written. A pointer beyond the ring is taken modulo its size,
// so a cursor never leaves the ring.
SelRingPlan PlanSelRing(int items, int pointer, int perBlock, int ringFirst, int ringEnd);

// The block after `block` in the ring [ringFirst, ringEnd).
int NextRingBlock(int block, int ringFirst, int ringEnd);

// The block arguments of a plan in reading order.
QList<int> RingBlocks(const SelRingPlan& plan, int ringFirst, int ringEnd);

// Hours from `start` (first day at the contract hour) up to `end`, counting both ends:
// 1 plus the number of one-hour steps until `end` is reached.
int CountSelHours(const QDateTime& end, const QDateTime& start);

// The same from the window's texts: last day 'dd.MM.yyyy', its time 'HH:mm', first day
// 'dd.MM.yyyy' and the corrector's contract hour 'HH:00' (an unreadable hour counts as 00:00).
int CountSelHours(const shell::State& s, const QString& endDate, const QString& endTime,
                  const QString& startDate, const QString& contractHour);

// Makes the plan: hourly cursor and block count from `hours`, daily from SelDays.
void PlanSelRead(SelReadState& sel, int hours, const ArcPointerTable& pointers);

// What one accepted selective block changes outside the selection state.
struct SelStepResult {
  bool counted = false;      // the block belonged to selective reading (kind 3 or 4)
  bool again = false;        // the same kind is pending again for its next block
  bool kindFinished = false;  // the last block of the kind was read: ArcRecNo := 0
  bool runFinished = false;   // the daily blocks are done: selective reading ends
  int gaugeMax = -1;          // new gauge maximum, -1 to keep it
  int gaugeProgress = 0;      // gauge progress after the block
};

// Counts the selective block of `reqKind` just read in `blocksDone` and moves its cursor.
SelStepResult StepSelRead(SelReadState& sel, quint16& blocksDone, int reqKind);

}  // namespace archives
