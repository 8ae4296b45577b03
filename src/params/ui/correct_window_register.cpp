#include <QEventLoop>
#include <QFileDialog>
#include <memory>

#include "correct_window.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/start_timers.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/desktop_services.h"

namespace params {

namespace {

// Owns the one TCorrect of a context; made after the record, so released before it.
struct CorrectWindowHolder {
  std::unique_ptr<TCorrect> window;
};

TCorrect& Window(shell::AppContext& ctx) {
  ctx.Part<CorrectRecord>();
  auto& holder = ctx.Part<CorrectWindowHolder>();
  if (!holder.window) holder.window = std::make_unique<TCorrect>(ctx);
  return *holder.window;
}

// "Файл в формате (*.prt)|*.prt|*.prt": the description part is the Qt filter.
QString QtFilter(const QString& filter) { return filter.section('|', 0, 0); }

}  // namespace

void RegisterCorrectWindow(shell::AppContext& ctx) {
  auto& main = ctx.Part<shell::MainHooks>();
  main.ShowCorrect = [&ctx] {
    TCorrect& w = Window(ctx);
    UpdateCorMenu(ctx);
    if (ctx.shell.ProgEdition == 9) ctx.Part<CorTimers>().tInTavo_M.Start();
    w.showMaximized();
    QEventLoop loop;
    QObject::connect(&w, &TCorrect::Closed, &loop, &QEventLoop::quit);
    loop.exec();
  };
  main.HideCorrect = [&ctx] { Window(ctx).hide(); };
  CorrectHooks& h = ctx.Part<CorrectHooks>();
  h.HideCorrect = [&ctx] { Window(ctx).hide(); };
  h.CloseCorrect = [&ctx] { Window(ctx).close(); };
  h.AskFile = [&ctx](const FileAsk& ask) {
    QWidget* owner = &Window(ctx);
    const QString& folder = ask.folder;
    return ask.save ? QFileDialog::getSaveFileName(owner, QString(), folder + ask.proposed, QtFilter(ask.filter))
                    : QFileDialog::getOpenFileName(owner, QString(), folder, QtFilter(ask.filter));
  };
  // The help files open in the desktop's viewer for their kind.
  h.OpenHelp = [&ctx](const QString& path) {
    if (const auto& open = ctx.Part<shell::DesktopServices>().OpenDocument) open(path);
  };
}

}  // namespace params
