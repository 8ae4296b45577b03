#include <gtest/gtest.h>

#include <utility>

#include "shell/app_context.h"
#include "support/temp_home.h"

namespace {

// Parts that count how often they are made. The outer one makes, in its constructor, more
// parts of new types than the context has slots, so the slots move while its own is filled.
template <int N>
struct Inner {
  static inline int made = 0;
  Inner() { ++made; }
  int value = N;
};

constexpr int kInner = 512;

template <int... N>
int SumOfInner(shell::AppContext& ctx, std::integer_sequence<int, N...>) {
  const int values[] = {ctx.Part<Inner<N>>().value...};
  int sum = 0;
  for (int v : values) sum += v;
  return sum;
}

struct Outer {
  static inline int made = 0;
  explicit Outer(shell::AppContext& ctx) : sum(SumOfInner(ctx, std::make_integer_sequence<int, kInner>())) { ++made; }
  int sum;
};

TEST(AppContextParts, APartWhoseConstructorMakesNewPartsIsKeptOnce) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  Outer& first = ctx.Part<Outer>();
  EXPECT_EQ(first.sum, kInner * (kInner - 1) / 2);
  EXPECT_EQ(&ctx.Part<Outer>(), &first);
  EXPECT_EQ(Outer::made, 1);
  EXPECT_EQ(&ctx.Part<Inner<kInner - 1>>(), &ctx.Part<Inner<kInner - 1>>());
  EXPECT_EQ(Inner<0>::made, 1);
  EXPECT_EQ(Inner<kInner - 1>::made, 1);
}

}  // namespace
