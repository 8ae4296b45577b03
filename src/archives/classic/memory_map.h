#pragma once
#include <QtGlobal>
#include <optional>

namespace archives {

// The classic line's 128 KB archive image: 512 blocks of 256 bytes (memory-key numbering);
// over the link block b < 256 is command 0x20 argument b, else 0x21 argument b - 256.
inline constexpr int kArcBlockSize = 256;
inline constexpr int kArcBlockCount = 512;
inline constexpr int kArcImageSize = kArcBlockSize * kArcBlockCount;

// Read kinds of the archives.
enum ArcKind : quint8 {
  kKindHour = 3, kKindDay = 4, kKindMonth = 5, kKindAlarm = 6, kKindInterv = 7,
  kKindOper = 9, kKindServ = 10,
};

struct ArcArea {
  quint8 kind;
  int firstBlock;    // memory-key block number
  int blockCount;    // blocks of the whole area
  int recordSize;    // bytes
  const char* grid;  // grid of TCorrect
  quint8 firstArg() const { return quint8(firstBlock & 0xFF); }
  quint8 command() const { return firstBlock < 256 ? 0x20 : 0x21; }
  int recordsPerBlock() const { return kArcBlockSize / recordSize; }
};

// The area of a read kind, none for kinds without an archive.
std::optional<ArcArea> ArcAreaOf(quint8 kind);

// Command and argument that read a memory-key block over the link.
struct BlockReq {
  quint8 command;
  quint8 argument;
};
BlockReq BlockRequest(int block);

// Further blocks the starter asks for after the first: the whole area, the service archive
// only as far as the firmware allows (servBlocks).
int FurtherBlocks(const ArcArea& area, quint8 servBlocks);

// The operational archive's last block (383) holds 8 records: records 2032..2039.
inline constexpr int kOperLastBlockRec = 2032;

}  // namespace archives
