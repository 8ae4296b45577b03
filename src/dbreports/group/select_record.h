#pragma once
#include <QList>
#include <QString>
#include <array>

#include "shell/control_record.h"

namespace dbreports {

#define TAVO_SELECT_BD_CONTROLS(X)                                                                                \
  X(TfSelectBD)                                                                                                   \
  X(pKlav) X(SpeedButton1) X(sbNext) X(pReport) X(rdAllTabl) X(rdCorr) X(chSumDay) X(leBeg) X(leEnd) X(stepGauge) \
      X(pSelGr) X(pSlimArc) X(pSelArc) X(TN_SpecTab) X(sp_Spec) X(tInit) X(tStepSelG)

// The six volume columns of the group grids (2..7 of sgSelArc, 4..9 of sgSlimArc): working,
// standard, alarm working, alarm standard, working + alarm, standard + alarm standard.
inline constexpr int kGrVolCount = 6;
using GrVolSums = std::array<double, kGrVolCount>;
// The per-corrector pages sgSelArc_1 .. sgSelArc_10.
inline constexpr int kSpecPages = 10;

// The record of the group selection window TfSelectBD: its buttons, options, period texts and
// gauge, and its grids (row 0 the titles). Beside the grids it keeps the exact sums their
// volume cells show with one decimal: per time slot of sgSelArc and per corrector of sgSlimArc.
class SelectBDRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_SELECT_BD_ID(name) name,
  enum Id : int { TAVO_SELECT_BD_CONTROLS(TAVO_SELECT_BD_ID) ControlCount };
#undef TAVO_SELECT_BD_ID

  SelectBDRecord();
  // Back to the state of the window as created.
  void Reset();

  shell::GridModel& sgSelCor() { return Grid(QStringLiteral("sgSelCor")); }
  shell::GridModel& sgSlimArc() { return Grid(QStringLiteral("sgSlimArc")); }
  shell::GridModel& sgSelArc() { return Grid(QStringLiteral("sgSelArc")); }
  // Page 1..10; sgSelArc for any other number.
  shell::GridModel& Page(int page);

  QList<GrVolSums> SlotSums;  // by row of sgSelArc
  QList<GrVolSums> CorSums;   // by row of sgSlimArc
  int GaugeMax = 0;           // the maximum of stepGauge; its position is the control's value

 signals:
  // The window closes (after "ОТМЕНА", "ПРОДОЛЖИТЬ" in report mode, or a collection that was
  // asked to stop).
  void CloseRequested();
};

}  // namespace dbreports
