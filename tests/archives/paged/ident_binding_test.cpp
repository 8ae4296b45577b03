/*
 * Checks that identifying a device from page 0 reaches the shared parts of a real context: the
 * model profile, the parameters record, the paged state and the log. RegisterIdentHooks comes
 * first, and the program edition decides which path names the device.
 */
#include <gtest/gtest.h>

#include "archives/paged/ident_binding.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/rs_newc_record.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/params_hooks.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

TEST(IdentBinding, PageZeroIdentifiesTheDeviceInTheRecords) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  archives::RegisterIdentHooks(ctx);
  auto& rec = ctx.Part<archives::RsNewCRecord>();
  rec.RS_NewCReady = 1;
  rec.FrameLogOn = 1;
  rec.SetChecked(archives::RsNewCRecord::chDebug, true);
  sim::IdentSpec id;
  id.serN = 4711;
  // Bits 4 to 7 give sub-type 3, which in edition 8 becomes the TMAC variant through the program
  // name set next.
  id.wPgV0 = 0x0030;
  id.programName = "ABCDET";
  ctx.shell.ProgEdition = 8;
  archives::IdentifyPage0(ctx, sim::PagedCorrector::BuildIdentPage(id), true);
  const auto& prof = ctx.Part<params::ModelProfile>();
  EXPECT_EQ(prof.NewCorFlag, 1);
  EXPECT_EQ(prof.ModelName, QStringLiteral("ТАВО-TMAC"));
  EXPECT_EQ(ctx.Part<params::CorrectRecord>().Text(QStringLiteral("StaticText1")), QStringLiteral("004711"));
  EXPECT_EQ(ctx.Part<archives::PagedState>().TmacVariant, 1);
  EXPECT_EQ(ctx.Part<params::Hooks>().NewCIdentSerial(), QStringLiteral("4711"));
  bool keyLogged = false;
  for (const auto& line : rec.Log()) keyLogged |= line.text == QStringLiteral("dSerN=4711");
  EXPECT_TRUE(keyLogged);

  id.wPgV0 = 0x00A0;  // model code 5 through the profile path
  ctx.shell.ProgEdition = 10;
  // Runs on the same context, so the second identification must replace the name left by the
  // first.
  archives::IdentifyPage0(ctx, sim::PagedCorrector::BuildIdentPage(id), false);
  EXPECT_EQ(prof.ModelFlags[5], 1);
  EXPECT_EQ(prof.ModelName, QStringLiteral("ЖЛЗ"));
}

}  // namespace
