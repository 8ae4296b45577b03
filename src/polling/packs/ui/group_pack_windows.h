#pragma once
#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;
class QTreeView;
class QWidget;

namespace shell {
class AppContext;
}

namespace polling {

// The choice window of the console's pack buttons: one device or a whole group, to save
// (kind 1) or open (kind 2).
class TfSelect_C_Gr : public QDialog {
  Q_OBJECT
 public:
  TfSelect_C_Gr(shell::AppContext& ctx, quint8 kind, QWidget* parent = nullptr);

  QPushButton* BitBtn_OneCor = nullptr;
  QPushButton* BitBtn_Group = nullptr;
};

// The group pack window: its log winStep, and for kind 2 the folder panel with the folder
// tree, the folder line, the ticked pack list and the open button.
class TfWrRd_Gr : public QDialog {
  Q_OBJECT
 public:
  TfWrRd_Gr(shell::AppContext& ctx, quint8 kind, QWidget* parent = nullptr);

  QTextEdit* winStep = nullptr;
  QWidget* Panel_Dir = nullptr;
  QTreeView* DirectoryTree = nullptr;
  QLineEdit* Edit_Dir = nullptr;
  QListWidget* CheckListBox_Files = nullptr;
  QPushButton* BitBtn_Open = nullptr;
  QPushButton* BitBtn_Exit = nullptr;
  QTimer* tStepGr = nullptr;  // tStepWrGr (kind 1) or tStepRdGr (kind 2)

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void Init();
  void Step();
  void ShowFolder(const QString& folder);
  shell::AppContext& ctx_;
  quint8 kind_;
  QFileSystemModel* dirs_ = nullptr;
};

// Both as form openers ("TfSelect_C_Gr", "TfWrRd_Gr") and the console's ShowWrRd_Gr.
void RegisterGroupPackWindows(shell::AppContext& ctx);

}  // namespace polling
