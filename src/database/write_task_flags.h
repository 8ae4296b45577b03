#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace database {

// The codes of DataSrcKind, where the data being written came from; the read-book stores
// the DataSourceNames entry of the code.
namespace src {
inline constexpr quint8 Reference = 0, ModemPoll = 1, CablePoll = 2, Drn = 3, ReportFile = 4, CableRead = 5,
                        PackFile = 6, PageFile = 7, Unknown = 8;
}

// Every first and last record of the write and its ParFileTime to none (01.01.2000 00:00,
// number -1).
void ResetFirstLastRec(shell::AppContext& ctx);
// ArcFlagsRd by DataSrcKind: the poll's task flags (1, 2), every kind (3), what the
// corrector has (4, 5, 7), else none.
void SetWrTaskFlags(shell::AppContext& ctx);
// "1" for a non-zero byte, "0" for zero.
char BoolToCh01(quint8 b);
// ArcFlagsRd from the archive presence of the corrector in hand (ArcPresentCor): the hourly,
// daily, monthly, alarm, operative, changes and special positions; the others stay. A text
// shorter than eleven characters is filled with "0" first.
void SetArcFlagsFromCor(shell::AppContext& ctx);
// Every archive kind asked for; the other positions stay.
void SetArcFlagsAll(shell::AppContext& ctx);

// The record number of grid row index + 1 of a bookkeeping kind's grid (2..8; the special
// kind 9 and others give 0): its integer value, 0 when the cell holds none.
qint32 GridRecNo(shell::AppContext& ctx, int kind, int index);
// The first and the last of the rows chosen for writing, for a bookkeeping kind 2..9.
void FillFirstLastRec(shell::AppContext& ctx, int kind);

}  // namespace database
