#include "chart_items.h"

#include "chart_settings.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using Row = std::array<int, kChartItems>;

constexpr const char16_t* kSeriesNames[kChartItems] = {
    u"Vраб", u"Vстанд", u"Vавр",  u"Vст.авр",  u"P",        u"T(град.С)", u"Ксжим",
    u"Ккорр", u"Vобщ",  u"Q раб.", u"Vсум.раб", u"Vсум.ст.", u"Q стд.",    u"Батарея"};

// One row per kind 1..6.
constexpr Row kFieldPos[kChartKinds] = {
    {9, 10, 11, 12, 13, 14, 15, 16, 19, 20},
    {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22},
    {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22},
    {9, 10, 11, 12, 13},
    {6, 7, 8, 9, 10, 11, 12},
    {},
};
constexpr Row kNameTab[kChartKinds] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
    {5, 6, 8, 10, 9},
    {5, 6, 8, 7, 10, 13, 14},
    {},
};
// As the name entries, but for the instantaneous values: "Ккорр" in colour 7, "Ксжим" in 8.
constexpr Row kColorTab[kChartKinds] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
    {5, 6, 8, 10, 9},
    {5, 6, 7, 8, 10, 13, 14},
    {},
};
constexpr Row kDecimalsTab[kChartKinds] = {
    {1, 1, 1, 1, 4, 2, 5, 5, 1, 1},
    {1, 1, 1, 1, 4, 2, 5, 5, 1, 1, 1},
    {1, 1, 1, 1, 4, 2, 5, 5, 1, 1, 1},
    {4, 2, 4, 3, 1},
    {4, 2, 4, 4, 3, 3, 1},
    {},
};
constexpr int kMaxDrawnItems = 11;
constexpr ChartColor kBlack = 0x000000;

int Cell(const Row (&table)[kChartKinds], int kind, int k) {
  if (kind < 1 || kind > kChartKinds || k < 1 || k > kChartItems) return 0;
  return table[kind - 1][k - 1];
}

bool Drawn(int kind, int k, const std::vector<bool>& ticked) {
  return ItemFieldPos(kind, k) != 0 && k <= qsizetype(ticked.size()) && ticked[k - 1];
}

bool BlackWhite(shell::AppContext& ctx) { return ctx.Part<ChartSettings>().style.blackWhite(); }

}  // namespace

QString SeriesNames(int entry) {
  return entry >= 1 && entry <= kChartItems ? QString::fromUtf16(kSeriesNames[entry - 1]) : QString();
}

int ItemFieldPos(int kind, int k) { return Cell(kFieldPos, kind, k); }
int ItemNameTab(int kind, int k) { return Cell(kNameTab, kind, k); }
int ItemColorTab(int kind, int k) { return Cell(kColorTab, kind, k); }
int ItemDecimalsTab(int kind, int k) { return Cell(kDecimalsTab, kind, k); }

int ItemCount(int kind) {
  int n = 0;
  while (n < kChartItems && ItemFieldPos(kind, n + 1) != 0) ++n;
  return n;
}

QString ItemCaption(int kind, int k) { return SeriesNames(ItemNameTab(kind, k)); }

int ItemFieldNo(int kind, int k, const std::vector<bool>& ticked) {
  return Drawn(kind, k, ticked) ? ItemFieldPos(kind, k) : 0;
}

int ItemDecimals(int kind, int k, const std::vector<bool>& ticked) {
  return Drawn(kind, k, ticked) ? ItemDecimalsTab(kind, k) : 0;
}

std::array<int, kChartItems> ItemSeries(int kind, const std::vector<bool>& ticked) {
  std::array<int, kChartItems> series{};
  int n = 0;
  for (int k = 1; k <= kChartItems && n < kMaxDrawnItems; ++k)
    if (Drawn(kind, k, ticked)) series[k - 1] = ++n;
  return series;
}

ChartColor ChartSeriesColor(shell::AppContext& ctx, int entry) {
  if (BlackWhite(ctx) || entry < 1 || entry > kColorEntries) return kBlack;
  return ctx.Part<ChartSettings>().colors.SeriesColors[entry - 1];
}

ChartColor GroupSeriesColor(shell::AppContext& ctx, int j) {
  if (BlackWhite(ctx) || j < 1 || j > kGroupColors) return kBlack;
  return ctx.Part<ChartSettings>().colors.GrColors[j - 1];
}

}  // namespace dbreports
