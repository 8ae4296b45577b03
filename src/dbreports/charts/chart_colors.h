#pragma once
#include <QString>
#include <array>
#include <optional>

namespace shell {
class AppContext;
}

namespace dbreports {

// A colour of the chart colour list: 0xRRGGBB for a plain colour, kSystemColor | n for the
// n-th system colour, so that every entry of the list stays distinct.
using ChartColor = quint32;
inline constexpr ChartColor kSystemColor = 0xFF000000u;

inline constexpr int kColorListSize = 50;
inline constexpr int kColorEntries = 14;
inline constexpr int kGroupColors = 6;

// The 50 colours of the colour picker: the sixteen standard colours, money green, sky blue,
// cream, medium gray, then the thirty system colours.
const std::array<ChartColor, kColorListSize>& ColorList();
// The name of a list colour, as the colour boxes show it.
QString ColorListName(int index);
// The colour to paint with: a plain colour as it is, a system colour as its classic value.
quint32 ChartColorRgb(ChartColor c);
// The last index of the list holding the colour; nullopt when it is none of them.
std::optional<int> ColorListIndex(ChartColor c);

// The colours of the 14 chart quantities; entries count from 1 in the program, from 0 here.
struct ChartColors {
  std::array<quint8, kColorEntries> ColorIdx{};  // list index per entry, the file's form
  std::array<ChartColor, kColorEntries> SeriesColors{};
  std::array<ChartColor, kGroupColors> GrColors{};  // entries 1, 2, 3, 4, 11, 12
};

// Default colours of entries 1..14.
const std::array<ChartColor, kColorEntries>& DefSeriesColors();

// Graph\ColorG.000: 14 lines, line e the list index of entry e.

// LoadChartColors: ColorIdx from the defaults without a file, else from the file's first 14
// lines (blanks removed, no whole number reads 0, the low byte kept; entries without a line
// keep their index); then SeriesColors and GrColors from the list. An index outside the list
// is reported as the list-index error and gives false: the colours of that entry and after
// it, and GrColors, stay as they were, and the caller stops.
bool LoadChartColors(shell::AppContext& ctx);
// ShowColorChoices: the list index each colour box of the colour window selects, per entry.
std::array<int, kColorEntries> ShowColorChoices(shell::AppContext& ctx);
// SaveChartColors: the chosen colour of each entry into ColorIdx (unchanged for a colour not
// in the list), then the whole file. SeriesColors and GrColors wait for the next load. A file
// that cannot be written is reported with its path, and false.
bool SaveChartColors(shell::AppContext& ctx, const std::array<ChartColor, kColorEntries>& chosen);

}  // namespace dbreports
