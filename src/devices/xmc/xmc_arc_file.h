#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The archive file XMC\<serial6>.xmc: a slot of a 32-byte text header and the payload for
// every record of the four archives (operative, interventions, service, alarm pages), then a
// trailer of 64-byte text slots with the values of the work window. It is the program's one
// page file (PageFile) while it is open.
constexpr int kXmcArcKinds = 4;
constexpr int kXmcSlotHeader = 32;
constexpr int kXmcTrailerSlot = 64;
constexpr int kXmcTrailerSlotsMade = 301;
constexpr qint64 kXmcTrailerStart = 1775616;
constexpr qint64 kXmcArcFileSize = kXmcTrailerStart + qint64(kXmcTrailerSlot) * kXmcTrailerSlotsMade;

// Records and payload bytes of an archive kind 0..3; 0 outside.
int XmcArcSlots(int kind);
int XmcArcPayload(int kind);
// Byte position of slot n of the kind; -1 for a slot the area lacks.
qint64 ArcFilePos(int kind, int n);
qint64 XmcTrailerPos(int n);

// The file of the serial number in eSerNum: DirProg + "XMC\" + the number left-padded with "0"
// to six digits + ".xmc"; empty while no number is read or when eSerNum holds anything but
// digits (it names a file).
QString ArcFileNameXMC(shell::AppContext& ctx);
// Opens the file, or creates it when it is missing; true when it is open afterwards. When it
// cannot be made the person is told that records are shown but not stored.
bool OpenOrCreateArcFileXMC(shell::AppContext& ctx, const QString& path);
// Creates the file whole (every slot "nRd" with a zero payload, 301 empty trailer slots) through
// a temporary file and a rename, and leaves it open.
bool CreateArcFileXMC(shell::AppContext& ctx, const QString& path);
void CloseArcFileXMC(shell::AppContext& ctx);
// The 32-byte header of a slot: state ("nRd", "yeI"), kind tag, record number, serial number
// and today's date, blank-padded.
QByteArray XmcSlotHeader(shell::AppContext& ctx, const QString& state, int kind, int n);
// A record from the controller into its slot with the "yeI" header, written in place and
// flushed, while the file is open; a record outside its area is not stored.
void StoreArcSlot(shell::AppContext& ctx, int kind, int n, const QByteArray& payload);
// One phase of the file load (engine mode 5): the operative slots, then the interventions
// slots, then the alarm pages and the trailer; false after the last phase.
bool LoadArcFileStep(shell::AppContext& ctx);

}  // namespace devices
