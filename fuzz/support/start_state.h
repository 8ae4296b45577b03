#pragma once
#include "shell/app_context.h"

namespace fuzzsupport {

// A plain state object (a struct of values) as it was before the first input, put back at the
// end of every input, so that each input starts where the first one did and what it made is
// released within it (a control record the Round puts back itself). The kept copy shares its
// texts with the object, so putting it back frees what the input made and allocates nothing.
template <class T>
class StartPart {
 public:
  explicit StartPart(shell::AppContext& ctx) : part_(ctx.Part<T>()), start_(part_) {}
  void Restore() { part_ = start_; }

 private:
  T& part_;
  const T start_;
};

}  // namespace fuzzsupport
