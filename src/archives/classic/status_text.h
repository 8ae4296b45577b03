#pragma once
#include <QString>

namespace archives {

// Status text of an hourly, daily or monthly record from its status words A (offset 27)
// and B (offset 29): "xxx/" then bits 11..0 by the pair (B, A) as x . o O; the first three
// characters become З, И, В for bits 14, 13, 12 of A.
QString ArcStatusText(quint16 a, quint16 b);

}  // namespace archives
