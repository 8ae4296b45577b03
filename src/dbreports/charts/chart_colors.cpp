/*
 * Translates between the list indexes stored for the 14 chart entries and the colours used for
 * drawing. LoadChartColors fills ColorIdx from the file or the defaults and derives SeriesColors
 * and GrColors from it through ColorList; SaveChartColors goes the other way, from chosen colours
 * to indexes and the file. System colours travel through these arrays as numbered values, and
 * ChartColorRgb turns them into something to paint with.
 */
#include "chart_colors.h"

#include "chart_file_errors.h"
#include "chart_settings.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kColorFile = "Graph\\ColorG.000";

// For the system colours rgb is only the value to paint with; their value in the list is made from
// the row's position by MakeList. The colour file stores row positions too, so moving or inserting
// a row changes what existing files mean.
struct ListEntry {
  const char* name;
  quint32 rgb;
};

// In list order; the first twenty are plain colours, the rest system colours with their
// classic values.
constexpr ListEntry kList[kColorListSize] = {
    {"Black", 0x000000},        {"Maroon", 0x800000},         {"Green", 0x008000},
    {"Olive", 0x808000},        {"Navy", 0x000080},           {"Purple", 0x800080},
    {"Teal", 0x008080},         {"Gray", 0x808080},           {"Silver", 0xC0C0C0},
    {"Red", 0xFF0000},          {"Lime", 0x00FF00},           {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},         {"Fuchsia", 0xFF00FF},        {"Aqua", 0x00FFFF},
    {"White", 0xFFFFFF},        {"Money Green", 0xC0DCC0},    {"Sky Blue", 0xA6CAF0},
    {"Cream", 0xFFFBF0},        {"Medium Gray", 0xA0A0A4},    {"Active Border", 0xD4D0C8},
    {"Active Caption", 0x0A246A}, {"Application Workspace", 0x808080}, {"Background", 0x3A6EA5},
    {"Button Face", 0xD4D0C8},  {"Button Highlight", 0xFFFFFF}, {"Button Shadow", 0x808080},
    {"Button Text", 0x000000},  {"Caption Text", 0xFFFFFF},   {"Gradient Active Caption", 0xA6CAF0},
    {"Gradient Inactive Caption", 0xC0C0C0}, {"Gray Text", 0x808080}, {"Highlight", 0x0A246A},
    {"Highlight Text", 0xFFFFFF}, {"Hot Light", 0x000080},    {"Inactive Border", 0xD4D0C8},
    {"Inactive Caption", 0x808080}, {"Inactive Caption Text", 0xD4D0C8}, {"Info Background", 0xFFFFE1},
    {"Info Text", 0x000000},    {"Menu", 0xD4D0C8},           {"Menu Bar", 0xD4D0C8},
    {"Menu Highlight", 0x0A246A}, {"Menu Text", 0x000000},    {"Scroll Bar", 0xD4D0C8},
    {"3D Dark Shadow", 0x404040}, {"3D Light", 0xD4D0C8},     {"Window", 0xFFFFFF},
    {"Window Frame", 0x000000}, {"Window Text", 0x000000},
};
// Row 20, "Active Border", is therefore system colour 0, and the last row is system colour 29.
constexpr int kPlainColors = 20;

// Fuchsia, aqua, navy, yellow, blue, red, purple, lime, green, teal, maroon, olive, maroon, olive.
constexpr int kDefaultIdx[kColorEntries] = {13, 14, 4, 11, 12, 9, 5, 10, 2, 6, 1, 3, 1, 3};
// Entries "Vраб", "Vстанд", "Vвнш", "Vст.внш", "Vсум.раб", "Vсум.ст." from 0.
constexpr int kGroupEntries[kGroupColors] = {0, 1, 2, 3, 10, 11};

std::array<ChartColor, kColorListSize> MakeList() {
  std::array<ChartColor, kColorListSize> list{};
  // Numbering keeps entries with equal RGB values apart: "Button Text" in row 27 becomes
  // 0xFF000007 and is not mistaken for "Black", although both are painted 0x000000.
  for (int i = 0; i < kColorListSize; ++i)
    list[i] = i < kPlainColors ? kList[i].rgb : kSystemColor | ChartColor(i - kPlainColors);
  return list;
}

}  // namespace

