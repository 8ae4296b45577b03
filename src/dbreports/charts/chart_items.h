#pragma once
#include <QString>
#include <array>
#include <vector>

#include "chart_colors.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The archive kinds of a chart: 1 hourly, 2 daily, 3 monthly, 4 operative, 5 instantaneous
// values, 6 flow classes of the hourly archive.
inline constexpr int kChartKinds = 6;
// Items and entries count from 1 as the set-up window's list and the colour window do.
inline constexpr int kChartItems = 14;

// The name of quantity entry 1..14; empty for any other number.
QString SeriesNames(int entry);

// The fixed tables per kind and item k (1..14): 0 beyond the kind's items and for kinds
// outside 1..6.
int ItemFieldPos(int kind, int k);  // 1-based field position of the kind's structure file
int ItemNameTab(int kind, int k);
int ItemColorTab(int kind, int k);
int ItemDecimalsTab(int kind, int k);
// The number of items the kind lists.
int ItemCount(int kind);

// The caption of item k of the kind: its quantity name.
QString ItemCaption(int kind, int k);
// The field position of item k when it exists for the kind and is ticked (ticked[k - 1]),
// else 0; ItemDecimals likewise.
int ItemFieldNo(int kind, int k, const std::vector<bool>& ticked);
int ItemDecimals(int kind, int k, const std::vector<bool>& ticked);
// The series 1..11 that draws each item (index k - 1): the n-th ticked item that exists is
// drawn by series n; 0 for the items not drawn. Items after the eleventh drawn one get 0.
std::array<int, kChartItems> ItemSeries(int kind, const std::vector<bool>& ticked);

// The colour of entry 1..14 from the loaded colours; black in black-and-white style.
ChartColor ChartSeriesColor(shell::AppContext& ctx, int entry);
// The colour of group parameter 1..6; black in black-and-white style.
ChartColor GroupSeriesColor(shell::AppContext& ctx, int j);

}  // namespace dbreports
