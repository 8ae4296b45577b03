#pragma once
#include <QtGlobal>
#include <array>

namespace archives {

// Columns of a row of the archive descriptor table.
enum ArcAreaCol {
  kAreaFirstPage = 0,
  kAreaRecLen = 1,
  kAreaRecords = 2,
  kAreaPages = 3,
  kAreaPerPage = 4,
  kAreaLastField = 5,
  kAreaArchiveNo = 6,
  kAreaDataSet = 7,
};

constexpr int kArcAreaRows = 13;  // row 0 the identification page, rows 1..12 the areas
constexpr int kArcAreaCols = 8;
constexpr int kLastDevicePage = 2333;  // first page of row 12; a full read covers 0..2333

using ArcAreaRow = std::array<quint16, kArcAreaCols>;

// The archive descriptor table of the paged-memory line. Area index a is row a + 1.
const std::array<ArcAreaRow, kArcAreaRows>& ArcAreaTab();
// Cell of row 0..12, column 0..7; 0 outside.
quint16 ArcAreaCell(int row, int col);
// Area index 0..11 of the first of rows 1..12 whose data-set code is the given code, -1 none.
int FindArcRow(int dataSetCode);
// Area index 0..11 of the first of rows 1..12 whose archive number is the given one, -1 none.
int FindMemMapKind(int archiveNo);

}  // namespace archives
