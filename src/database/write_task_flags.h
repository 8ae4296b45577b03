#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace database {

// Every first and last record of the write and its ParFileTime to none (01.01.2000 00:00,
// number -1).
void ResetWriteRecords(shell::AppContext& ctx);
// ArcFlagsRd by DataSrcKind: the poll's task flags (1, 2), every kind (3), what the
// corrector has (4, 5, 7), else none.
void SetWrTaskFlags(shell::AppContext& ctx);

// The record number of grid row index + 1 of a bookkeeping kind's grid (2..8; the special
// kind 9 and others give 0): its integer value, 0 when the cell holds none.
qint32 GridRecNo(shell::AppContext& ctx, int kind, int index);
// The first and the last of the rows chosen for writing, for a bookkeeping kind 2..9.
void FillFirstLastRec(shell::AppContext& ctx, int kind);

}  // namespace database
