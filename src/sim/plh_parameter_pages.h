#pragma once
#include <QByteArray>

namespace sim {

class PagedCorrector;

// A PLH device keeps what a function-16 write stores in the pages the program reads: the
// value field of register-map row `row` (the bytes after the corrector number) goes into
// the parameter-reply page (texts, flows, meter number, the configuration bytes of the pulse
// factor, contract hour, winter/summer switch and meter output), the EIC text of page 2, or
// page 4 (the clock, the meter reading). Rows without a place in the pages change nothing.
void PutPlhParameter(PagedCorrector& dev, int row, const QByteArray& value);

}  // namespace sim
