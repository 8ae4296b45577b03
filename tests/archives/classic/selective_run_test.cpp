/*
 * Checks that registering selective reading connects it to the parameters side: showing the
 * parameters fills the archive pointers, and two menu slots reach their actions.
 */
#include <gtest/gtest.h>

#include "archives/classic/selective_read.h"
#include "archives/classic/selective_run.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_register.h"
#include "support/temp_home.h"

namespace {

TEST(SelectiveRun, ShowParamsTakesTheWritePointersOnTheClassicLineOnly) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  params::RegisterParams(ctx);
  archives::RegisterSelectiveReading(ctx);
  auto& table = ctx.Part<params::ParamState>().ParamTable;
  table[16] = QByteArray::fromHex("01006400");  // hourly write pointer 100
  table[19] = QByteArray::fromHex("11000000");  // daily write pointer 17
  ctx.Part<params::CorrectRecord>().ShowParams();
  // Held by reference, so the later check sees the live table and not an earlier copy.
  const archives::ArcPointerTable& ptr = ctx.Part<archives::LastPollState>().ArcPointers;
  EXPECT_EQ(ptr[1], 1);
  EXPECT_EQ(ptr[2], 100);
  EXPECT_EQ(ptr[5], 17);

  // These bytes would give an hourly pointer of 255, so the 100 that stays proves that the flag
  // kept the table from being refilled.
  table[16] = QByteArray::fromHex("0000ff00");
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  archives::SetArcPointersFromPar(ctx);
  EXPECT_EQ(ptr[2], 100) << "the paged-memory line keeps its own pointers";
}

}  // namespace

namespace {

TEST(SelectiveRun, ParametersWindowItemsReachTheGapCheckAndTheAlarmCodes) {
  testsupport::TempHome home;
  archives::RegisterSelectiveReading(home.ctx());
  params::CorrectHooks& menu = home.ctx().Part<params::CorrectHooks>();
  ASSERT_TRUE(menu.CheckArcGaps && menu.ShowHhs_cr) << "the items N1 and N27 are enabled by their slots";
  // The check is expected to leave its result file even in a fresh home with no archives read.
  menu.CheckArcGaps();
  EXPECT_TRUE(home.Exists("Current\\ErrGr.000"));
  // The list of opened windows holds this entry alone, so the gap check before it opened none.
  menu.ShowHhs_cr();
  EXPECT_EQ(home.ui().opened, QStringList({"THhs_cr:0"}));
}

}  // namespace
