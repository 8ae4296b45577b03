#pragma once
#include "correct_controls.h"
#include <QSet>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <vector>

#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace params {

// Typed ids of the TCorrect controls; Ctl::LabeledEdit29 and "LabeledEdit29" address the
// same control of the record.
enum Ctl : int {
#define TAVO_CTL_ID(n) n,
  TAVO_CORRECT_CONTROLS(TAVO_CTL_ID)
#undef TAVO_CTL_ID
  kCtlCount
};

// The archive grids of the record, in the order of CorrectRecord::GridNames.
enum class ArcGrid : int {
#define TAVO_ARC_GRID_ID(n) n,
  TAVO_CORRECT_GRIDS(TAVO_ARC_GRID_ID)
#undef TAVO_ARC_GRID_ID
  kCount
};

// The record of the current corrector: the controls of the parameters window TCorrect, its
// archive grids and the grids of its telemetry notebook. A text "X" means "not read".
class CorrectRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  explicit CorrectRecord(shell::AppContext& ctx);

  static const QStringList& ControlNames();
  // The archive grids; the record also holds the grids of the telemetry notebook.
  static const QStringList& GridNames();
  static const QStringList& TmGridNames();
  // An archive grid, looked up once when the record is made.
  using ControlRecord::Grid;
  shell::GridModel& Grid(ArcGrid g) { return *arcGrids_[size_t(g)]; }

  // The file names of the open dialog OpenDialog1 and the save dialog SaveDialog1: the report
  // file last opened or chosen for saving from the menu.
  QString OpenDialog1FileName, SaveDialog1FileName;

  // Fills the controls from the parameter table.
  void ShowParams();
  // Puts the window back to "not read": access level 0, panels off, table cleared.
  void ResetCorForm();
  // The same for a reading of the classic line.
  void ResetCorFormOld();
  // The switches of slot 2 byte 1 (summer time, terminators, Qmin rule, pressure unit).
  void ShowConfigFlags();
  // LabeledEdit30 and LabeledEdit19 from slots 66 and 67 in the unit of the checked button.
  void ShowManualPressures();

  // Panels by device kind (0 older line, 1 paged-memory line) and access level.
  void ApplyAccessNewC(int view);
  // The same panels shown, the dP group off for view 0, their locks left as they are.
  void ShowAccessNewC(int view);
  void ShowKindGroups(int view);
  void ShowDpGroup(bool visible);
  void ApplyAccessConstGroup();
  void ApplyAccessDpGroup();

  // Whether an archive grid is shown.
  bool GridVisible(const QString& grid) const { return !hiddenGrids_.contains(grid); }
  void SetGridVisible(const QString& grid, bool visible);

  // A control's text := the view's text, a number as shell::FloatToTextTrim lays it out, or
  // slot n's text; a caption := the pieces run together. The text is made only when it
  // differs from the one shown.
  void ShowText(Ctl c, QStringView text);
  void ShowNumber(Ctl c, int width, int places, double value);
  void ShowSlot(Ctl c, int slot);
  // A whole number in the base (upper-case hex digits), "0" put before it up to the width.
  void ShowWhole(Ctl c, qint64 value, int width = 0, int base = 10);
  void ShowCaption(Ctl c, std::initializer_list<QStringView> pieces);
  // Head cells of archive grids := the pieces run together, one text made for all the cells of
  // a kind and kept for the next time, only where a cell differs.
  enum HeadKind { kPressHead, kVstdHead, kVstdAlrHead, kEnergyHead, kHeadKinds };
  struct HeadCell {
    ArcGrid grid;
    int col;
  };
  void ShowHeads(HeadKind kind, std::initializer_list<HeadCell> cells, std::initializer_list<QStringView> pieces);

  // Colour and lock of one control by its access-table row at the current level. A locked
  // control shows the inactive colour and is read-only (for a combo box: the simple style
  // without drop-down).
  void LockByRow(Ctl control, int row);
  void LockControl(Ctl control, bool locked);

 signals:
  void GridVisibilityChanged(const QString& grid);

 private:
  void ShowIdentification();
  void ShowVolumes();
  void ShowTexts();
  void ShowMeterPage();
  void ShowModelName();

  // The text and caption last made for a control by the Show routines (with the number
  // ShowNumber laid out, width -1 for a text not laid out from a number), so that the same
  // text shown again takes the one made before.
  struct Shown {
    double value = 0;
    int width = -1, places = -1;
    QString text;
    QString caption;
  };

  shell::AppContext& ctx_;
  QByteArray numberText_;  // ShowNumber's buffer, kept from call to call
  std::vector<Shown> shown_ = std::vector<Shown>(kCtlCount);
  std::array<QString, kHeadKinds> heads_;  // ShowHeads' texts
  std::array<shell::GridModel*, size_t(ArcGrid::kCount)> arcGrids_{};
  QSet<QString> hiddenGrids_;
};

}  // namespace params
