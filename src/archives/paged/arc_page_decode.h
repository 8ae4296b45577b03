#pragma once
#include <QByteArray>
#include <QString>
#include <array>

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace archives {

// Decoding state of the archive record in hand, shared by the page decoders and the row
// routines. Arrays count from 1 as the row routines number them; entry 0 is unused.
struct ArcRecState {
  quint16 recNo = 0;
  quint32 recTime = 0;
  std::array<quint8, 5> intervByte{};
  quint16 regAddr = 0;
  std::array<QByteArray, 3> intervValue;
  std::array<quint16, 3> servWord{};
  std::array<quint16, 3> endWord{};
  std::array<quint16, 5> alarmWord{};
  std::array<quint32, 3> alarmCount{};
  float alarmMin = 0;
  float alarmPeak = 0;
};

// The grid of TCorrect that shows archive kind 0..7.
QString ArcGridName(int kind);
shell::GridModel& ArcGrid(shell::AppContext& ctx, int kind);
// On the kind's grid (ArcGrid): a cell of the current row; one more row; the next row current,
// then one more row.
void ArcGridSetCell(shell::GridModel& grid, int col, const QString& text);
void ArcGridAddRow(shell::GridModel& grid);
void ArcGridNextRow(shell::GridModel& grid);

// The page decoders: every record of the page (at least 526 bytes) into rows of the
// kind's grid. ArcPageToGrid is the general one; ArcPageToGridW serves edition 5,
// DecodeArchiveRecords editions 4 and 6 (kinds 0..2), ArcPageToGridTM edition 8 (0..3).
void ArcPageToGrid(shell::AppContext& ctx, int kind, const QByteArray& page);
void ArcPageToGridW(shell::AppContext& ctx, int kind, const QByteArray& page);
void DecodeArchiveRecords(shell::AppContext& ctx, int kind, const QByteArray& page);
void ArcPageToGridTM(shell::AppContext& ctx, int kind, const QByteArray& page);
// The decoder the edition uses for a data-set index 0..7.
void DecodeArcPageByEdition(shell::AppContext& ctx, int kind, const QByteArray& page);

void ShowIntervRow(shell::AppContext& ctx);
void ShowServWords(shell::AppContext& ctx);
void AlarmBlockToGrid(shell::AppContext& ctx, int kind, const QByteArray& block);
void AddAlarmEntryRow(shell::AppContext& ctx, int kind, int entry);
// Lists the set bits of the selected row of StringGrid_Rez in the unpack grid.
void UnpackServRow(shell::AppContext& ctx, shell::GridModel& unpack);

}  // namespace archives
