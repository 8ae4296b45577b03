#pragma once
#include "link/debug_log.h"
#include "support/fuzz_context.h"

namespace fuzzsupport {

// Empties the link debugger's two logs when the input ends, after the actions it deferred:
// the link writes nothing else of the debugger, so its record need not be made anew, and
// what the input logged is released within it.
class LinkLogs {
 public:
  explicit LinkLogs(FuzzContext& fc) : fc_(fc) {}
  ~LinkLogs() {
    FuzzContext::Flush();
    auto& log = fc_.ctx().Part<devlink::DebugLog>();
    log.Clear(devlink::DebugLog::Memo1);
    log.Clear(devlink::DebugLog::Memo2);
  }
  LinkLogs(const LinkLogs&) = delete;
  LinkLogs& operator=(const LinkLogs&) = delete;

 private:
  FuzzContext& fc_;
};

}  // namespace fuzzsupport
