#include <gtest/gtest.h>

#include "archives/classic/correct_binding.h"
#include "params/correct_menu.h"
#include "support/temp_home.h"

// The parameters window's items for the reading options, the port set-up, the memory keys
// and the debugger come on once their windows are bound, and each asks for its window.
TEST(CorrectBinding, WindowItemsOpenTheirWindows) {
  struct Case {
    const char* item;
    const char* window;
  };
  const Case cases[] = {{"N13", "TInReadCor:0"}, {"N111", "TFlash:0"}, {"RS2321", "TDebug_RS:0"}};
  testsupport::TempHome home;
  for (const Case& c : cases) EXPECT_FALSE(params::CorMenuItemReady(home.ctx(), c.item)) << c.item;
  archives::BindCorrectWindow(home.ctx());
  for (const Case& c : cases) {
    home.ui().opened.clear();
    ASSERT_TRUE(params::CorMenuItemReady(home.ctx(), c.item)) << c.item;
    params::CorMenuCommand(home.ctx(), c.item);
    EXPECT_TRUE(home.ui().opened.contains(c.window)) << c.item << " opened " << home.ui().opened.join(",").toStdString();
  }
}
