#include "paged_schedule.h"

namespace faultruns {

namespace {
constexpr int kMaxGapMs = 40;

const char* KindName(sim::PagedRequest kind) {
  switch (kind) {
    case sim::PagedRequest::Page: return "page";
    case sim::PagedRequest::DirectAccess: return "direct access";
    case sim::PagedRequest::Block: return "block";
    default: return "Modbus";
  }
}
}  // namespace

PagedSchedule::PagedSchedule(quint32 seed) : rng_(seed) {}

bool PagedSchedule::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

int PagedSchedule::Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

void PagedSchedule::operator()(int request, sim::PagedRequest kind, sim::PagedReplyFaults& f) {
  QStringList t;
  // A read asks for hundreds of pages with three tries each: faults of single answers are
  // rarer than the classic line's, so that most reads still reach their end.
  if (Chance(0.02)) {
    f.silence = true;
    t << QStringLiteral("no answer");
  }
  if (kind == sim::PagedRequest::Block) {
    if (Chance(0.2)) {
      f.damageAt = Between(0, 49);
      t << QStringLiteral("entry %1 damaged").arg(f.damageAt);
    }
    if (Chance(0.2)) {
      f.cutAfter = Between(0, 49);
      t << QStringLiteral("stops after %1 entries").arg(f.cutAfter);
    }
  } else if (Chance(0.02)) {
    f.badCrc = true;
    t << QStringLiteral("bad CRC");
  }
  if (Chance(0.15)) {
    for (int i = Between(1, 3); i > 0; --i) f.split << Between(1, 600);
    f.gapMs = Between(0, kMaxGapMs);
    t << QStringLiteral("%1 chunks, gap %2 ms").arg(f.split.size() + 1).arg(f.gapMs);
  }
  if (!t.isEmpty()) journal_ << QStringLiteral("request %1 (%2): %3").arg(request).arg(KindName(kind), t.join(QStringLiteral(", ")));
}

}  // namespace faultruns
