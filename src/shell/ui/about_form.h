#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace shell {
class AppContext;

// The About window, opened by ShowAboutForm.
class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(AppContext& ctx, QWidget* parent = nullptr);

  // The bare address of a contact caption ("E-mail: a@b.org" gives "a@b.org"); empty when the
  // caption names none ("E-mail: -").
  static QString ContactAddress(const QString& caption);

  QLabel* Image1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label_versPr = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* file_exe = nullptr;
  QLabel* address = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* l_http = nullptr;
  QPushButton* l_mail = nullptr;
  QPushButton* OKButton = nullptr;
  QTimer tInit;

  // Captions of the About table in the current language (the first tick of tInit).
  void SetAboutCaptions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void SetContact(QPushButton* label, const QString& caption);
  void OpenHint(QPushButton* label);
  AppContext& ctx_;
};

}  // namespace shell
