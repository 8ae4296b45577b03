// The program as main() builds it, on the offscreen platform: the real registration, the real
// message boxes and windows, run in the application's own event loop. A script answers every
// box and window as a person would; after each the program must still run, and it ends only
// through its own exit path.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "app/core_registration.h"
#include "archives/classic/version_check.h"
#include "database/link_cfg.h"
#include "database/ui/database_windows.h"
#include "polling/charg_record.h"
#include "polling/packs/packs_register.h"
#include "polling/packs/ui/pack_windows.h"
#include "polling/poll_flags.h"
#include "polling/polling_register.h"
#include "polling/ui/polling_windows.h"
#include "shell/data_folders.h"
#include "shell/hooks.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widget_ui_port.h"
#include "support/temp_home.h"

namespace {

using polling::LogColour;

// One thing a person does; it returns when the box or window it opened has been answered.
struct Step {
  const char* name;
  std::function<void()> act;
};

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    auto ui = std::make_unique<shell::WidgetUiPort>();
    shell::WidgetUiPort& port = *ui;
    port.SetTitle([this] { return ctx().shell.AppTitle; });
    ctx().SetUi(std::move(ui));
    app::RegisterCoreSubsystems(ctx());
    polling::RegisterPolling(ctx());
    polling::RegisterPacks(ctx());
    polling::RegisterPackWindows(ctx());
    shell::EnsureDataFolders(ctx());
    shell::InstallDefaultFiles(ctx(), QStringLiteral(":/defaults"));
    menu = std::make_unique<shell::TMenuCorr>(ctx());
    pollingWindows = std::make_unique<polling::PollingWindows>(ctx(), *menu);
    databaseWindows = std::make_unique<database::DatabaseWindows>(ctx());
    port.SetOpener([this](const QString& name, int mode) { menu->OpenByName(name, mode); });
  }
  void TearDown() override {
    databaseWindows.reset();
    pollingWindows.reset();
    menu.reset();
  }
  shell::AppContext& ctx() { return home.ctx(); }

  // Presses what a person presses in the box or window in front: OK or Yes in a box, Выход in
  // the database tables window.
  void Answer() {
    QWidget* front = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(front)) {
      boxes << box->text();
      boxOwners << (box->parentWidget() ? box->parentWidget()->window()->objectName() : QStringLiteral("none"));
      QAbstractButton* button = box->button(QMessageBox::Ok);
      if (!button) button = box->button(QMessageBox::Yes);
      if (button) button->click();
    } else if (front && front->objectName() == QLatin1String("TBDmesk")) {
      windows << front->objectName();
      if (auto* exit = front->findChild<QToolButton*>(QStringLiteral("ToolButton_Exit"))) exit->click();
    }
  }

  // Runs the steps one after another inside the application's event loop, each some time after
  // the one before, so that a quit the last one caused would end the loop first; then the
  // program's exit path. True when the loop ended through that exit after every step.
  bool RunProgram(const QList<Step>& steps) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [this] { Answer(); });
    answerer.start(20);
    int next = 0;
    bool exitTaken = false, quitAfterExit = false;
    QMetaObject::Connection quitting =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitAfterExit = exitTaken; });
    std::function<void()> runNext = [&] {
      if (next < steps.size()) {
        steps[next].act();
        ++next;
        QTimer::singleShot(150, qApp, runNext);
        return;
      }
      exitTaken = true;
      shell::Call(ctx().Part<shell::Hooks>().CloseMainWindow);
    };
    QTimer::singleShot(0, qApp, runNext);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the program did not end; step " << next;
      QCoreApplication::exit(1);
    });
    guard.start(60000);
    const int code = QApplication::exec();
    QObject::disconnect(quitting);
    EXPECT_EQ(next, steps.size()) << "the program ended after step "
                                  << (next > 0 ? steps[next - 1].name : "none");
    EXPECT_TRUE(exitTaken) << "the program ended before its exit path";
    EXPECT_TRUE(quitAfterExit);
    return code == 0 && next == steps.size() && exitTaken && quitAfterExit;
  }

  int Logged(const QString& part, LogColour colour) {
    int n = 0;
    for (const auto& l : ctx().Part<polling::ChargRecord>().RichEdit_WinCh.Lines())
      n += l.colour == colour && l.text.contains(part);
    return n;
  }

  testsupport::TempHome home;
  std::unique_ptr<shell::TMenuCorr> menu;
  std::unique_ptr<polling::PollingWindows> pollingWindows;
  std::unique_ptr<database::DatabaseWindows> databaseWindows;
  QStringList boxes, boxOwners, windows;
};

// The main window is hidden, as it is while the console or a device window works in its place,
// and no modal window is in front. Each box and window belongs to the main window and closing
// it leaves the program running: a message, a question answered yes, a poll that finds its
// port missing (the box, then the poll's log lines), the database tables window left through
// Выход. Then the main window's close ends the program.
TEST_F(ProgramRun, BoxesAndWindowsClosedWithTheMainWindowHiddenLeaveTheProgramRunning) {
  auto& poll = ctx().Part<polling::PollFlags>();
  const QList<Step> steps = {
      {"hide the main window", [this] { menu->hide(); }},
      {"a message", [this] { ctx().ui().Message(QStringLiteral(u"нет запущенных процессов"), shell::UiPort::Icon::Info); }},
      {"a question", [this] { EXPECT_TRUE(ctx().ui().Confirm(QStringLiteral(u"Очистить окна просмотра?"))); }},
      {"a poll on a missing port",
       [this, &poll] {
         ctx().Part<database::LinkCfgState>().CorLinkCfg[3] = QStringLiteral("COM7");
         poll.StepTimerOn = true;
         archives::RunInitPort(ctx());
         poll.StepTimerOn = false;
       }},
      {"the database tables window", [this] { ctx().ui().OpenWindow(QStringLiteral("TBDmesk"), 0); }},
      {"a pack window that refuses, no corrector being chosen",
       [this] { ctx().ui().OpenWindow(QStringLiteral("TfWR_fBD"), 0); }},
      {"a message after the windows", [this] { ctx().ui().Message(QStringLiteral(u"после окон"), shell::UiPort::Icon::Warning); }},
  };
  EXPECT_TRUE(RunProgram(steps));

  ASSERT_GE(boxes.size(), 5) << boxes.join(" | ").toStdString();
  EXPECT_EQ(boxes[0], QStringLiteral(u"нет запущенных процессов"));
  EXPECT_EQ(boxes[1], QStringLiteral(u"Очистить окна просмотра?"));
  EXPECT_TRUE(boxes[2].startsWith(QStringLiteral(u"Порт COM7 не найден"))) << boxes[2].toStdString();
  EXPECT_EQ(boxes.last(), QStringLiteral(u"после окон"));
  EXPECT_EQ(boxOwners.mid(0, 3), QStringList(3, QStringLiteral("TMenuCorr")));
  EXPECT_FALSE(boxOwners.contains(QStringLiteral("none"))) << boxOwners.join(",").toStdString();
  EXPECT_EQ(windows, QStringList{QStringLiteral("TBDmesk")});
  EXPECT_EQ(Logged(QStringLiteral(u"ошибка инициализации порта COM7"), LogColour::Red), 1);
  EXPECT_TRUE(poll.PollStopped);
  EXPECT_FALSE(ctx().Part<polling::ChargRecord>().RichEdit_StepQuest.Lines().isEmpty())
      << "the stop of the poll is logged among the events";
}

}  // namespace
