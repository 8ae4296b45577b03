/*
 * Puts the data of ChartPlot on screen as a chart with a legend and lets the user change how it is
 * viewed. The constructor only lays out and connects widgets. Two timed steps follow: the first
 * applies the line style and resets the shared state, the second runs the build. ChartPlot's Fed
 * signal makes FeedSeries copy points, colours and visibility into the chart, and ShowLegend
 * copies the legend once the build call has returned. The view boxes act on the chart directly and
 * keep the mark settings in ChartState, so the reset has to come before the build.
 */
#include "graf_window.h"

#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>
#include <QValueAxis>
#include <QVBoxLayout>

#include "dbreports/charts/chart_items.h"
#include "dbreports/charts/chart_plot.h"
#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/charts/chart_state.h"
#include "dbreports/charts/line_patterns.h"
#include "database/bdmesk_openers.h"
#include "database/registry.h"
#include "graf_chart_view.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace dbreports {
namespace {

constexpr int kStartMs = 50;
constexpr int kExitMs = 250;
// Series past this number are touched neither by the tick count at the start nor by the marks box.
constexpr int kCorSeries = 11;
constexpr int kMarksWidth = 162;
// The chart kind for which МАСШТАБ is hidden, unless the chart is a group's (ChartSource 1).
constexpr int kFlowKind = 6;
constexpr quint8 kChartOperation = 5;

QCheckBox* Box(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  return b;
}

// The range is set before the value because a new scroll bar ends at 99 and would cut 345 down to
// that. 345 is also the angle GrafChartView starts with, so the bars and the view agree before the
// first move.
QScrollBar* Angle(const QString& name, const QString& caption, QWidget* parent) {
  auto* s = new QScrollBar(Qt::Horizontal, parent);
  s->setObjectName(name);
  s->setAccessibleName(caption);
  s->setRange(0, 360);
  s->setValue(345);
  s->hide();
  return s;
}

// Gives the colour as HTML wants it, "#rrggbb": 0xFF0000 becomes "#ff0000". The alpha byte is
// ignored.
QString Hex(quint32 rgb) { return QColor(QRgb(rgb)).name(); }

}  // namespace

