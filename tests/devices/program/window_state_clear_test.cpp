// The window state the main window clears at its start and on the КОРРЕКТОР command,
// through the program's own registration: the sensor-bus controller's dialogue bytes go
// with those of the other device windows.
#include <gtest/gtest.h>

#include "devices/uvor/qzm_state.h"
#include "devices/xmc/xmc_state.h"
#include "program_home.h"
#include "shell/main_hooks.h"

namespace {

TEST(WindowStateClear, TheControllersDialogueIsClearedAtStartAndByTheCorrectorCommand) {
  for (auto slot : {&shell::MainHooks::ClearTransientState, &shell::MainHooks::PrepareDeviceWindows}) {
    programtest::ProgramHome home(9);
    auto& ctx = home.ctx();
    auto& x = ctx.Part<devices::XmcState>();
    for (quint8* b : {&x.XmcDlgKind, &x.XmcActive, &x.XmcReplyOk, &x.XmcTryNo, &x.XmcStopReq, &x.XmcExcFlag,
                      &x.XmcArcReplyOk, &x.XmcWrPhase, &x.XmcFilePhase})
      *b = 3;
    x.XmcVersion = QStringLiteral("v1.07");
    ctx.Part<devices::QzmState>().TaskOpen = 1;
    const auto& clear = ctx.Part<shell::MainHooks>().*slot;
    ASSERT_TRUE(clear);
    clear();
    EXPECT_EQ(x.XmcDlgKind + x.XmcActive + x.XmcReplyOk + x.XmcTryNo + x.XmcStopReq + x.XmcExcFlag + x.XmcArcReplyOk +
                  x.XmcWrPhase + x.XmcFilePhase,
              0);
    EXPECT_EQ(x.XmcVersion, QStringLiteral("v1.07")) << "what was read stays";
    EXPECT_EQ(ctx.Part<devices::QzmState>().TaskOpen, 0) << "the other device windows are cleared as before";
  }
}

}  // namespace
