#pragma once
#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QLineSeries;
class QMenuBar;
class QScrollBar;
class QTextEdit;
class QWidget;

namespace shell {
class AppContext;
}

namespace dbreports {

class GrafChartView;

// The chart window TfGraf "ГРАФИК": the legend panel with its view boxes over the chart of 13
// line series. Its start timer applies the line style and resets the statistics, then the
// first build runs in the wait window (operation 5) or, for a group chart, in its slot; the
// series take the points the build left, each at once. МАСШТАБ builds again scaled.
class TfGraf : public QDialog {
  Q_OBJECT
 public:
  explicit TfGraf(shell::AppContext& ctx, QWidget* parent = nullptr);

  GrafChartView* Chart_Graf;
  std::array<QLineSeries*, 13> Series{};  // Series1 .. Series13
  QFrame* Panel_Legend;
  QWidget* Panel_Marks;
  QCheckBox* CheckBox_Marks;
  QCheckBox* CheckBox_Flag3D;
  QCheckBox* CheckBox_Transp;
  QCheckBox* CheckBox_Turn;
  QScrollBar* ScrollBar_Rot;
  QScrollBar* ScrollBar_Event;
  QTextEdit* RichEdit_Legend;
  QAction* printGraph;
  QAction* FileGraf;
  QAction* CaliberGr;
  QAction* N1;

 private:
  void Timer_InstGrTimer();
  void Timer_WinGrTimer();
  void CaliberGrClick();
  void FeedSeries();
  void ShowLegend();
  void ApplyStyle();
  void CheckBox_MarksClick();
  void CheckBox_TranspClick();
  void CheckBox_Flag3DClick();
  void CheckBox_TurnClick();
  void ScrollBarChange();

  shell::AppContext& ctx_;
};

}  // namespace dbreports
