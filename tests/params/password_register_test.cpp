#include <gtest/gtest.h>

#include "link/handlers.h"
#include "params/params_register.h"
#include "support/temp_home.h"

// The debugger masks the values written to the password registers of the register map.
TEST(PasswordRegisters, TheLinkKnowsThemFromTheRegisterMap) {
  testsupport::TempHome home;
  params::RegisterParams(home.ctx());
  const auto& is = home.ctx().Part<devlink::Handlers>().IsPasswordRegister;
  ASSERT_TRUE(is);
  for (int reg : {1792, 1856, 1872, 2048, 2112, 2128}) EXPECT_TRUE(is(quint16(reg))) << reg;
  for (int reg : {0, 272, 1888, 1600}) EXPECT_FALSE(is(quint16(reg))) << reg;
}
