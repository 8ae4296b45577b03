#pragma once
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "app/program.h"
#include "person.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "shell/language.h"
#include "shell/qt_translations.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widget_ui_port.h"
#include "support/pty_pair.h"

namespace apptest {

// A newcomer's data folder and the program started in it under an edition's start name as
// main() starts it (the program's registration, data folders, default files, language, the
// long-lived windows, the main window shown), with the README's demo simulator `tavo-sim` on
// Ports/COM1 as ./scripts/run.sh --demo serves it, unpaced so the walk stays short.
class NewcomerRun {
 public:
  // The simulator's arguments after its link and rate, as run.sh gives them; withSimulator
  // false for a folder without a device.
  NewcomerRun(const char* startName, const QStringList& simArgs, bool withSimulator = true) {
    home_ = dir_.path() + QStringLiteral("/home/");
    QDir().mkpath(home_ + QStringLiteral("Ports"));
    if (withSimulator)
      simOk_ = sim_.Serve(QStringLiteral(TAVO_SIM_EXE),
                          QStringList{"--link", home_ + "Ports/COM1", "--baud", "0"} + simArgs) &&
               WaitFor([this] { return QFileInfo::exists(home_ + "Ports/COM1"); }, 5000);
    ctx_ = std::make_unique<shell::AppContext>(shell::ProgPaths(home_));
    ctx_->shell.ExeFileName = QString::fromLatin1(startName);
    auto ui = std::make_unique<shell::WidgetUiPort>();
    shell::WidgetUiPort& port = *ui;
    port.SetTitle([this] { return ctx_->shell.AppTitle; });
    ctx_->SetUi(std::move(ui));
    app::RegisterProgram(*ctx_);
    shell::EnsureDataFolders(*ctx_);
    shell::InstallDefaultFiles(*ctx_, QStringLiteral(":/defaults"));
    shell::ReadLanguage(*ctx_);
    translator_ = shell::LoadQtTranslations(ctx_->shell.LangUI);
    windows_ = std::make_unique<app::ProgramWindows>(*ctx_);
    shell::TMenuCorr& menu = windows_->MenuCorr();
    port.SetOpener([&menu](const QString& name, int mode) { menu.OpenByName(name, mode); });
    menu.show();
  }
  ~NewcomerRun() {
    windows_.reset();
    ctx_.reset();
    delete translator_;  // Qt's own dialogs speak English again for the next case
  }
  // The program's end as its process's end: the windows and the context go, with their timers.
  void End() {
    windows_.reset();
    ctx_.reset();
  }
  bool SimulatorServes() const { return simOk_; }
  shell::AppContext& ctx() { return *ctx_; }
  QString Path(const QString& relative) const { return ctx_->Path(relative); }
  const QString& Home() const { return home_; }
  QString Scratch(const QString& name) const { return dir_.path() + u'/' + name; }

 private:
  QTemporaryDir dir_;
  QString home_;
  ServingProcess sim_;
  bool simOk_ = false;
  std::unique_ptr<shell::AppContext> ctx_;
  std::unique_ptr<app::ProgramWindows> windows_;
  QTranslator* translator_ = nullptr;
};

// Runs a command; its standard output, empty when it failed.
inline QString Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace apptest
