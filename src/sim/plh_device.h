#pragma once
#include "paged_corrector.h"

namespace sim {

// A PLH device on the paged-memory line: page 0 names the PLH family (model code 4 in the
// option word), writes need the administrator level (id 53 with adminPassword), and a
// function-16 write of a number outside its dictionary range (the floats Qmax, Qmin, Qtrn,
// Qtrs, the meter number and reading) is refused with exception 0x03. Exceptions and
// silence on demand come from the corrector's faults. The identification is id with the PLH
// option word; its serial number is also the corrector number.
void MakePlhDevice(PagedCorrector& dev, IdentSpec id, quint32 adminPassword);

// The option word of page 0 that names the PLH family.
inline constexpr quint16 kPlhOptionWord = 0x80;

}  // namespace sim
