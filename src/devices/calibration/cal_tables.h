#pragma once
#include <QString>

namespace devices {

// Where an exchange item of the coefficient tables lives: its corrector parameter, the
// grid (1..3: StringGrid1..StringGrid3) and the cell (column, row).
struct CalCell {
  int param = 0;
  int grid = 0;
  int col = 0;
  int row = 0;
  bool Known() const { return grid != 0; }
};

inline constexpr int kJlrFirstItem = 157, kJlrLastItem = 184;  // CoefTabJLR entry = item - 156
inline constexpr int kK300FirstItem = 145, kK300LastItem = 184;  // CoefTabK300 entry = item - 144
inline constexpr int kJlrFirstId = 83, kJlrLastId = 110;        // newer line: entry = id - 82
inline constexpr int kJlrEntries = 28, kK300Entries = 40;
inline constexpr int kK300ConstCount = 8;

// JLR item 157..184: parameters 208..235; odd items Qw (column 1), even items Kq (column 2);
// points 1..7 in StringGrid1, 8..14 in StringGrid2. Unknown outside.
CalCell JlrItemCell(int item);
// Newer-line id 83..110: the same cells as items 157..184.
CalCell JlrIdCell(int id);
// Z-300 item 145..184: items 145..152 the constants (parameters 193..200, StringGrid1 column
// 1, rows 0..7); 153..156 parameters 202, 203, 205, 206 without a cell; 157..170 StringGrid2
// and 171..184 StringGrid3 (parameters 208..235; odd items Ref, even items Kq; rows 1..7).
CalCell K300ItemCell(int item);
// The item after `item` in a Z-300 exchange: 152 goes on to 157.
int NextK300Item(int item);

// The eight Z-300 constants, padded with blanks to 58 characters: language 1 Ukrainian,
// any other Russian (the window always shows the Russian ones). Row 0..7; empty outside.
QString K300ConstName(int row, int lang);

}  // namespace devices
