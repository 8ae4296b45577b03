#pragma once
#include <QDialog>
#include <array>

class QComboBox;

namespace shell {
class AppContext;
}

namespace dbreports {

// The colour window TfColorG: one labelled colour box of the 50-colour list per chart
// quantity, shown in the rows 1..9, 11, 12, 10, 13, 14. Its start selects the colours kept;
// closing it keeps the chosen ones in Graph\ColorG.000 (used from the next chart). Esc on a
// colour box closes it.
class TfColorG : public QDialog {
  Q_OBJECT
 public:
  explicit TfColorG(shell::AppContext& ctx, QWidget* parent = nullptr);
  // Entry 1..14 (index e - 1).
  std::array<QComboBox*, 14> Boxes{};

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer_InitTimer();
  shell::AppContext& ctx_;
  bool saved_ = false;
};

}  // namespace dbreports
