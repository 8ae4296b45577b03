/*
 * Moves coefficients from ParamState into the window grids and turns the JLR percent column into
 * chart curves. CalCell is the common address: an item number gives a grid, column and row, and
 * the fill loops write the table entry there. The chart reads the percent texts back from the
 * grids, not the table, so the grids must be filled before a curve is drawn. DrawChartJLR and
 * AddCurveJLR share CurveNoJLR in CalState, which picks the colour.
 */
#include "cal_grids.h"

#include <algorithm>
#include <array>

#include "cal_records.h"
#include "cal_state.h"
#include "cal_texts.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/settings_record.h"

namespace devices {
namespace {

constexpr quint32 kCurveColours[] = {0xFF0000, 0x000000, 0xFFFF00, 0x800080, 0x808080, 0xFF00FF, 0x808080,
                                     0x008000, 0x00FF00, 0xC0C0C0, 0x800000, 0xA0A0A4, 0xC0DCC0};
constexpr double kChartMargin = 0.5;

// "1".."14", made once: the grids number their points at every fill.
const QString& PointNumberText(int n) {
  static const std::array<QString, 15> kTexts = [] {
    std::array<QString, 15> texts;
    for (int i = 1; i < int(texts.size()); ++i) texts[size_t(i)] = QString::number(i);
    return texts;
  }();
  return kTexts[size_t(n)];
}

void Titles(shell::GridModel& g, const QStringList& titles, int firstPoint) {
  g.SetRowTexts(0, titles);
  for (int r = 1; r <= 7; ++r) g.SetCell(0, r, PointNumberText(firstPoint + r - 1));
}

// The percent of a Kq of "0" (every entry not read shows it): made once, the same at every fill.
const QString& ZeroKqPercentText(shell::AppContext& ctx) {
  static const QString kText = PercentText(ctx, QStringLiteral("0"));
  return kText;
}

constexpr int kChartPoints = 14;
using PercentValues = std::array<double, kChartPoints>;

// The 14 percent cells, point 1 first, taken whole before they are read as numbers.
PercentValues ReadPercentCells(shell::AppContext& ctx, const JlrRecord& rec) {
  // Texts are copied first because TextToReal may report a bad number, and a message can let the
  // cells change; this way all 14 texts belong to one moment.
  std::array<QString, kChartPoints> texts;
  size_t i = 0;
  for (const QString& name : {QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2")}) {
    const shell::GridModel& g = rec.Grid(name);
    for (int r = 1; r <= 7; ++r) texts[i++] = g.Cell(3, r);
  }
  PercentValues values;
  for (i = 0; i < texts.size(); ++i) values[i] = shell::TextToReal(ctx, texts[i]);
  return values;
}

void AddCurve(shell::AppContext& ctx, JlrRecord& rec, const PercentValues& values) {
  auto& st = ctx.Part<CalState>();
  // The colour is taken before CurveNoJLR moves on. Point i is plotted at x = i + 1, so the curve
  // spans 1 to 14, the X range DrawChartJLR sets.
  ChartCurve curve{CurveColourJLR(st.CurveNoJLR), {}};
  curve.points.reserve(kChartPoints);
  for (int i = 0; i < kChartPoints; ++i) curve.points << QPointF(i + 1, values[size_t(i)]);
  rec.chart.curves << curve;
  ++st.CurveNoJLR;
  rec.ChartUpdated();
}

}  // namespace

QString GridName(const CalCell& cell) {
  switch (cell.grid) {
    case 1: return QStringLiteral("StringGrid1");
    case 2: return QStringLiteral("StringGrid2");
    case 3: return QStringLiteral("StringGrid3");
    default: return QStringLiteral("StringGrid") + QString::number(cell.grid);
  }
}

QString CellText(const shell::ControlRecord& rec, const CalCell& cell) {
  return cell.Known() ? rec.Grid(GridName(cell)).Cell(cell.col, cell.row) : QString();
}

void SetCellText(shell::ControlRecord& rec, const CalCell& cell, const QString& text) {
  if (cell.Known()) rec.Grid(GridName(cell)).SetCell(cell.col, cell.row, text);
}

// Curve 13 gets index 0 again. The divisor must match the length of kCurveColours, and n must not
// be negative.
quint32 CurveColourJLR(int n) { return kCurveColours[n % 13]; }

void FillGridJLR(shell::AppContext& ctx) {
  auto& rec = ctx.Part<JlrRecord>();
  static const QStringList kTitles{QStringLiteral("№"), QStringLiteral("Qw"), QStringLiteral("Kq"), QStringLiteral("%")};
  // Slot 0 is a filler so that the 1-based cell.grid can index the array directly.
  shell::GridModel* grids[] = {nullptr, &rec.Grid(QStringLiteral("StringGrid1")), &rec.Grid(QStringLiteral("StringGrid2"))};
  Titles(*grids[1], kTitles, 1);
  Titles(*grids[2], kTitles, 8);
  const auto& table = ctx.Part<params::ParamState>().CoefTabJLR;
  for (int item = kJlrFirstItem; item <= kJlrLastItem; ++item) {
    const CalCell cell = JlrItemCell(item);
    const QString text = CoefText(table[size_t(item - kJlrFirstItem)]);
    shell::GridModel& g = *grids[cell.grid];
    g.SetCell(cell.col, cell.row, text);
    // Percent is no item of its own: it is derived whenever a Kq cell is written. Item 164, for
    // example, is table entry 7 and lands in StringGrid1, column 2, row 4, with its percent in
    // column 3 of that row.
    if (cell.col == 2) g.SetCell(3, cell.row, text == u"0" ? ZeroKqPercentText(ctx) : PercentText(ctx, text));
  }
}

void DrawChartJLR(shell::AppContext& ctx) {
  auto& rec = ctx.Part<JlrRecord>();
  const PercentValues values = ReadPercentCells(ctx, rec);
  // Starting both at 0 keeps the zero line in view: percents from 0.4 to 1.5 give a range of -0.5
  // to 2.0, and -3.2 to 1.5 gives -3.7 to 2.0.
  double hi = 0, lo = 0;
  for (const double v : values) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  rec.chart.MaxXValue = 14;
  rec.chart.MinXValue = 1;
  rec.chart.MaxYValue = hi + kChartMargin;
  rec.chart.MinYValue = lo - kChartMargin;
  // The curve is of the cells read again. A cell read as a number other than 0 reads the same
  // and reports nothing, so those values serve; a 0 may be a text that is no number, whose
  // report comes at each reading (and a message may let the cells change): all read again.
  const bool clean = std::none_of(values.begin(), values.end(), [](double v) { return v == 0; });
  AddCurve(ctx, rec, clean ? values : ReadPercentCells(ctx, rec));
}

void AddCurveJLR(shell::AppContext& ctx) {
  auto& rec = ctx.Part<JlrRecord>();
  // The ranges set by DrawChartJLR are left as they are; only the curve is added.
  AddCurve(ctx, rec, ReadPercentCells(ctx, rec));
}

void FillGridK300(shell::AppContext& ctx) {
  auto& rec = ctx.Part<K300Record>();
  shell::GridModel* grids[] = {nullptr, &rec.Grid(QStringLiteral("StringGrid1")), &rec.Grid(QStringLiteral("StringGrid2")),
                               &rec.Grid(QStringLiteral("StringGrid3"))};
  const auto& table = ctx.Part<params::ParamState>().CoefTabK300;
  for (int item = kK300FirstItem; item <= kK300LastItem; ++item) {
    const CalCell cell = K300ItemCell(item);
    if (cell.grid == 1) grids[1]->SetCell(0, cell.row, K300ConstName(cell.row, 2));
    // Items 153 to 156 have table entries but grid 0, whose slot is nullptr, so Known() has to be
    // asked before the array is used.
    if (cell.Known()) grids[cell.grid]->SetCell(cell.col, cell.row, CoefText(table[size_t(item - kK300FirstItem)]));
  }
  static const QStringList kTitles{QStringLiteral("№"), QStringLiteral("Ref"), QStringLiteral("Kq")};
  Titles(*grids[2], kTitles, 1);
  Titles(*grids[3], kTitles, 8);
}

void OpenK300Window(shell::AppContext& ctx) {
  auto& rec = ctx.Part<K300Record>();
  rec.SetVisible(K300Record::N8, ctx.shell.AccessLevel == 5);
  rec.SetVisible(K300Record::N4, !ctx.Part<shell::SettingsRecord>().Checked(QStringLiteral("CheckBox_EraseCOM")));
  FillGridK300(ctx);
}

}  // namespace devices
