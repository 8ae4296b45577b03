/*
 * Maps each archive kind to its blocks, record size and grid, and turns block numbers into link
 * requests.
 */
#include "memory_map.h"

namespace archives {

namespace {
// The areas must adjoin without overlap: together they fill blocks 0 to 511.
constexpr ArcArea kAreas[] = {
    {kKindAlarm, 0, 52, 16, "StringGrid4"},     {kKindHour, 52, 204, 32, "StringGrid6"},
    {kKindOper, 256, 128, 16, "StringGrid5"},   {kKindInterv, 384, 64, 16, "StringGrid2"},
    {kKindDay, 448, 32, 64, "StringGrid1"},     {kKindMonth, 480, 8, 64, "StringGrid3"},
    {kKindServ, 488, 24, 8, "StringGrid_Rez"},
};
}  // namespace

std::optional<ArcArea> ArcAreaOf(quint8 kind) {
  for (const ArcArea& a : kAreas)
    if (a.kind == kind) return a;
  return std::nullopt;
}

BlockReq BlockRequest(int block) {
  // Block 480 becomes command 0x21 with argument 224.
  return block < 256 ? BlockReq{0x20, quint8(block)} : BlockReq{0x21, quint8(block - 256)};
}

int FurtherBlocks(const ArcArea& area, quint8 servBlocks) {
  return area.kind == kKindServ ? servBlocks : area.blockCount - 1;
}

}  // namespace archives
