#pragma once
#include <QList>
#include <QStringList>

#include "shell/control_record.h"

namespace reports {

#define TAVO_PRINT_KU_CONTROLS(X)                                                                 \
  X(TPrint_ku) X(Panel_Report) X(RadioButton2) X(RadioButton1) X(RadioButton6) X(RadioButton8)    \
  X(RadioButton7) X(RadioButton3) X(RadioButton4) X(RadioButton5) X(Label1) X(DatePickerBeg)      \
  X(TimePickerBeg) X(Label2) X(DatePickerEnd) X(TimePickerEnd) X(CheckBox_Parameter) X(CheckBox1) \
  X(CheckBox_ShortAl) X(CheckBox_Es) X(dimen_Es) X(chItogVmVstd) X(CheckBox_PrVstd)               \
  X(CheckBox_PrintBD) X(Panel_PrintBD) X(DBText_TypeMesk) X(DBText_SerNum) X(DBText_Org)          \
  X(DBText_nOrg) X(DBText_NameTube) X(DBText_tOrg) X(DBText_IdCor) X(RadioButton_Report)          \
  X(RadioButton_Index) X(RadioButton_StatD) X(RadioButton_Quest) X(CheckBox_TypeMesk)             \
  X(ComboBox_TypeMesk) X(CheckBox_SerNum) X(Edit_SerNum) X(CheckBox_Org) X(Edit_Org)              \
  X(CheckBox_TelOrg) X(Edit_Tel) X(CheckBox_Owner) X(Edit_Owner) X(CheckBox_TelCor) X(Edit_TelCor) \
  X(RadioButton_Group) X(ComboBox_Group) X(RadioButton_Cor) X(RadioButton_Gas) X(cbSpecTab)       \
  X(RadioButton_SumHour) X(RadioButton_SumDay) X(RadioButton_Oper) X(RadioButton_Spec)            \
  X(RadioButton_Alar) X(RadioButton_Meas) X(RadioButton_Full) X(RadioButton_Short)                \
  X(ComboBox_TypeQuest) X(CheckBox_TypeQuest) X(RadioButton_TimeQuest) X(RadioButton_TimeMod)     \
  X(CheckBox_DataQuest) X(rbGrAl_Tab) X(rbGrAl_Cor) X(RichEdit1) X(Timer1) X(Timer_Init)          \
  X(tProtGr) X(N1) X(N3) X(N4) X(N6) X(N5) X(N2) X(fExcel_csv) X(prGraf) X(N12) X(N13) X(putStat) \
  X(help) X(cAlarm) X(N11) X(HelpBD) X(hPO) X(stepWin) X(N8) X(Panel3) X(Panel_CorBD)             \
  X(Panel_DateTime) X(Panel_SelBD) X(Panel_Index) X(Panel_StatD) X(Panel_Full) X(Panel_Quest) X(pTablCor)

// The preview RichEdit1 of the report window: its lines as shown.
class PreviewLines : public QObject {
  Q_OBJECT
 public:
  const QStringList& Lines() const { return lines_; }
  void Clear();
  void Append(const QString& line);
  // The preview font, the report font of the page set-up.
  QString FontName() const { return fontName_; }
  int FontSize() const { return fontSize_; }
  void SetFont(const QString& name, int size);

 signals:
  void Cleared();
  void Appended(const QString& line);
  void FontChanged();

 private:
  QStringList lines_;
  QString fontName_ = QStringLiteral("Courier New");
  int fontSize_ = 8;
};

// The record of the report window TPrint_ku: its option controls, which the report builders
// read, the database panel, the menu and the preview. Dates are "dd.MM.yyyy" and times "HH:mm"
// texts of the pickers.
class PrintKuRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_PRINT_KU_ID(name) name,
  enum Id : int { TAVO_PRINT_KU_CONTROLS(TAVO_PRINT_KU_ID) ControlCount };
#undef TAVO_PRINT_KU_ID

  PrintKuRecord();
  // Back to the state of the form as created.
  void Reset();
  // Switches the radio on and the others of its group off.
  void SetRadio(Id id);

  PreviewLines RichEdit1Lines;

  // Positions and widths in pixels that the database view sets and the window applies once
  // GeometryChanged is emitted.
  struct Geometry {
    int PrintBDLeft = 578;
    int ShortAlLeft = 490;
    int Panel3Width = 0;  // the window reports the width it laid out
    int DateTimeWidth = 230;
  } Geom;

 signals:
  // The exit item went through: the window closes.
  void CloseRequested();
  // The database view has set Geom anew.
  void GeometryChanged();
};

// The radio groups of the window in the order of their codes in Current\report.000 (code =
// position + 1).
const QList<QList<PrintKuRecord::Id>>& PrintKuRadioGroups();
extern const QList<PrintKuRecord::Id> kPeriodKinds;  // month, period, day, programmable
extern const QList<PrintKuRecord::Id> kContentKinds;
extern const QList<PrintKuRecord::Id> kDbReportKinds;  // report, statistics, list, poll records
extern const QList<PrintKuRecord::Id> kSubjects;       // corrector, group, gas
extern const QList<PrintKuRecord::Id> kListForms;      // short, full
extern const QList<PrintKuRecord::Id> kStatArchives;   // daily, hourly, alarms, operative, service, instantaneous

}  // namespace reports
