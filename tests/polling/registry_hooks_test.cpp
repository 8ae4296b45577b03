/*
 * Drives the polling hooks against a registry that holds one registered corrector and checks what
 * they return. BindRegistryHooks runs first, because the hooks are taken from the context after
 * it. The phone and the dial settings are both read from CorLinkCfg, which the test fills by hand
 * and later from the registry row.
 */
#include <gtest/gtest.h>

#include "database/link_cfg.h"
#include "database/registry_fixture.h"
#include "link/classic_link.h"
#include "polling/dial_layer.h"
#include "polling/poll_hooks.h"
#include "polling/registry_hooks.h"

namespace {

TEST(RegistryHooks, PollingReadsTheRegistryRowAndTheLinkPhone) {
  dbtest::RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  polling::BindRegistryHooks(home.ctx());
  const polling::PollHooks& h = home.ctx().Part<polling::PollHooks>();
  const std::optional<polling::CorRegFields> found = h.SelCorBD("t123456");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Identif, "t123456");
  EXPECT_EQ(found->SerialNum, "123456");
  EXPECT_EQ(found->TypeMesk, QStringLiteral(u"ТАВО-2.01  "));
  EXPECT_FALSE(h.SelCorBD("t654321"));

  // Refers to the hook and not to a result, so each dial() below builds its settings again from
  // the current CorLinkCfg.
  const auto& dial = home.ctx().Part<polling::DialLayer>().ReadDialCfg;
  EXPECT_EQ(dial().LabeledEdit_LineInitMod, "AT&FE0S0=0");  // nothing read yet: the defaults
  EXPECT_EQ(dial().SpinEdit_TimeConnect, 60);
  database::LinkCfg& cfg = home.ctx().Part<database::LinkCfgState>().CorLinkCfg;
  cfg[database::kLinkCfgTelCor] = "0441234567";
  cfg[database::kLinkCfgTimeConnect] = "90";
  cfg[database::kLinkCfgLineInitMod] = "ATZ";
  EXPECT_EQ(h.CorLinkPhone(), "0441234567");
  EXPECT_EQ(dial().LabeledEdit_TelCor, "0441234567");
  EXPECT_EQ(dial().LabeledEdit_LineInitMod, "ATZ");
  EXPECT_EQ(dial().SpinEdit_TimeConnect, 90);

  // The row found gives the polled corrector's address and link settings.
  ASSERT_TRUE(h.SelCorBD("t123456"));
  // Takes no id, so the row must have been selected before it; the phone and init string set by
  // hand above are replaced.
  h.RdCorLinkCfgBD();
  EXPECT_EQ(home.ctx().Part<devlink::ClassicLink>().AdrCor, 17);
  EXPECT_EQ(h.CorLinkPhone(), "cfg5");
  EXPECT_EQ(dial().LabeledEdit_LineInitMod, "cfg13");
  EXPECT_EQ(cfg[15], "010000000000");
}

}  // namespace
