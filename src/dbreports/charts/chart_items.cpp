/*
 * Tells for each kind of chart which field, caption, colour and number of decimals belong to its
 * item k. The tables share one row per kind and one column per item, so a column must mean the
 * same quantity in all of them. The functions that take the ticks give 0 for an item that is not
 * drawn, and ItemSeries numbers those that are. Kinds, items and entries count from 1, the arrays
 * behind them from 0.
 */
#include "chart_items.h"

#include "chart_settings.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using Row = std::array<int, kChartItems>;

constexpr const char16_t* kSeriesNames[kChartItems] = {
    u"Vраб", u"Vстанд", u"Vавр",  u"Vст.авр",  u"P",        u"T(град.С)", u"Ксжим",
    u"Ккорр", u"Vобщ",  u"Q раб.", u"Vсум.раб", u"Vсум.ст.", u"Q стд.",    u"Батарея"};

// One row per kind: hourly, daily (the monthly archive lists the same items), operative,
// instantaneous values; flow classes list none.
constexpr int kTableRows = 4;
// Places left out at the end of a row are 0, and ItemCount stops at the first of them: 10 hourly
// items, 11 daily, 5 operative and 7 instantaneous. A 0 inside a row would hide the items after
// it.
constexpr Row kFieldPos[kTableRows] = {
    {9, 10, 11, 12, 13, 14, 15, 16, 19, 20},
    {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22},
    {9, 10, 11, 12, 13},
    {6, 7, 8, 9, 10, 11, 12},
};
// The numbers are entries of kSeriesNames from 1: hourly item 9 has 11 and is captioned
// "Vсум.раб".
constexpr Row kNameTab[kTableRows] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
    {5, 6, 8, 10, 9},
    {5, 6, 8, 7, 10, 13, 14},
};
constexpr Row kDecimalsTab[kTableRows] = {
    {1, 1, 1, 1, 4, 2, 5, 5, 1, 1},
    {1, 1, 1, 1, 4, 2, 5, 5, 1, 1, 1},
    {4, 2, 4, 3, 1},
    {4, 2, 4, 4, 3, 3, 1},
};
constexpr int kInstantKind = 5;
constexpr int kMaxDrawnItems = 11;
constexpr ChartColor kBlack = 0x000000;

// The table row of a kind; -1 for a kind that lists no items.
int TableRow(int kind) {
  // Kinds 2 and 3 share row 1, and kind 6 has no row.
  constexpr int rows[kChartKinds] = {0, 1, 1, 2, 3, -1};
  return kind >= 1 && kind <= kChartKinds ? rows[kind - 1] : -1;
}

int Cell(const Row (&table)[kTableRows], int kind, int k) {
  const int row = TableRow(kind);
  // An unknown kind or item gives 0, so the callers can pass numbers without checking them first.
  if (row < 0 || k < 1 || k > kChartItems) return 0;
  return table[row][k - 1];
}

bool Drawn(int kind, int k, const std::vector<bool>& ticked) {
  // The order of the tests matters: a field position other than 0 proves that k is at least 1, and
  // the size test that ticked reaches it. Items beyond the end of ticked count as not ticked.
  return ItemFieldPos(kind, k) != 0 && k <= qsizetype(ticked.size()) && ticked[k - 1];
}

bool BlackWhite(shell::AppContext& ctx) { return ctx.Part<ChartSettings>().style.blackWhite(); }

}  // namespace

QString SeriesNames(int entry) {
  return entry >= 1 && entry <= kChartItems ? QString::fromUtf16(kSeriesNames[entry - 1]) : QString();
}

int ItemFieldPos(int kind, int k) { return Cell(kFieldPos, kind, k); }
int ItemNameTab(int kind, int k) { return Cell(kNameTab, kind, k); }
// The colour entries are the name entries, but the instantaneous "Ккорр" (item 3) is drawn in
// colour 7 and "Ксжим" (item 4) in colour 8.
int ItemColorTab(int kind, int k) {
  if (kind == kInstantKind && (k == 3 || k == 4)) return k + 4;
  return ItemNameTab(kind, k);
}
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
  // Series numbers run without gaps: ticks on items 1, 3 and 4 give 1, 0, 2, 3. Once eleven items
  // are numbered, the rest keep 0.
  for (int k = 1; k <= kChartItems && n < kMaxDrawnItems; ++k)
    if (Drawn(kind, k, ticked)) series[k - 1] = ++n;
  return series;
}

ChartColor ChartSeriesColor(shell::AppContext& ctx, int entry) {
  // The entry 0 that ItemColorTab gives for an absent item ends here as black instead of reaching
  // the array.
  if (BlackWhite(ctx) || entry < 1 || entry > kColorEntries) return kBlack;
  return ctx.Part<ChartSettings>().colors.SeriesColors[entry - 1];
}

ChartColor GroupSeriesColor(shell::AppContext& ctx, int j) {
  // Here j is the place in GrColors from 1 to 6, not a chart entry: 5 gives the colour of entry
  // 11.
  if (BlackWhite(ctx) || j < 1 || j > kGroupColors) return kBlack;
  return ctx.Part<ChartSettings>().colors.GrColors[j - 1];
}

}  // namespace dbreports
