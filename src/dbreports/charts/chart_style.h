#pragma once
#include <array>

#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace dbreports {

// How chart lines are drawn, five bytes in the order of Current\GrStyle.000's lines.
struct ChartStyle {
  enum Byte { Solid, VerticalGrid, HorizontalGrid, BlackWhite, Width };
  std::array<quint8, 5> bytes{1, 1, 1, 0, 1};
  bool solid() const { return bytes[Solid] != 0; }
  bool verticalGrid() const { return bytes[VerticalGrid] == 1; }
  bool horizontalGrid() const { return bytes[HorizontalGrid] == 1; }
  bool blackWhite() const { return bytes[BlackWhite] == 1; }
  int width() const { return bytes[Width]; }
};

// The style the line style window's controls say; dash patterns keep the width 1, whatever
// the spin showed.
ChartStyle StyleFromControls(bool solid, bool vertical, bool horizontal, bool black, int spinWidth);

// LoadChartStyle: the defaults 1, 1, 1, 0, 1, then the file's first five lines (blanks removed,
// no whole number reads 0, the low byte kept); further lines are ignored.
void LoadChartStyle(shell::AppContext& ctx);
// SaveChartStyle: the style becomes the current one and the whole file; a file that cannot be
// written is reported with its path, and false.
bool SaveChartStyle(shell::AppContext& ctx, const ChartStyle& style);

}  // namespace dbreports
