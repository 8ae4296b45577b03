#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class RecordBinder;
}

namespace devices {

class WrSimForm;
class CsdGprsForm;
class WrRdCsdGprs;

// The SIM number window: mode and operator lists, the code or number field, the slot, the
// seconds counter and the coloured log; "Выход" and Esc in the log close it.
class TfWrSIM_Ph : public QDialog {
  Q_OBJECT
 public:
  TfWrSIM_Ph(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  WrSimForm& form_;
  shell::RecordBinder* bind_;
};

// The permission table window: its menu, the time-out field and the grid. Closing it closes
// the hidden engine window.
class TfCSD_GPRS : public QDialog {
  Q_OBJECT
 public:
  TfCSD_GPRS(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  void SaveTemplate();
  void LoadTemplate();
  CsdGprsForm& form_;
  shell::RecordBinder* bind_;
};

// The borderless progress window of a table read or write; F10 and Space stop it.
class TfWrRd_CSD_GPRS : public QDialog {
  Q_OBJECT
 public:
  TfWrRd_CSD_GPRS(shell::AppContext& ctx, int mode, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  WrRdCsdGprs& work_;
  shell::RecordBinder* bind_;
};

}  // namespace devices
