#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace dbreports {

// The two heading lines of a corrector from the report window's registry labels: type and
// serial, organisation (padded to 32) and branch; both empty for English.
QStringList CorHeadLinesBD(shell::AppContext& ctx);
// PrCorHeadBD: an empty line and the two heading lines; while a CSV report file is open also
// one CSV line of both, joined by a blank.
void PrCorHeadBD(shell::AppContext& ctx);

}  // namespace dbreports
