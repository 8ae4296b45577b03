#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class GridModel;
class RecordBinder;
}

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace devices {

class TmRecord;

// The telemetry parameter editor TfTM over its record: the menu, the texts and clock fields,
// the two sensor tables, the meter, meter-list, operative-archive and current-loop panels.
// Its start-up runs 100 ms after it is created; Esc and "Выход" close it, and its closing
// writes the editor's settings. It has no border icons.
class TfTM : public QDialog {
  Q_OBJECT
 public:
  TfTM(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu(QBoxLayout* layout);
  QWidget* BuildTexts();
  QWidget* BuildGrids();
  QWidget* BuildMeterPanel();
  QWidget* BuildMeterListPanel();
  QWidget* BuildArchivePanel();
  QWidget* BuildLoopPanel();
  // A labelled edit: the label shows the control's caption and follows its visibility.
  QLineEdit* Edit(QFormLayout* form, int id, QWidget* parent);
  QLabel* CaptionLabel(int id, QWidget* parent);
  QTableView* Grid(shell::GridModel& model, const QString& name, int captionId, QWidget* parent);

  shell::AppContext& ctx_;
  TmRecord& rec_;
  shell::RecordBinder* bind_;
  QTableView* anGrid_ = nullptr;
  bool closed_ = false;
};

}  // namespace devices
