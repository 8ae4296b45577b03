#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "seeds.h"
#include "sim/paged_corrector.h"

namespace faultruns {

// What a paged-memory read came to.
struct PagedOutcome {
  bool ended = false;      // the read ended by itself before the limit
  bool success = false;    // it ended as finished
  bool exchangeError = false;  // it ended with the exchange error (the device did not answer)
  qint64 endMs = 0;        // time of the virtual clock when it ended (or was stopped)
  int requests = 0;        // requests the device took
  int blocks = 0;          // of them block requests
  bool blockReading = false;  // the device offered block reading and the read used it
  int timeoutMs = 0, tries = 0;  // the reply time-out and tries of the read
  QStringList messages;
  QByteArray pageFile;     // the device's page file after the read
  QString state;           // the exchange when it stopped, for reports
};

struct PagedRunSpec {
  std::function<void(int, sim::PagedRequest, sim::PagedReplyFaults&)> schedule;
  bool blocks = false;  // through a modem with direct access: the device's rings read in blocks
  bool offerBlocks = true;  // the device answers the direct-access request
  qint64 limitMs = 0;   // the read is stopped here; 0: no limit
};

// One selective read of the hourly, daily (with alarm pages) and interventions data sets, as
// the exchange window runs it, from a paged-memory corrector in process, on a virtual clock
// (the settings' time-out and tries, the port set-up waits) and a line at 115200 baud.
PagedOutcome RunPagedRead(const PagedRunSpec& plan);

// The longest a read may take and the most requests it may make: each page of the fault-free
// read, and each page of its blocks asked for alone, with every try waiting its time-out.
qint64 PagedBound(const PagedOutcome& faultFree);
int PagedMaxRequests(const PagedOutcome& faultFree);

// Empty when the read kept the rules: it ended within the bound of the fault-free read of its
// settings; every page it stored is the page of the fault-free read that went the same way
// (in blocks, or page by page when the device did not offer blocks) or a page never read; a
// finished read stored them all.
QString JudgePaged(const PagedOutcome& run, const PagedOutcome& faultFree);

// The fault-free reads made once per process: page by page, in blocks, and through a modem
// from a device that offers no blocks.
const PagedOutcome& PagedFaultFree(bool blocks, bool offerBlocks = true);
// Runs the schedule of one seed (odd seeds read in blocks) and judges it.
SeedVerdict PagedSeed(quint32 seed);

}  // namespace faultruns
