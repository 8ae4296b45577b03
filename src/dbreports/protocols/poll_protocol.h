#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The poll protocol of the registry filters' correctors or of a group: per corrector with
// read-book rows its heading and its last poll ("Дата" off) or every poll of the period; a
// line of "*" after each corrector. True.
bool PrPollProtocol(shell::AppContext& ctx);
// Every corrector of the registry query.
void PollProtOfCorList(shell::AppContext& ctx);
// PollProtOfCorList for each corrector of the hidden group grid.
void PollProtOfGroup(shell::AppContext& ctx);

// The archive table header in the report language (empty for English); separators and the
// "*" lines are as long.
QString PollHeader(shell::AppContext& ctx);
// The write time and poll kind of the read-book's current row; the archive header when it
// requested an archive.
void PrPollRecHead(shell::AppContext& ctx);
// Per requested archive its record numbers and times (ditto cells when nothing was written),
// a separator, the gas-parameter write and clock correction, the connection error.
void PrPollRecRows(shell::AppContext& ctx);
// The first and last record number and time of the archive whose group starts at field n.
QString PollArcCells(shell::AppContext& ctx, int n);
// The row requested an archive: "1" at any of the places 2..6, 9..11 of its request flags.
bool AnyArcRequested(shell::AppContext& ctx);

}  // namespace dbreports
