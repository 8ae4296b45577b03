/*
 * Checks that RegisterParams connects the shell's hooks to the parameter record and table, so that
 * the shell can ask for contract hour, day and corrector number, clear the table and switch
 * controls.
 */
#include "param_fixture.h"
#include "params/params_register.h"
#include "shell/hooks.h"

namespace {

using namespace paramtest;

class Register : public ParamTest {};

TEST_F(Register, ShellHooksReadTheRecordAndTheTable) {
  params::RegisterParams(ctx());
  shell::Hooks& sh = ctx().Part<shell::Hooks>();
  EXPECT_FALSE(sh.CorNumKnown());
  Slot(1, Bytes({10, 0, 9, 5}));
  SlotText(99, "4711");
  rec().ShowParams();
  EXPECT_TRUE(sh.CorNumKnown());
  EXPECT_EQ(sh.ContractHourText(), "09:00");
  EXPECT_EQ(sh.ContractDayText(), "05");
  EXPECT_EQ(sh.CorNumText(), "004711");
  sh.ClearParamTable();
  EXPECT_FALSE(sh.CorNumKnown());
  sh.SetControlVisible("TCorrect", "LabeledEdit16", true);
  EXPECT_TRUE(rec().Visible(params::LabeledEdit16));
}

TEST_F(Register, OtherWindowsKeepTheirVisibilitySlot) {
  QStringList seen;
  // The slot is set before registration, because RegisterParams has to keep the earlier handler
  // and pass it the calls for windows other than TCorrect.
  ctx().Part<shell::Hooks>().SetControlVisible = [&](const QString& w, const QString& c, bool) { seen << w + "." + c; };
  params::RegisterParams(ctx());
  ctx().Part<shell::Hooks>().SetControlVisible("TfChargBD", "Button1", false);
  EXPECT_EQ(seen, QStringList({"TfChargBD.Button1"}));
  EXPECT_TRUE(rec().Visible(params::Button1));
}

}  // namespace
