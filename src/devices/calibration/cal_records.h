#pragma once
#include <QList>
#include <QPointF>

#include "shell/control_record.h"

namespace devices {

// One curve of the JLR chart: its colour (0xRRGGBB) and points in order.
struct ChartCurve {
  quint32 colour = 0;
  QList<QPointF> points;
};

// What GraphPluk_JLR shows: the four range properties and the curves.
struct ChartModel {
  double MinXValue = 0, MaxXValue = 100, MinYValue = 0, MaxYValue = 100;
  QList<ChartCurve> curves;
};

// The controls of the JLR calibration window TfJLR and its chart.
class JlrRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    TfJLR, lWaitC, pBaza, Label_Inf1, Label_Inf2, Panel_Wait, N2, N1, rdSP_JLR, N3, N4, rd_file, wr_file, N5,
    ControlCount
  };
  explicit JlrRecord(QObject* parent = nullptr);
  // Back to the state of a window that has just been created.
  void Reset();

  ChartModel chart;
  void ChartUpdated() { emit ChartChanged(); }

 signals:
  void ChartChanged();
  void CloseRequested();
};

// The controls of the Z-300 window TMet_K300.
class K300Record : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TMet_K300, Label2, Label3, Panel4, N2, N3, N4, N8, N10, N9, N1, ControlCount };
  explicit K300Record(QObject* parent = nullptr);
  void Reset();
};

}  // namespace devices
