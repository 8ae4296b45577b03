#pragma once
#include <QDialog>
#include <QHash>

class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace shell {
class AppContext;
}

namespace database {

class DataSetModel;

// The database tables window "Таблицы БД": the registry and the gas compositions above, the
// selected corrector's tables below, and the tool bar of the database windows. It shows what
// BDmeskRecord and the table set hold; its handlers are those of bdmesk_handlers.h.
class TBDmesk : public QDialog {
  Q_OBJECT
 public:
  explicit TBDmesk(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTableView* Grid(const QString& name) const { return grids_.value(name); }
  QToolButton* Button(const QString& name) const { return buttons_.value(name); }
  QSplitter* Splitter1 = nullptr;
  QWidget* pUpper = nullptr;
  QTabWidget* PageUpper = nullptr;
  QTabWidget* PageLower = nullptr;
  QWidget* pOldAlarm = nullptr;  // DBNavAlarm and DBGrAlarm
  QWidget* pNewC = nullptr;      // nDBGrAlarmD above nDBGrAlarmH

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  QWidget* GridPage(const QString& grid, const QString& hint, bool navigator = true);
  void ShowRecord();
  void ShowButtonStates();
  void ShowColumns(const QString& grid);
  void FollowCurrent(const QString& grid);
  void GridReleased(const QString& grid, bool rightButton);
  void GridKeyReleased(const QString& grid, int key);

  shell::AppContext& ctx_;
  QHash<QString, QTableView*> grids_;
  QHash<QString, DataSetModel*> models_;
  QHash<QString, QString> hints_;
  QHash<QString, QToolButton*> buttons_;
};

// TBDmesk opened by class name: one window for the whole run, shown modally, Enter on the
// archive grids unlocked.
class BDmeskOpener {
 public:
  explicit BDmeskOpener(shell::AppContext& ctx);
  ~BDmeskOpener();
  BDmeskOpener(const BDmeskOpener&) = delete;
  BDmeskOpener& operator=(const BDmeskOpener&) = delete;
  TBDmesk& Window();

 private:
  shell::AppContext& ctx_;
  TBDmesk* window_ = nullptr;
};

}  // namespace database