const std::array<ChartColor, kColorListSize>& ColorList() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::array<ChartColor, kColorListSize> list = MakeList();
  return list;
}

QString ColorListName(int index) {
  return index >= 0 && index < kColorListSize ? QString::fromLatin1(kList[index].name) : QString();
}

quint32 ChartColorRgb(ChartColor c) {
  // A colour counts as a system colour only when its whole top byte is FF; otherwise that byte is
  // dropped and the RGB part is returned.
  if ((c & kSystemColor) != kSystemColor) return c & 0xFFFFFF;
  const int sys = int(c & 0xFF);
  // 0xFF000007 leads to row 27. Numbers from 30 up have no row and give black.
  return sys < kColorListSize - kPlainColors ? kList[kPlainColors + sys].rgb : 0;
}

std::optional<int> ColorListIndex(ChartColor c) {
  // The list values are all distinct, so at most one row can match.
  for (int i = kColorListSize - 1; i >= 0; --i)
    if (ColorList()[i] == c) return i;
  return std::nullopt;
}

const std::array<ChartColor, kColorEntries>& DefSeriesColors() {
  static const std::array<ChartColor, kColorEntries> colors = [] {
    std::array<ChartColor, kColorEntries> c{};
    // The defaults are kept as list indexes: entry 0 has 13 and becomes fuchsia. The last four
    // entries use only two colours, maroon and olive, in turn.
    for (int e = 0; e < kColorEntries; ++e) c[e] = ColorList()[kDefaultIdx[e]];
    return c;
  }();
  return colors;
}

bool LoadChartColors(shell::AppContext& ctx) {
  ChartColors& colors = ctx.Part<ChartSettings>().colors;
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kColorFile)));
  if (!lines) {
    // Turns the default colours back into list indexes, so that the loop below treats defaults and
    // file contents alike.
    for (int e = 0; e < kColorEntries; ++e)
      if (const std::optional<int> idx = ColorListIndex(DefSeriesColors()[e])) colors.ColorIdx[e] = quint8(*idx);
  } else {
    for (qsizetype n = 0; n < lines->size() && n < kColorEntries; ++n)
      colors.ColorIdx[n] = quint8(shell::TextToInt64Safe(lines->at(n)));
  }
  for (int e = 0; e < kColorEntries; ++e) {
    const int idx = colors.ColorIdx[e];
    // ColorIdx already holds everything read by now and is not put back when the check fails. If
    // the third line says 50, entries 0 and 1 have their new colours and the third keeps its old
    // one.
    if (idx >= kColorListSize) {
      ReportListIndexError(ctx, idx);
      return false;
    }
    colors.SeriesColors[e] = ColorList()[idx];
  }
  // Copies from SeriesColors, so it must follow the loop above; group colour 4, for example, is
  // that of entry 10, "Vсум.раб".
  for (int g = 0; g < kGroupColors; ++g) colors.GrColors[g] = colors.SeriesColors[kGroupEntries[g]];
  return true;
}

std::array<int, kColorEntries> ShowColorChoices(shell::AppContext& ctx) {
  std::array<int, kColorEntries> idx{};
  const ChartColors& colors = ctx.Part<ChartSettings>().colors;
  // The selection comes from the stored indexes, not from SeriesColors, so it also shows choices
  // that were saved but not yet loaded again.
  for (int e = 0; e < kColorEntries; ++e) idx[e] = colors.ColorIdx[e];
  return idx;
}

bool SaveChartColors(shell::AppContext& ctx, const std::array<ChartColor, kColorEntries>& chosen) {
  ChartColors& colors = ctx.Part<ChartSettings>().colors;
  QStringList lines;
  for (int e = 0; e < kColorEntries; ++e) {
    // The index is at most 49 and fits the byte. A colour that is not in the list leaves the old
    // index, which is then written again, so the file still gets 14 lines.
    if (const std::optional<int> idx = ColorListIndex(chosen[e])) colors.ColorIdx[e] = quint8(*idx);
    lines << QString::number(colors.ColorIdx[e]);
  }
  const QString path = ctx.Path(QString::fromLatin1(kColorFile));
  // ColorIdx has changed by this point and keeps the new choice even when the file cannot be
  // written.
  if (shell::WriteTextLines(path, lines)) return true;
  ReportFileWriteError(ctx, path);
  return false;
}

}  // namespace dbreports
