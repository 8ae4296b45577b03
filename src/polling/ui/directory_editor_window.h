#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class QLabel;

namespace shell {
class AppContext;
}

namespace polling {

// The directory editor window: the list, the entry and comment fields and three buttons;
// the editing itself is done by the directory editor's core.
class TEditorAdrM : public QDialog {
  Q_OBJECT
 public:
  TEditorAdrM(shell::AppContext& ctx, quint8 kind, QWidget* parent = nullptr);

 private:
  void ShowList();
  void ShowFields();

  shell::AppContext& ctx_;
  QListWidget* ListBox1;
  QLineEdit *Edit1, *Edit2;
  QLabel *Label1, *Label2;
};

}  // namespace polling
