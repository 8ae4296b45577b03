#pragma once
#include <QStringList>
#include <random>

#include "sim/paged_corrector.h"

namespace faultruns {

// A seeded schedule of the paged-memory corrector's faults, spread over a whole read: each
// request may get no answer; a page, direct-access or Modbus answer a wrong CRC; a block
// stream a damaged entry or a stop part-way (a short block); any answer may come in chunks
// with pauses between them.
class PagedSchedule {
 public:
  explicit PagedSchedule(quint32 seed);
  void operator()(int request, sim::PagedRequest kind, sim::PagedReplyFaults& f);
  // One line per request that got a fault.
  const QStringList& Journal() const { return journal_; }

 private:
  bool Chance(double p);
  int Between(int lo, int hi);

  std::mt19937 rng_;
  QStringList journal_;
};

}  // namespace faultruns
