#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/core_registration.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "devices/plh/plh_state.h"
#include "devices/plh/ui/plh_windows.h"
#include "devices/plh/ui/wr_pp_window.h"
#include "shell/hooks.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widget_ui_port.h"
#include "support/temp_home.h"

namespace plhtest {

// The group write window as the program opens it, on the offscreen platform: the program's own
// registration of the core subsystems, its message boxes and its PLH window openers; the window
// is asked for by the exchange window's button, in hand mode ("No" to loading from a file) or
// in file mode. A box that comes up is answered OK; its text and the window it belongs to are kept.
class RegisteredWrPp {
 public:
  explicit RegisteredWrPp(bool hand) {
    auto ui = std::make_unique<shell::WidgetUiPort>();
    shell::WidgetUiPort& port = *ui;
    ctx().SetUi(std::move(ui));
    ctx().shell.ProgEdition = 3;
    ctx().shell.LangUI = 2;
    app::RegisterCoreSubsystems(ctx());
    menu_ = std::make_unique<shell::TMenuCorr>(ctx());
    windows_ = std::make_unique<devices::PlhWindows>(ctx(), *menu_);
    port.SetOpener([this](const QString& name, int mode) { menu_->OpenByName(name, mode); });
    ctx().Part<archives::ExchWindowState>().FromFileAnswer = hand ? 1 : 0;
  }
  ~RegisteredWrPp() {
    windows_.reset();
    menu_.reset();
  }

  shell::AppContext& ctx() { return home.ctx(); }

  // Opens the window through the exchange window's slot and runs `inside` once its start-up
  // has run and no box is in front; then leaves it through TB_Exit. Boxes, those `inside`
  // brings up included, are answered OK, a question Yes. False when the window did not come
  // or did not close.
  bool Run(const std::function<void(devices::TfWrPP_PLH&)>& inside) {
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      boxes << box->text();
      owners << (box->parentWidget() ? box->parentWidget()->window()->objectName() : QStringLiteral("none"));
      QAbstractButton* button = box->button(QMessageBox::Ok);
      (button ? button : box->button(QMessageBox::Yes))->click();
    });
    bool ran = false;
    QTimer runner;
    runner.setInterval(20);
    QObject::connect(&runner, &QTimer::timeout, [&] {
      auto* window = qobject_cast<devices::TfWrPP_PLH*>(QApplication::activeModalWidget());
      if (ran || !window || ctx().Part<devices::PlhState>().PlhFormOpen != 1) return;
      ran = true;
      inside(*window);
      window->findChild<QToolButton*>(QStringLiteral("TB_Exit"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      ADD_FAILURE() << "the window is still open";
      if (auto* front = qobject_cast<QDialog*>(QApplication::activeModalWidget())) front->reject();
    });
    answerer.start();
    runner.start();
    guard.start(20000);
    shell::Call(ctx().Part<archives::ExchWindowHooks>().ShowWrPP_PLH);
    return ran && ctx().Part<devices::PlhState>().PlhFormOpen == 0;
  }

  testsupport::TempHome home;
  QStringList boxes, owners;

 private:
  std::unique_ptr<shell::TMenuCorr> menu_;
  std::unique_ptr<devices::PlhWindows> windows_;
};

}  // namespace plhtest
