#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace dbreports {

// The 18 columns of the statistics tables: the archive column headers and "Справка", the
// width of a cell in characters, and whether a group report may print the column.
struct StatColumn {
  int width;
  bool group;
};
inline constexpr int kStatColCount = 18;
inline constexpr std::array<StatColumn, kStatColCount> kStatColumns = {{
    {5, false}, {10, true}, {5, true}, {12, true}, {12, true}, {12, true}, {12, true}, {8, false}, {8, false},
    {8, false}, {8, false}, {12, false}, {12, true}, {12, true}, {12, true}, {12, true}, {3, true}, {12, false},
}};
// The title of column k (0..17).
QString StatColTitle(int k);

// Column k is printed: character k + 1 of PutSetStr is "1" and, with the report window in
// group mode, the column is allowed in a group report.
bool IsStatColOn(shell::AppContext& ctx, int k);

}  // namespace dbreports
