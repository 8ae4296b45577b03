#pragma once
#include <QString>
#include <functional>

namespace archives {

// Work of later parts of the paged-memory line that the code here starts; an empty slot
// does nothing.
struct PagedHooks {
  std::function<void(const QString& line)> LogScanLine;  // last-poll scan log
};

}  // namespace archives
