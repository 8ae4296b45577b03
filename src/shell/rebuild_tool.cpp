/*
 * Runs the external rebuild program when one is requested and holds the caller until it ends or a
 * limit passes. Process handling comes from the MainHooks slots, limits and flags from MainState.
 * One polling loop serves both waits, first for the tool to appear and then for it to go;
 * RebuildDone is set only after both succeed.
 */
#include "rebuild_tool.h"

#include <QElapsedTimer>

#include "app_context.h"
#include "caption_tables.h"
#include "delay_ms.h"
#include "main_hooks.h"
#include "main_state.h"

namespace shell {

namespace {

const QString kToolName = QStringLiteral("Wum_KF.exe");

constexpr std::u16string_view kRebuildCaps[] = {
    /* 0 */ u"Програма перебудови БД не запустилася:", u"Программа перестроения БД не запустилась:",
            u"The database rebuild tool did not start:",
    /* 1 */ u"Програма перебудови БД не завершилася у відведений час:",
            u"Программа перестроения БД не завершилась в отведённое время:",
            u"The database rebuild tool did not finish in the time allowed:",
};
const Lang3Table RebuildCaps{kRebuildCaps};

// An unset slot reads as not running, so the start wait runs out and the outcome is NotStarted.
bool ToolRunning(MainHooks& hooks) { return hooks.IsExeRunning && hooks.IsExeRunning(kToolName); }

// Waits until running() equals want or the bound passes; true when it did.
bool WaitFor(MainHooks& hooks, bool want, int boundMs, int pollMs) {
  QElapsedTimer elapsed;
  elapsed.start();
  // The state is tested before the clock, so a state already reached succeeds even with a bound of
  // 0.
  while (ToolRunning(hooks) != want) {
    if (elapsed.elapsed() >= boundMs) return false;
    DelayMs(pollMs);
  }
  return true;
}

}  // namespace

RebuildOutcome RunRebuildTool(AppContext& ctx) {
  auto& state = ctx.Part<MainState>();
  if (!state.RebuildRequest) return RebuildOutcome::NotRequested;
  auto& hooks = ctx.Part<MainHooks>();
  const QString where = QStringLiteral(" \"Rebuild\\") + kToolName + QStringLiteral("\"");
  const bool started = hooks.StartRebuildExe && hooks.StartRebuildExe();
  // A failed start skips the wait and is reported at once.
  if (!started || !WaitFor(hooks, true, state.RebuildStartWaitMs, state.RebuildPollMs)) {
    ctx.ui().Message(RebuildCaps.Text(0, ctx.shell.LangUI) + where, UiPort::Icon::Error);
    return RebuildOutcome::NotStarted;
  }
  if (!WaitFor(hooks, false, state.RebuildEndWaitMs, state.RebuildPollMs)) {
    ctx.ui().Message(RebuildCaps.Text(1, ctx.shell.LangUI) + where, UiPort::Icon::Warning);
    return RebuildOutcome::TimedOut;
  }
  state.RebuildDone = 1;
  return RebuildOutcome::Finished;
}

}  // namespace shell
