#pragma once
#include <QHash>
#include <QStringList>
#include <atomic>
#include <random>

#include "sim/classic_corrector.h"

namespace faultruns {

// A seeded schedule of the classic corrector's faults, spread over a whole run: each request
// may get no answer, the alarm-change signal instead of the answer or just before it (split
// too), an extra byte, a bad checksum, a spoiled record check byte (an archive block, at most
// three times per block, so that a sound copy still comes within the decoder's tries), and
// an answer split into chunks with pauses between them. The same seed gives the same faults
// for the same requests.
class ClassicSchedule {
 public:
  explicit ClassicSchedule(quint32 seed);
  // The simulator's schedule slot.
  void operator()(int request, quint8 cmd, quint8 arg, sim::ReplyFaults& f);
  // How long the person takes to answer a message box, ms.
  int AnswerMs();
  // One line per request that got a fault.
  const QStringList& Journal() const { return journal_; }

 private:
  bool Chance(double p);
  int Between(int lo, int hi);
  QList<int> Cuts(int parts, int maxSize);

  std::mt19937 rng_;
  QHash<int, int> spoiled_;  // archive block -> deliveries with a spoiled record
  QStringList journal_;
};

// The combination a user met on one block: the first hourly block's answer comes first with
// an extra byte (left to the time-out), then twice with a spoiled record check byte; as the
// request goes out again the unasked alarm signal comes in 3 + 3 bytes, its second half
// together with the start of the sound answer, whose three chunks come 30 ms apart.
class OneBlockCombination {
 public:
  static constexpr quint8 kBlock = 52;
  void operator()(int request, quint8 cmd, quint8 arg, sim::ReplyFaults& f);
  int Deliveries() const { return deliveries_; }

 private:
  std::atomic<int> deliveries_{0};  // the simulator may serve from a thread of its own
};

// Text of one request's faults, for journals.
QString FaultsText(const sim::ReplyFaults& f);

}  // namespace faultruns
