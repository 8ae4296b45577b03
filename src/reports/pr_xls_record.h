#pragma once
#include "shell/control_record.h"

namespace reports {

#define TAVO_PR_XLS_CONTROLS(X)                                                                     \
  X(TPrXls) X(Gauge1) X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) \
  X(BitBtn2) X(BitBtn1) X(BitBtn3) X(chQlist)

// The record of the Excel export window TPrXls: the archive boxes, the buttons, the gauge
// (value and maximum in Value and the caption) and the hidden parameters grid StringGrid1.
class PrXlsRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_PR_XLS_ID(name) name,
  enum Id : int { TAVO_PR_XLS_CONTROLS(TAVO_PR_XLS_ID) ControlCount };
#undef TAVO_PR_XLS_ID

  PrXlsRecord();
  // The window as it opens: captions, every box ticked, idle buttons, an empty gauge.
  void Reset();
  int GaugeMax = 100;
  shell::GridModel& ParamGrid() { return Grid(QStringLiteral("StringGrid1")); }
};

}  // namespace reports
