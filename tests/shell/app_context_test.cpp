#include <gtest/gtest.h>

#include <utility>

#include "shell/app_context.h"
#include "support/temp_home.h"

namespace {

template <int N>
struct Filler {
  int value = N;
};

// A part whose constructor makes more parts than the context has room for yet.
struct MakesOthers {
  explicit MakesOthers(shell::AppContext& ctx) { Make(ctx, std::make_integer_sequence<int, 64>()); }
  template <int... N>
  void Make(shell::AppContext& ctx, std::integer_sequence<int, N...>) {
    sum = (ctx.Part<Filler<N>>().value + ...);
  }
  int sum = 0;
};

TEST(AppContext, APartMadeWhileMakingAnotherKeepsBoth) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  MakesOthers& first = ctx.Part<MakesOthers>();
  EXPECT_EQ(first.sum, 63 * 64 / 2);
  EXPECT_EQ(&ctx.Part<MakesOthers>(), &first);
  EXPECT_EQ(ctx.Part<Filler<63>>().value, 63);
}

}  // namespace
