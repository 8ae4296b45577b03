#pragma once
#include <QFrame>

namespace shell {
class AppContext;
class RecordBinder;
}

namespace database {

// Panel_BD of the programming window: the corrector-list navigator DBNavigator_Mesk, the
// type and serial of its current record and the two filters, bound to PrParBdRecord.
class PrParPanel : public QFrame {
  Q_OBJECT
 public:
  PrParPanel(shell::AppContext& ctx, QWidget* parent);

 private:
  shell::AppContext& ctx_;
  shell::RecordBinder* binder_;
};

}  // namespace database
