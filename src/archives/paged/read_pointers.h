#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace archives {

// Pointer arithmetic of the selective read on the rings of the archive areas; k is a
// data-set code 0..13, a data-set index 0..7 names an archive area.
void SplitArcPointers(shell::AppContext& ctx);
void PrepReadPointer(shell::AppContext& ctx, int k);
void BeginSetRead(shell::AppContext& ctx, int mode, int k);  // 0 whole ring, 1 resume
void NextReadPage(shell::AppContext& ctx, int k);
void FirstReadPage(shell::AppContext& ctx, int k);
// Scans the records of a page of area a into SlotValid, SlotTime and SlotAlarm.
void DecodeArcPage(shell::AppContext& ctx, int a, const QByteArray& page);
int LastValidSlot(shell::AppContext& ctx, int k);
void TakeLastRecord(shell::AppContext& ctx, int k);
bool StartTimeInPage(shell::AppContext& ctx, int k);
void TakeNewestRecord(shell::AppContext& ctx, int k);
bool ReadReachedDevice(shell::AppContext& ctx, int k);
void CarryDailyToAlarm(shell::AppContext& ctx);
void SetDayAlarmPage(shell::AppContext& ctx, int slot);
void SetStateStartHere(shell::AppContext& ctx, int k, quint8 state);
void CommitKindState(shell::AppContext& ctx, int k, quint8 state);
void StoreKindPage(shell::AppContext& ctx, int k, const QByteArray& page);
// Sets ArcGapFlag when the record number is not the last row of the grid of area a (0..2, 4).
void CheckArcRowGap(shell::AppContext& ctx, int a, int recordNo);
// The same on the area's grid at hand.
void CheckArcRowGap(shell::AppContext& ctx, const shell::GridModel& grid, int recordNo);
quint32 LastTimeOfSet(shell::AppContext& ctx, int k);
// The pointer's absolute page from its page index.
void RecomputePage(int k, quint16& numStrF, quint16 numStrZ);

}  // namespace archives
