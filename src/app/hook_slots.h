#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "shell/app_context.h"

namespace app {

// The hook sets of the program and their slots, so the wiring can be checked slot by slot.
// Each set's list names every member of the set (the build stops when one is missing).
using SlotVisit = std::function<void(const char* slot, bool filled)>;

struct HookSetEntry {
  const char* name;
  void (*walk)(shell::AppContext& ctx, const SlotVisit& visit);  // every slot of the context's set
};

const std::vector<HookSetEntry>& ProgramHookSets();

namespace slot_detail {

struct AnyMember {
  template <class T>
  operator T() const;
};

// The number of members of an aggregate.
template <class T, class... A>
consteval std::size_t MemberCount() {
  if constexpr (requires { T{A{}..., AnyMember{}}; })
    return MemberCount<T, A..., AnyMember>();
  else
    return sizeof...(A);
}

// A slot is filled when it holds a callable or an object, a table of openers when it has an
// entry.
template <class S>
bool Filled(const S& slot) {
  if constexpr (requires { slot.isEmpty(); })
    return !slot.isEmpty();
  else
    return static_cast<bool>(slot);
}

}  // namespace slot_detail
}  // namespace app

#define TAVO_SLOT_PARENS ()
#define TAVO_SLOT_EXPAND(...) TAVO_SLOT_EXPAND3(TAVO_SLOT_EXPAND3(TAVO_SLOT_EXPAND3(TAVO_SLOT_EXPAND3(__VA_ARGS__))))
#define TAVO_SLOT_EXPAND3(...) TAVO_SLOT_EXPAND2(TAVO_SLOT_EXPAND2(TAVO_SLOT_EXPAND2(TAVO_SLOT_EXPAND2(__VA_ARGS__))))
#define TAVO_SLOT_EXPAND2(...) TAVO_SLOT_EXPAND1(TAVO_SLOT_EXPAND1(TAVO_SLOT_EXPAND1(TAVO_SLOT_EXPAND1(__VA_ARGS__))))
#define TAVO_SLOT_EXPAND1(...) __VA_ARGS__
#define TAVO_SLOT_FOR_EACH(macro, ...) __VA_OPT__(TAVO_SLOT_EXPAND(TAVO_SLOT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TAVO_SLOT_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(TAVO_SLOT_FOR_EACH_AGAIN TAVO_SLOT_PARENS(macro, __VA_ARGS__))
#define TAVO_SLOT_FOR_EACH_AGAIN() TAVO_SLOT_FOR_EACH_STEP
#define TAVO_SLOT_ONE(slot) +1
#define TAVO_SLOT_VISIT(slot) visit(#slot, ::app::slot_detail::Filled(set.slot));

// One entry of ProgramHookSets(): the set and every one of its members.
#define TAVO_HOOK_SET(Set, ...)                                                                          \
  ::app::HookSetEntry {                                                                                 \
    #Set, [](::shell::AppContext& ctx, const ::app::SlotVisit& visit) {                                 \
      static_assert(::app::slot_detail::MemberCount<Set>() == 0 TAVO_SLOT_FOR_EACH(TAVO_SLOT_ONE, __VA_ARGS__), \
                    "every member of " #Set " is named in its slot list");                              \
      const Set& set = ctx.Part<Set>();                                                                 \
      TAVO_SLOT_FOR_EACH(TAVO_SLOT_VISIT, __VA_ARGS__)                                                  \
    }                                                                                                   \
  }
