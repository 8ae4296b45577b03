#pragma once
#include <QDateTime>

namespace sim {

class PagedCorrector;

// The demo metering point on a corrector of the paged-memory line, as tavo-sim --paged
// --demo-data serves it: hourly records of the last 42 days, daily records at the contract
// hour of the last 100 days and monthly records at the first day's contract hour of the last
// 24 months, with the gas values of the classic demo, and the device's pointers on the
// newest of each.
void LoadDemoSitePaged(PagedCorrector& dev, const QDateTime& now);

}  // namespace sim
