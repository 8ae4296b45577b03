#include <gtest/gtest.h>

#include "shell/app_context.h"

namespace {

// A part whose constructor makes the part below it, down to Chain<0>: each first use gives a
// new slot, so the slots grow while the outer constructors still run.
template <int N>
struct Chain {
  explicit Chain(shell::AppContext& ctx) : below(&ctx.Part<Chain<N - 1>>()) {}
  Chain<N - 1>* below;
};

template <>
struct Chain<0> {
  int value = 7;
};

template <int N>
void ExpectLinked(shell::AppContext& ctx) {
  EXPECT_EQ(ctx.Part<Chain<N>>().below, &ctx.Part<Chain<N - 1>>()) << "level " << N;
  if constexpr (N > 1) ExpectLinked<N - 1>(ctx);
}

TEST(AppContext, PartMadeWhileMakingAnotherIsKeptOnce) {
  shell::AppContext ctx(shell::ProgPaths(QStringLiteral("/tmp/")));
  Chain<40>& top = ctx.Part<Chain<40>>();
  EXPECT_EQ(&ctx.Part<Chain<40>>(), &top);
  ExpectLinked<40>(ctx);
  EXPECT_EQ(ctx.Part<Chain<0>>().value, 7);
}

}  // namespace
