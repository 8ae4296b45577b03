/*
 * Checks that form openers registered through a FormOpenerScope can be called while the scope
 * lives and are gone after it.
 */
#include <gtest/gtest.h>

#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "support/temp_home.h"

namespace {

TEST(FormOpenerScope, OpenersLiveAsLongAsTheScope) {
  testsupport::TempHome home;
  auto& openers = home.ctx().Part<shell::MainHooks>().FormOpeners;
  int opened = 0;
  // Added directly, not through the scope, to show that the scope's end removes its own names and
  // does not empty the table.
  openers.insert("TKept", [](int) {});
  {
    shell::FormOpenerScope scope(home.ctx(), {{"TfOne", [&](int mode) { opened += mode; }}, {"TfTwo", [](int) {}}});
    ASSERT_TRUE(openers.contains("TfOne"));
    openers.value("TfOne")(3);
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(openers.contains("TfTwo"));
  }
  EXPECT_FALSE(openers.contains("TfOne"));
  EXPECT_FALSE(openers.contains("TfTwo"));
  EXPECT_TRUE(openers.contains("TKept")) << "openers of others stay";
}

}  // namespace
