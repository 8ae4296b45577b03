/*
 * Holds the page layout of the device memory as one constant table and answers look-ups in it by
 * cell, by data-set code or by archive number.
 */
#include "arc_area_tab.h"

namespace archives {
namespace {

constexpr std::array<ArcAreaRow, kArcAreaRows> kTab = {{
    // first page, L, records, pages, per page, last field, archive no., data set
    {0, 512, 1, 1, 1, 29, 12, 13},
    {8, 128, 1536, 384, 4, 29, 2, 2},
    {392, 128, 128, 32, 4, 29, 5, 3},
    {424, 128, 32, 8, 4, 29, 6, 4},
    {432, 64, 1024, 128, 8, 15, 3, 6},
    {560, 32, 1024, 64, 16, 9, 4, 9},
    {624, 16, 1024, 32, 32, 3, 7, 11},
    {656, 512, 1536, 1536, 1, 4, 1, 12},
    {2192, 512, 128, 128, 1, 4, 8, 5},
    {2320, 32, 128, 8, 16, 29, 9, 13},
    {2328, 16, 128, 4, 32, 29, 10, 13},
    {2332, 512, 1, 1, 1, 29, 11, 13},
    {2333, 512, 1, 1, 1, 29, 12, 13},
}};

int FindAreaBy(int col, int value) {
  // Starting at row 1 matters: archive number 12 stands in rows 0 and 12 and gives index 11. Data
  // set 13 also stands in rows 9 to 12 and gives the first of them, index 8.
  for (int row = 1; row < kArcAreaRows; ++row)
    if (kTab[static_cast<size_t>(row)][static_cast<size_t>(col)] == value) return row - 1;
  return -1;
}

}  // namespace

const std::array<ArcAreaRow, kArcAreaRows>& ArcAreaTab() { return kTab; }

quint16 ArcAreaCell(int row, int col) {
  if (row < 0 || row >= kArcAreaRows || col < 0 || col >= kArcAreaCols) return 0;
  return kTab[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

int FindArcRow(int dataSetCode) { return FindAreaBy(kAreaDataSet, dataSetCode); }

int FindMemMapKind(int archiveNo) { return FindAreaBy(kAreaArchiveNo, archiveNo); }

}  // namespace archives
