#pragma once
#include <array>
#include <cstddef>
#include <utility>

#include "params/param_state.h"
#include "support/fuzz_context.h"

namespace fuzzsupport {

// The parameter state made anew at the end of the input, its table slots and coefficient
// entries emptied in place instead: they keep their memory for the next input's values. Declared
// after the input's Round, so that it runs before the Round clears the context.
class ParamsRound {
 public:
  explicit ParamsRound(params::ParamState& ps) : ps_(ps) {}
  ~ParamsRound() {
    FuzzContext::Flush();
    auto table = std::move(ps_.ParamTable);
    auto k300 = std::move(ps_.CoefTabK300);
    auto jlr = std::move(ps_.CoefTabJLR);
    ps_ = params::ParamState();
    Empty(table);
    Empty(k300);
    Empty(jlr);
    ps_.ParamTable = std::move(table);
    ps_.CoefTabK300 = std::move(k300);
    ps_.CoefTabJLR = std::move(jlr);
  }
  ParamsRound(const ParamsRound&) = delete;
  ParamsRound& operator=(const ParamsRound&) = delete;

 private:
  template <size_t N>
  static void Empty(std::array<QByteArray, N>& entries) {
    for (QByteArray& e : entries) e.truncate(0);
  }
  params::ParamState& ps_;
};

}  // namespace fuzzsupport
