#pragma once
#include <QString>

#include "join_report.h"
#include "poll_hooks.h"

namespace shell {
class AppContext;
}

namespace polling {

// The fields of a new journal record (position 1, the record number, left empty): a device
// record of the registry fields, or a group record (`reg` unused), in the polling mode and
// schedule row of now.
JoinRecord JoinRecordFields(shell::AppContext& ctx, const CorRegFields& reg, const QString& result, bool group);
// The one record of a newly created day table.
JoinRecord JoinPlaceholder(shell::AppContext& ctx);
// The number of the schedule row of the group whose start and end are those given, "0" when
// none; an end of 0 is the end of the day on both sides.
QString FindTimeListRow(shell::AppContext& ctx, const QString& group, int startMin, int endMin);

}  // namespace polling
