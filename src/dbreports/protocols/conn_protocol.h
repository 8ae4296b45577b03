#pragma once
#include <QString>
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace dbreports {

// The counters of a connection protocol.
struct ConnCounters {
  qint64 DevConn = 0, RepConn = 0;  // connections of the device and of the report
  qint64 DevSec = 0, RepSec = 0;    // their connection seconds
  bool AnyRow = false;              // a connection row was written
};

// The connection protocol of the "модем БД" polls of the registry filters' correctors or of
// a group; the report total, or the no-data line when no connection was written. True.
bool PrConnProtocol(shell::AppContext& ctx);
// Every corrector of the registry query: its last connection ("Дата" off) or its connections
// of the period with the device total ("Дата" on).
void ConnProtOfCorList(shell::AppContext& ctx, ConnCounters& n);
// ConnProtOfCorList for each corrector of the hidden group grid.
void ConnProtOfGroup(shell::AppContext& ctx, ConnCounters& n);

// The header line in the report language (empty for English); separators are as long.
QString ConnHeader(shell::AppContext& ctx);
void PrConnHead(shell::AppContext& ctx);
// The read-book's current row as a connection row, its seconds counted.
void PrConnRow(shell::AppContext& ctx, ConnCounters& n);
// The total line of a device (the error of its last row) or of the report, then a separator.
void PrConnTotal(shell::AppContext& ctx, bool device, qint64 count, qint64 seconds);

}  // namespace dbreports
