#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace devices {

class SetRSForm;
class WrRdUvor;
class KronTForm;
class UvorToolbar;

// The ports window: the version label until the page is read, then the two ports' switch and
// speed; its menu writes ("Запись") and closes.
class TfSetRS : public QDialog {
  Q_OBJECT
 public:
  TfSetRS(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  SetRSForm& form_;
  shell::RecordBinder* bind_;
};

// The borderless wait window of a ports request; F10 and Space stop it.
class TfWrRd_uVor : public QDialog {
  Q_OBJECT
 public:
  TfWrRd_uVor(shell::AppContext& ctx, int mode, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  WrRdUvor& work_;
  shell::RecordBinder* bind_;
};

// The flow-computer window: address, identification code, password (shown as a password),
// read and write, its RS-232 menu opens the ports window.
class TfKronT : public QDialog {
  Q_OBJECT
 public:
  TfKronT(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  KronTForm& form_;
  shell::RecordBinder* bind_;
};

// The tool-bar window of edition 10; closing it (Esc too) ends the program.
class TfUVOR : public QDialog {
  Q_OBJECT
 public:
  TfUVOR(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  shell::AppContext& ctx_;
  UvorToolbar& bar_;
  shell::RecordBinder* bind_;
};

}  // namespace devices
