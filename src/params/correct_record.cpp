/*
 * Builds the control record of the parameters window and sets its state before anything is read.
 * The name lists come from the same macro lists as the enums Ctl and ArcGrid, so an enum value is
 * also the index of its name. The constructor hands these lists to ControlRecord, then sizes the
 * telemetry grids, marks value fields as not read, hides the optional controls and applies the
 * design captions.
 */
#include "correct_record.h"

#include "correct_captions.h"
#include "shell/app_context.h"

namespace params {

namespace {
QStringList BuildNames() {
  return {
#define TAVO_CTL_NAME(n) QStringLiteral(#n),
      TAVO_CORRECT_CONTROLS(TAVO_CTL_NAME)
#undef TAVO_CTL_NAME
  };
}
QStringList BuildGrids() {
  return {
#define TAVO_GRID_NAME(n) QStringLiteral(#n),
      TAVO_CORRECT_GRIDS(TAVO_GRID_NAME)
#undef TAVO_GRID_NAME
  };
}
QStringList BuildTmGrids() {
  return {
#define TAVO_TM_GRID_NAME(n, cols, rows) QStringLiteral(#n),
      TAVO_CORRECT_TM_GRIDS(TAVO_TM_GRID_NAME)
#undef TAVO_TM_GRID_NAME
  };
}
}  // namespace

// The list is built at the first call and then kept, so the returned reference stays valid.
const QStringList& CorrectRecord::ControlNames() {
  static const QStringList names = BuildNames();
  return names;
}

const QStringList& CorrectRecord::GridNames() {
  static const QStringList names = BuildGrids();
  return names;
}

const QStringList& CorrectRecord::TmGridNames() {
  static const QStringList names = BuildTmGrids();
  return names;
}

CorrectRecord::CorrectRecord(shell::AppContext& ctx)
    : ControlRecord(ControlNames(), GridNames() + TmGridNames()), ctx_(ctx) {
  // Resolves each archive grid by name once; Grid(ArcGrid) then only indexes this array, which
  // relies on GridNames keeping the enum's order.
  for (size_t g = 0; g < arcGrids_.size(); ++g) arcGrids_[g] = &Grid(GridNames()[qsizetype(g)]);
#define TAVO_TM_GRID_SIZE(n, cols, rows) \
  Grid(QStringLiteral(#n)).SetColCount(cols);  \
  Grid(QStringLiteral(#n)).SetRowCount(rows);
  TAVO_CORRECT_TM_GRIDS(TAVO_TM_GRID_SIZE)
#undef TAVO_TM_GRID_SIZE
  static const QStringList valuePrefixes = {"LabeledEdit", "StaticText", "ComboBox", "Edit_", "Fl_", "e_"};
  // Every control whose name starts with a value prefix begins as "X"; LabeledEdit29 matches
  // "LabeledEdit", for example.
  for (int i = 0; i < kCtlCount; ++i)
    for (const QString& prefix : valuePrefixes)
      if (Name(i).startsWith(prefix)) SetText(i, QStringLiteral("X"));
  // These value fields match none of the prefixes: eQconst has no underscore after the "e", so
  // "e_" misses it.
  for (Ctl c : {eQconst, sContr_dP, sKTS, s_dP, leDlt_dP, leEIC, leIdentPLH}) SetText(c, QStringLiteral("X"));
  for (Ctl hidden : {StaticText_JLR, Label49, leIdentPLH, leEIC, pBaner_TM, TabN_TM, pPLH, Label_ConnectModem,
                     Panel3, Panel2, ComboBox_TypeGas, Label_TypeGas, ComboBox_KgV, Label_KgV, LabeledEdit_HvGc,
                     Label_dtHvGc, Edit_ImpRot, LabeledEdit16, ComboBox13, Label55, LabeledEdit_OutMeter,
                     ComboBox_TypeR, Label_TypeR, LabeledEdit_EsAl, ComboBox_Lang, Label_Lang, ComboBox_RS2,
                     Label_RS2, ComboBox_Term2, Label_Term2, leDlt_dP, L_IntWr_dP, e_dPmin, e_dPmax, e_dP,
                     lFl_Pconst, Fl_Pconst, lFl_Tconst, Fl_Tconst, lFl_dPconst, Fl_dPconst, lFl_Qconst, Fl_Qconst,
                     eQconst, ComboBox_dHvGs, Label_dHvGs, LabeledEdit_EsH, LabeledEdit_EsD, LabeledEdit_EsM,
                     StaticText23, sContr_dP, sKTS, s_dP, lContr_dP, lKTS, l_dP, Edit_IzmAlarm, Label_IzmAlarm,
                     Label_MaskHex, JLR, K3001, pParMeterW, pOperArc})
    SetVisible(hidden, false);
  SetEnabled(bEraseSost, false);
  SetItems(RadioGroup1, {QStringLiteral("W100 = 1.391"), QStringLiteral("W100 = 1.385")});
  SetItems(ComboBox5, {QStringLiteral("кгс/см2"), QStringLiteral("МПа")});
  SetChecked(RadioButton1, true);
  SetChecked(RadioButton4, true);
  // Goes straight into the set, so no GridVisibilityChanged is emitted during construction.
  hiddenGrids_.insert(QStringLiteral("strGr_AlHour"));
  ApplyDesignCaptions(*this);
}

void CorrectRecord::SetGridVisible(const QString& grid, bool visible) {
  // A repeated call with the same state ends here, so the signal marks real changes only.
  if (visible == GridVisible(grid)) return;
  if (visible)
    hiddenGrids_.remove(grid);
  else
    hiddenGrids_.insert(grid);
  emit GridVisibilityChanged(grid);
}

}  // namespace params
