/*
 * Creates the context with its default clock and UI port, and releases its parts newest first.
 */
#include "app_context.h"

#include <atomic>

namespace shell {

AppContext::AppContext(ProgPaths paths, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), clock_(std::make_unique<Clock>()),
      ui_(std::make_unique<RecordingUiPort>()) {}

AppContext::~AppContext() {
  // Leaves order_ as the context's only owner, so the pops below destroy the newest part first.
  parts_.clear();
  while (!order_.empty()) order_.pop_back();
}

std::size_t AppContext::NextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void AppContext::Defer(std::function<void()> action, int delayMs) {
  clock_->CallAfter(delayMs, this, std::move(action));
}

}  // namespace shell
