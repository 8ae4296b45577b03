#pragma once
#include <QtGlobal>
#include <optional>

#include "csd_gprs_page.h"

namespace devices {

// The permission table's exchange: the read or write machine and the version test.
struct CsdGprsState {
  quint8 CsdGprsRdWrMode = 0;  // 1 write, 2 read
  quint16 CsdGprsStep = 0;
  quint8 CsdGprsWaitTicks = 0;  // ticks of the one-second timer
  quint16 CsdGprsSeconds = 0;
  quint8 CsdGprsVersionOk = 0;
  // The device's check-word rule of the 202 request; without it the table is not written.
  std::optional<CodeBlockRule> CodeRule;
};

}  // namespace devices
