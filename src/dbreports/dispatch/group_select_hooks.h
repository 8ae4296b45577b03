#pragma once
#include <QtGlobal>
#include <functional>

namespace dbreports {

// The group selection window of the database reports (0 chart, 1 report), filled by the
// group reports. Empty: a group report does not start.
struct GroupSelectHooks {
  std::function<void(quint8 mode)> ShowSelectBD;
};

}  // namespace dbreports
