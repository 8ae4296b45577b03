#pragma once
#include <QDateTime>

namespace sim {

class PagedCorrector;

// The demo metering point on a corrector of the paged-memory line, as tavo-sim --paged
// --demo-data serves it: hourly records of the last 42 days, daily records of the last 100
// gas days and monthly records of the last 24 accounting months (each stamped at the contract
// hour it begins at), with the gas values and the settings of the classic demo, and the
// device's pointers on the newest of each.
void LoadDemoSitePaged(PagedCorrector& dev, const QDateTime& now);

}  // namespace sim
