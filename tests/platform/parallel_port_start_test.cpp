#include <gtest/gtest.h>

#include "platform/parallel_port.h"
#include "platform/shell_hooks.h"
#include "shell/app_context.h"
#include "shell/apply_settings.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

// The start's port options with the platform's own probe in the slot: a machine without a
// parallel port device has the ppdev interface all the same, so the base editions start
// without a box and apply the serial part of the options.
TEST(ParallelPortStart, NoPortDeviceGivesNoBoxAndTheSerialOptionsApply) {
  for (int lpt = 0; lpt < 3; ++lpt) {
    for (int edition : {0, 1, 2}) {
      testsupport::TempHome home;
      shell::AppContext& ctx = home.ctx();
      platform::BindShellHooks(ctx);
      ctx.shell.ProgEdition = quint8(edition);
      R& rec = ctx.Part<R>();
      rec.CheckLptRadio(lpt);
      rec.SetChecked(R::cbModem_MB, true);
      shell::ResetWorkState(ctx);
      EXPECT_TRUE(home.ui().messages.isEmpty()) << edition << " LPT" << lpt + 1 << ": "
                                                << home.ui().messages.join('|').toStdString();
      EXPECT_TRUE(rec.Checked(R::CheckBox_ModemYes)) << "the serial options were applied, edition " << edition;
    }
  }
}

TEST(ParallelPortStart, ProbeReportsTheInterfaceWhateverTheDevices) {
  testsupport::TempHome home;
  platform::BindShellHooks(home.ctx());
  const auto& probe = home.ctx().Part<shell::Hooks>().ProbeParallelPort;
  ASSERT_TRUE(probe);
  for (int n : {0, 1, 2}) {
    const shell::ParPortProbe p = probe(n);
    EXPECT_EQ(p.device, platform::ParPortDevicePath(n));
    EXPECT_EQ(p.present, platform::PpdevInterfacePresent());
    EXPECT_EQ(p.reason.isEmpty(), p.present) << "a missing interface says why";
  }
#if defined(__linux__)
  EXPECT_TRUE(platform::PpdevInterfacePresent());
#endif
}

}  // namespace
