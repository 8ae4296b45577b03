/*
 * Tests the logic behind the password and calibration windows without opening a dialog.
 * PassEnterKey sends a role's password, and once the corrector has acknowledged it PassWindowState
 * tells which edits and buttons are open; PassChangeKey then sends a new password if the
 * confirmation repeats it. The calibration test needs only a grid and the settings.
 */
#include "params/calibration.h"
#include "params/param_edit.h"
#include "params/password_entry.h"
#include "params/saved_set_program.h"
#include "shell/poll_flags.h"
#include "shell/grid_model.h"
#include "sim_write_fixture.h"

namespace {

using namespace paramtest;

class PasswordWindow : public SimWrite {
 protected:
  // Indexed by role, like the arrays of new passwords below: 5 is the configurator, 6 the
  // verifier.
  std::array<QString, params::kRoles> captions{"A", "B", "C", "E", "F", "K", "P"};
};

TEST_F(PasswordWindow, ConfiguratorPasswordOpensOnlyItsChangeEdit) {
  ASSERT_TRUE(params::PassEnterKey(ctx, 5, "3333", captions[5], params::kKeyEnter));
  AckAndReRead();
  EXPECT_EQ(ps.CorAccessLevel, 3);
  const params::PassWindowView v = params::PassWindowState(ctx);
  for (int r = 0; r < params::kRoles; ++r) EXPECT_EQ(v.changeEnabled[r], r == 5) << r;
  EXPECT_TRUE(v.confirmEnabled);
  EXPECT_FALSE(v.restartEnabled);

  // A change that the confirmation does not repeat is not sent.
  std::array<QString, params::kRoles> fresh;
  // Only the logged-in role's entry is filled; the others stay empty.
  fresh[5] = "5555";
  const int writes = dev.writes.size();
  EXPECT_FALSE(params::PassChangeKey(ctx, fresh, captions, "5556", params::kKeyEnter));
  EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QString::fromUtf8("Ошибка ввода!!!"));
  EXPECT_EQ(dev.writes.size(), writes);

  params::CloseAccess(ctx);
  EXPECT_FALSE(params::PassWindowState(ctx).confirmEnabled);
  EXPECT_EQ(ps.CorAccessLevel, 0);
}

TEST_F(PasswordWindow, VerifierEnablesRestartAndBusyPortRefuses) {
  ASSERT_TRUE(params::PassEnterKey(ctx, 6, "4444", captions[6], params::kKeyEnter));
  AckAndReRead();
  EXPECT_EQ(ps.CorAccessLevel, 4);
  EXPECT_TRUE(params::PassWindowState(ctx).restartEnabled);
  std::array<QString, params::kRoles> fresh;
  fresh[6] = "5555";
  EXPECT_TRUE(params::PassChangeKey(ctx, fresh, captions, "5555", params::kKeyEnter));
  AckAndReRead();
  EXPECT_EQ(dev.passwords.value(54), 5555u);  // the change id of the verifier

  const int writes = dev.writes.size();
  // A running step timer counts as a busy port. It is switched off again below so that the next
  // refusal is due to the key, which is not Enter.
  L.poll.StepTimerOn = true;
  EXPECT_FALSE(params::PassEnterKey(ctx, 0, "1111", captions[0], params::kKeyEnter));
  EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QString::fromUtf8("Внимание!!!  Порт занят"));
  L.poll.StepTimerOn = false;
  EXPECT_FALSE(params::PassEnterKey(ctx, 0, "1111", captions[0], 'A'));
  EXPECT_EQ(dev.writes.size(), writes);
}

TEST(Calibration, WindowOpensOnARightClickOnAFilledRowInEdition8) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  shell::GridModel grid;
  grid.SetRowCount(7);
  // Only row 1 is filled, so a right click on row 2 must not open the window.
  grid.SetCell(1, 1, "1.00000");
  grid.SetCell(2, 1, "0.50000");
  ctx.shell.ProgEdition = 8;
  EXPECT_TRUE(params::CalWindowOpens(ctx, true, grid, 1));
  EXPECT_FALSE(params::CalWindowOpens(ctx, false, grid, 1));
  EXPECT_FALSE(params::CalWindowOpens(ctx, true, grid, 2));
  ctx.shell.ProgEdition = 3;
  EXPECT_FALSE(params::CalWindowOpens(ctx, true, grid, 1));
  ctx.Part<params::ParamSettings>().DefaultPassText = "1234";
  const params::CalWindowTexts t = params::CalWindowInit(ctx, grid, 1);
  // The password comes from the settings, coefficient B from column 2 of the clicked row.
  EXPECT_EQ(t.password, "1234");
  EXPECT_EQ(t.coefB, "0.50000");
}

}  // namespace
