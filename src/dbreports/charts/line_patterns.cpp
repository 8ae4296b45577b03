/*
 * Chooses pen, legend pattern and legend height from parallel tables in which entry i of the pens
 * matches entry i of the texts.
 */
#include "line_patterns.h"

namespace dbreports {
namespace {

constexpr int kPatterns = 5;
constexpr Qt::PenStyle kPens[kPatterns] = {Qt::SolidLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                           Qt::DashLine};
constexpr const char* kPatternTexts[kPatterns] = {" _______________", " _ _ _ _ _ _ _ _", " ___ _ ___ _ ___",
                                                  " ___ _ _ ___ _ _", " ___ ___ ___ ___"};

}  // namespace

SeriesPen SeriesPenOf(const ChartStyle& style, int series) {
  if (style.solid()) return {Qt::SolidLine, style.width()};
  return {series >= 1 && series <= kPatterns ? kPens[series - 1] : Qt::SolidLine, 1};
}

QString LegendPattern(const ChartStyle& style, int row) {
  if (style.solid()) return {};
  // Numbers outside 1..5 fall back to the first text, just as SeriesPenOf falls back to a solid
  // pen.
  return QString::fromLatin1(kPatternTexts[row >= 1 && row <= kPatterns ? row - 1 : 0]);
}

// Three rows give 63 + 14 * 3 = 105.
int LegendHeight(int rows) { return rows <= 2 ? 63 : 63 + 14 * rows; }

}  // namespace dbreports