// Widgets get their first values before the signals are connected, so no slot runs while the
// window is half built.
TfGraf::TfGraf(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfGraf"));
  setWindowTitle(QStringLiteral(u"ГРАФИК"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  auto* menu = new QMenuBar(this);
  printGraph = menu->addAction(QStringLiteral(u"ПЕЧАТЬ"));
  FileGraf = menu->addAction(QStringLiteral(u"ФАЙЛ"));
  CaliberGr = menu->addAction(QStringLiteral(u"МАСШТАБ"));
  N1 = menu->addAction(QStringLiteral(u"ВЫХОД"));
  printGraph->setObjectName(QStringLiteral("printGraph"));
  FileGraf->setObjectName(QStringLiteral("FileGraf"));
  CaliberGr->setObjectName(QStringLiteral("CaliberGr"));
  N1->setObjectName(QStringLiteral("N1"));
  root->setMenuBar(menu);

  auto* win = new QWidget(this);
  win->setObjectName(QStringLiteral("Panel_WinGraf"));
  auto* winLay = new QVBoxLayout(win);
  winLay->setContentsMargins(0, 0, 0, 0);
  winLay->setSpacing(0);
  Panel_Legend = new QFrame(win);
  Panel_Legend->setObjectName(QStringLiteral("Panel_Legend"));
  // Without the automatic fill the white of the palette set below would not be painted.
  Panel_Legend->setAutoFillBackground(true);
  QPalette white = Panel_Legend->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel_Legend->setPalette(white);
  Panel_Legend->setFixedHeight(63);
  auto* legendLay = new QHBoxLayout(Panel_Legend);
  legendLay->setContentsMargins(0, 0, 0, 0);
  Panel_Marks = new QWidget(Panel_Legend);
  Panel_Marks->setObjectName(QStringLiteral("Panel_Marks"));
  Panel_Marks->setFixedWidth(kMarksWidth);
  auto* marksLay = new QGridLayout(Panel_Marks);
  marksLay->setContentsMargins(2, 2, 2, 2);
  marksLay->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  CheckBox_Marks = Box(QStringLiteral("CheckBox_Marks"), QStringLiteral(u"Маркер"), Panel_Marks);
  CheckBox_Flag3D = Box(QStringLiteral("CheckBox_Flag3D"), QStringLiteral("3D"), Panel_Marks);
  CheckBox_Transp = Box(QStringLiteral("CheckBox_Transp"), QStringLiteral(u"Прозр."), Panel_Marks);
  CheckBox_Turn = Box(QStringLiteral("CheckBox_Turn"), QStringLiteral(u"Повор."), Panel_Marks);
  // Each of these boxes depends on another: Прозр. appears with Маркер, Повор. with 3D.
  CheckBox_Transp->hide();
  CheckBox_Turn->hide();
  ScrollBar_Rot = Angle(QStringLiteral("ScrollBar_Rot"), QStringLiteral(u"Поворот"), Panel_Marks);
  ScrollBar_Event = Angle(QStringLiteral("ScrollBar_Event"), QStringLiteral(u"Наклон"), Panel_Marks);
  marksLay->addWidget(CheckBox_Marks, 0, 0);
  marksLay->addWidget(CheckBox_Transp, 0, 1);
  marksLay->addWidget(CheckBox_Flag3D, 1, 0);
  marksLay->addWidget(CheckBox_Turn, 1, 1);
  marksLay->addWidget(ScrollBar_Rot, 2, 0);
  marksLay->addWidget(ScrollBar_Event, 2, 1);
  RichEdit_Legend = new QTextEdit(Panel_Legend);
  RichEdit_Legend->setObjectName(QStringLiteral("RichEdit_Legend"));
  RichEdit_Legend->setAccessibleName(QStringLiteral(u"Легенда"));
  RichEdit_Legend->setReadOnly(true);
  RichEdit_Legend->setFrameShape(QFrame::NoFrame);
  RichEdit_Legend->setLineWrapMode(QTextEdit::NoWrap);
  // Fixed-width letters, no wrapping and the preserved blanks of ShowLegend together keep the
  // legend's columns aligned.
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(11);
  RichEdit_Legend->setFont(mono);
  legendLay->addWidget(Panel_Marks);
  legendLay->addWidget(RichEdit_Legend, 1);

  Chart_Graf = new GrafChartView(win);
  Chart_Graf->setObjectName(QStringLiteral("Chart_Graf"));
  Chart_Graf->setAccessibleName(QStringLiteral(u"ГРАФИК"));
  QFont title;
  title.setFamilies({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  title.setPixelSize(17);
  title.setBold(true);
  Chart_Graf->chart()->setTitleFont(title);
  Chart_Graf->chart()->setTitleBrush(QColor(Qt::blue));
  // The array counts from 0 while names and the chart helpers count from 1: Series[0] is
  // "Series1". The chart is the parent and owns the series; the array only points to them.
  for (int n = 0; n < kChartSeries; ++n) {
    auto* s = new QLineSeries(Chart_Graf->chart());
    s->setObjectName(QStringLiteral("Series%1").arg(n + 1));
    s->setName(QString::number(n + 1));
    s->setPointLabelsFormat(QStringLiteral("@yPoint"));
    s->setPointLabelsClipping(true);
    Chart_Graf->AddSeries(s);
    Series[n] = s;
  }
  winLay->addWidget(Panel_Legend);
  winLay->addWidget(Chart_Graf, 1);
  root->addWidget(win);

  ChartPlot& plot = ctx.Part<ChartPlot>();
  plot.Legend.Clear();
  // Connected before the start steps are scheduled, so the first build already reaches FeedSeries.
  connect(&plot, &ChartPlot::Fed, this, &TfGraf::FeedSeries);
  connect(CheckBox_Marks, &QCheckBox::toggled, this, &TfGraf::CheckBox_MarksClick);
  connect(CheckBox_Transp, &QCheckBox::toggled, this, &TfGraf::CheckBox_TranspClick);
  connect(CheckBox_Flag3D, &QCheckBox::toggled, this, &TfGraf::CheckBox_Flag3DClick);
  connect(CheckBox_Turn, &QCheckBox::toggled, this, &TfGraf::CheckBox_TurnClick);
  connect(ScrollBar_Rot, &QScrollBar::valueChanged, this, &TfGraf::ScrollBarChange);
  connect(ScrollBar_Event, &QScrollBar::valueChanged, this, &TfGraf::ScrollBarChange);
  const ChartHooks& h = ctx.Part<ChartHooks>();
  // Whether the action is enabled is decided once, here, but the hook itself is looked up again at
  // each click.
  printGraph->setEnabled(bool(h.printGraph));
  FileGraf->setEnabled(bool(h.FileGraf));
  connect(printGraph, &QAction::triggered, this, [&ctx] { shell::Call(ctx.Part<ChartHooks>().printGraph); });
  connect(FileGraf, &QAction::triggered, this, [&ctx] { shell::Call(ctx.Part<ChartHooks>().FileGraf); });
  connect(CaliberGr, &QAction::triggered, this, &TfGraf::CaliberGrClick);
  connect(N1, &QAction::triggered, this, [this] { ctx_.clock().CallAfter(kExitMs, this, [this] { accept(); }); });
  setWindowState(Qt::WindowMaximized);
  ctx.clock().CallAfter(kStartMs, this, [this] { Timer_InstGrTimer(); });
}

// Takes a copy of each series' pen and changes only style and width, so the colour survives.
// FeedSeries does the reverse and changes only the colour; the two can run in either order.
void TfGraf::ApplyStyle() {
  LoadChartStyle(ctx_);
  const ChartStyle& style = ctx_.Part<ChartSettings>().style;
  QPen grid(Qt::gray, 1, Qt::DotLine);
  Chart_Graf->AxisTime()->setGridLinePen(grid);
  Chart_Graf->AxisValue()->setGridLinePen(grid);
  Chart_Graf->AxisTime()->setGridLineVisible(style.verticalGrid());
  Chart_Graf->AxisValue()->setGridLineVisible(style.horizontalGrid());
  for (int n = 0; n < kChartSeries; ++n) {
    const SeriesPen sp = SeriesPenOf(style, n + 1);
    QPen pen = Series[n]->pen();
    pen.setStyle(sp.style);
    pen.setWidth(sp.width);
    Series[n]->setPen(pen);
  }
}

// First start step: style, shared state and statistics are put in order, and only then is the
// build scheduled, because the build writes into the same ChartPlot.
void TfGraf::Timer_InstGrTimer() {
  ApplyStyle();
  ChartState& st = ctx_.Part<ChartState>();
  st.MarksOn = 0;
  st.TranspOn = 0;
  shell::Call(ctx_.Part<ChartHooks>().LoadJpegQuality);
  ResetMinMax(ctx_);
  ChartPlot& plot = ctx_.Part<ChartPlot>();
  plot.Reset();
  // Counts the ticked parameters and switches off the series left over. With 3 ticked, n runs from
  // 4 to 11 and Active[3] to Active[10] become false; with 11 or more the loop does nothing.
  int ticked = 0;
  for (bool t : ChartTicks(ctx_)) ticked += t ? 1 : 0;
  for (int n = ticked + 1; n <= kCorSeries; ++n) plot.Active[n - 1] = false;
  st.RealValues = 1;
  CaliberGr->setVisible(ChartSource(ctx_) == 1 || ChartKind(ctx_) != kFlowKind);
  ctx_.clock().CallAfter(kStartMs, this, [this] { Timer_WinGrTimer(); });
}

// Second start step. A group chart is built by its hook, after which the selection is closed;
// otherwise the wait window builds it for the current identifier. The legend is read last since
// the build fills it.
void TfGraf::Timer_WinGrTimer() {
  if (ChartSource(ctx_) == 1) {
    const ChartHooks& h = ctx_.Part<ChartHooks>();
    shell::Call(h.BuildGroupGraf);
    shell::Call(h.CloseSelectBD);
  } else {
    database::ShowWrBD(ctx_, database::DBText_kIdentif(ctx_), kChartOperation);
  }
  ShowLegend();
}

// Builds the chart again with the frame series on. The action hides itself first, so a second
// click cannot queue another build. 3D is switched off because the frame series are not shown in
// it, and the old points are dropped from both the plot and the chart.
void TfGraf::CaliberGrClick() {
  CaliberGr->setVisible(false);
  CheckBox_Flag3D->setChecked(false);
  ChartPlot& plot = ctx_.Part<ChartPlot>();
  plot.ClearPoints();
  for (QLineSeries* s : Series) s->clear();
  plot.Active[kFrameSeries1 - 1] = plot.Active[kFrameSeries2 - 1] = true;
  ctx_.clock().CallAfter(kStartMs, this, [this] {
    if (ChartSource(ctx_) == 1) shell::Call(ctx_.Part<ChartHooks>().CaliberGroupGraf);
    else database::ShowWrBD(ctx_, database::DBText_kIdentif(ctx_), kChartOperation);
    ShowLegend();
  });
}

// The axes span the shown series' points first, then each series takes its points at once:
// a series lays out its line again whenever its points or the axes' ranges change.
void TfGraf::FeedSeries() {
  const ChartPlot& plot = ctx_.Part<ChartPlot>();
  Chart_Graf->chart()->setTitle(plot.Title.join(QStringLiteral("<br>")));
  std::array<bool, kChartSeries> shown{};
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool any = false;
  for (int n = 0; n < kChartSeries; ++n) {
    // A frame series is left out in 3D, and its points then do not stretch the axes either.
    shown[n] = plot.Active[n] && !(CheckBox_Flag3D->isChecked() && n + 1 >= kFrameSeries1);
    if (!shown[n]) continue;
    for (const QPointF& p : plot.Points[n]) {
      // The first point seeds all four bounds. Starting from the zeros instead would pull the time
      // axis back to 1970.
      if (!any) {
        x0 = x1 = p.x();
        y0 = y1 = p.y();
        any = true;
      }
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
  }
  // With no point to show, the axes keep the range they had.
  if (any) {
    // A flat line still needs some height: values all equal to 5 give an axis from 5 to 6.
    if (y1 == y0) y1 = y0 + 1;
    Chart_Graf->AxisValue()->setRange(y0, y1);
    // x holds milliseconds since the epoch, read as UTC. If all points share one time, the range
    // ends 1 ms later so that it is not empty.
    Chart_Graf->AxisTime()->setRange(QDateTime::fromMSecsSinceEpoch(qint64(x0), Qt::UTC),
                                     QDateTime::fromMSecsSinceEpoch(qint64(x1 > x0 ? x1 : x0 + 1), Qt::UTC));
  }
  // Hidden series take their points too, so leaving 3D can show the frame series again without
  // another feed.
  for (int n = 0; n < kChartSeries; ++n) {
    QLineSeries* s = Series[n];
    QPen pen = s->pen();
    pen.setColor(QColor(QRgb(plot.Rgb[n])));
    // An unchanged pen is not set again, which spares the chart needless work on each feed.
    if (pen != s->pen()) s->setPen(pen);
    s->setPointLabelsColor(pen.color());
    s->setVisible(shown[n]);
    s->replace(plot.Points[n]);
  }
}

void TfGraf::ShowLegend() {
  const ChartPlot& plot = ctx_.Part<ChartPlot>();
  QString html;
  // Both values go into one arg call, so a "%1" inside a legend text is not taken for a
  // placeholder. Escaping keeps characters such as "<" as text.
  for (const polling::ColouredLine& line : plot.Legend.Lines())
    html += QStringLiteral("<div style=\"color:%1; white-space:pre\">%2</div>")
                .arg(Hex(quint32(line.colour)), line.text.toHtmlEscaped());
  RichEdit_Legend->setHtml(html);
  RichEdit_Legend->setAccessibleDescription(RichEdit_Legend->toPlainText());
  Panel_Legend->setFixedHeight(plot.LegendHeight);
  Panel_Marks->setVisible(plot.MarksPanelShown);
  QLegend* legend = Chart_Graf->chart()->legend();
  legend->setVisible(plot.ChartLegendShown);
  // Within a visible legend only series 1 to 4, 6 and 7 keep their markers: n counts from 0, so n
  // != 4 drops Series5.
  for (int n = 0; n < kChartSeries; ++n)
    for (QLegendMarker* m : legend->markers(Series[n])) m->setVisible(plot.ChartLegendShown && n < 7 && n != 4);
}

// Прозр. is offered only while marks are on, but its state is kept when it is hidden, so the boxes
// come back as they were.
void TfGraf::CheckBox_MarksClick() {
  ChartState& st = ctx_.Part<ChartState>();
  st.MarksOn = CheckBox_Marks->isChecked() ? 1 : 0;
  CheckBox_Transp->setVisible(CheckBox_Marks->isChecked());
  for (int n = 0; n < kCorSeries; ++n) Series[n]->setPointLabelsVisible(st.MarksOn == 1);
  Chart_Graf->SetBoxedMarks(st.TranspOn == 0);
}

void TfGraf::CheckBox_TranspClick() {
  ChartState& st = ctx_.Part<ChartState>();
  st.TranspOn = CheckBox_Transp->isChecked() ? 1 : 0;
  Chart_Graf->SetBoxedMarks(st.TranspOn == 0);
}

// The frame series are flat helpers and disappear in 3D. On return they show only if the plot has
// them active, so unticking 3D does not reveal frames that no scaled build asked for.
void TfGraf::CheckBox_Flag3DClick() {
  const bool on = CheckBox_Flag3D->isChecked();
  Chart_Graf->Set3D(on);
  const ChartPlot& plot = ctx_.Part<ChartPlot>();
  for (int n : {kFrameSeries1, kFrameSeries2}) Series[n - 1]->setVisible(!on && plot.Active[n - 1]);
  CheckBox_Turn->setVisible(on);
}

// Turning replaces the fixed depth offset by the two angles, so the scroll bars are shown only
// while it is on.
void TfGraf::CheckBox_TurnClick() {
  const bool turn = CheckBox_Turn->isChecked();
  Chart_Graf->SetOrthogonal(!turn);
  ScrollBar_Rot->setVisible(turn);
  ScrollBar_Event->setVisible(turn);
}

// Both bars share this slot and the view takes the two angles together, whichever bar moved.
void TfGraf::ScrollBarChange() { Chart_Graf->SetRotation(ScrollBar_Rot->value(), ScrollBar_Event->value()); }

}  // namespace dbreports
