#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "seeds.h"
#include "sim/classic_corrector.h"

namespace faultruns {

// What a read-all run against the simulated classic corrector came to.
struct ClassicOutcome {
  bool ended = false;     // the reading window closed, or a request ended with no answer and nothing was left to happen
  bool success = false;   // the reading window closed after the run, and every request was answered
  bool noAnswer = false;  // a request ended through the no-answer outcome
  qint64 endMs = 0;       // time of the virtual clock when it ended (or stopped)
  int requests = 0;       // frames the corrector got
  QStringList messages;   // message boxes shown
  QMap<QString, QList<QStringList>> grids;  // the archive grids, every row but the head
  QString state;          // the link when the run stopped, for reports
};

struct ClassicRunSpec {
  std::function<void(int, quint8, quint8, sim::ReplyFaults&)> schedule;  // the simulator's faults
  std::function<int()> answerMs;  // how long a message box stays open
  qint64 limitMs = 0;             // the virtual clock stops here; 0: no limit
};

// One read-all run as a new user makes it: the default settings and reading boxes, the port
// set-up and version check, ЧИТАТЬ ВСЕ -> ДА; against the demo corrector of the classic
// line in process, on a virtual clock (the settings' time-out and tries, the write wait) and
// a line at 19200 baud; message boxes are answered late with the event loop running.
ClassicOutcome RunClassicReadAll(const ClassicRunSpec& plan);

// The longest a run may take: each request of the fault-free run asked for again by every
// refusal the decoders may make, every try waiting its whole time-out and its longest answer,
// and every message box open its longest; with the pauses of the reading run.
qint64 ClassicBound(const ClassicOutcome& faultFree);
// The most requests a run may make.
int ClassicMaxRequests(const ClassicOutcome& faultFree);

// Empty when the run kept the rules: it ended within the bound; no grid row holds a value
// the fault-free run does not hold at that place; a successful run holds every row of it.
QString JudgeClassic(const ClassicOutcome& run, const ClassicOutcome& faultFree);

// The fault-free run, made once per process.
const ClassicOutcome& ClassicFaultFree();

// Runs the schedule of one seed and judges it.
SeedVerdict ClassicSeed(quint32 seed);

}  // namespace faultruns
