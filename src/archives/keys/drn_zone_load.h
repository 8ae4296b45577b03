#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace shell {
class AppContext;
}

// One zone of the DRN-1-16 block files: its examination after a read, and its loading
// into the parameters window and the archive grids.
namespace archives {

struct KeyState;

// Byte offset of zone DrnZone in every block file.
qint64 DrnZoneBase(shell::AppContext& ctx);
// The zone's part of block file 3 (open), whole records only, read once for what follows:
// identification, parameters, trailer sums, number and description all lie in it, and
// so do the zone's blocks 384..511.
void ReadDrnZonePart3(shell::AppContext& ctx);
// From the part read: the zone's identification into TCorrect; state 7 when its version is
// not accepted.
void ReadDrnZoneIdent(shell::AppContext& ctx);
bool ReadDrnZonePars(shell::AppContext& ctx);
// Corrector number and description of the zone, from the part read.
void ReadDrnZoneTail(shell::AppContext& ctx);
// Examination after a full read (block file 3 open): identification, trailer sums,
// number and description; the zone state may become 6 or 7.
void ExamineDrnZone(shell::AppContext& ctx, int zone);
// The zone's part of each block file, whole records only, read once for the block loop.
using DrnZoneFiles = std::array<QByteArray, 4>;
// Block KeyBlockNo of the zone: four records of its file, those the file holds whole, seen
// in place in `zone`.
QByteArrayView ReadDrnArcBlock(KeyState& k, const DrnZoneFiles& zone);
// The block loop over the zone's parts: those of files 0..2 read here, that of file 3 as
// ReadDrnZonePart3 read it.
void ReadDrnZoneArchives(shell::AppContext& ctx);
// Loads zone 0..15; only zones the files hold by StatDrn.000 are loaded.
void LoadDrnZone(shell::AppContext& ctx, int zone);

}  // namespace archives
