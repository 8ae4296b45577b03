#pragma once
#include <QDialog>
#include <QTimer>

class QFormLayout;
class QLayout;
class QTabWidget;
class QTableView;

namespace shell {
class AppContext;
class GridModel;
class RecordBinder;
}  // namespace shell

namespace devices {

class TavoTMCRecord;

// The controller's work window "ТАВО-TM_C" over TavoTMCRecord: the header, the pages of the
// programmable parameters, the measurements and the archive index, the sensor table, the
// archive notebook and the menus. The debug panels show only with chDeb_M ticked. ВЫХОД and
// closing end the window's modal run (the program ends with it).
class TfTavoTM_C : public QDialog {
  Q_OBJECT
 public:
  TfTavoTM_C(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TfTavoTM_C() override;

  QTimer tInitXMC;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* MakeHeader(QWidget* parent);
  QWidget* MakeProgPage(QWidget* parent);
  QWidget* MakeMeasPage(QWidget* parent);
  QWidget* MakeArcPage(int edit, int toFirst, int toLast, int toNumber, const QList<QTableView*>& grids, QWidget* parent);
  QWidget* MakeDebugPanels(QWidget* parent);
  QTableView* GridView(const QString& name, int rowHeight, QWidget* parent);
  void MakeMenu();
  void Button(int id, QWidget* parent, QLayout* into);
  void LabelledEdit(int id, QWidget* parent, QFormLayout* form, bool readOnly = false);
  void ShowTabCaptions(QTabWidget* tabs, int id);

  shell::AppContext& ctx_;
  TavoTMCRecord& rec_;
  shell::RecordBinder* bind_;
  QTableView* sensorView_ = nullptr;
  QList<QWidget*> intervalEdits_;
};

}  // namespace devices
