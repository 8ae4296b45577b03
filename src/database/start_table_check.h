#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace database {

// The start-up's check of every table file found in the data folders (the registry, the gas
// table, every corrector's tables and the journals): a file holding anything the program does
// not make for its kind (TableFileFault, without the quick check) is set aside, renamed with
// ".refused" added (its hot journal with it), so that no table opens it; one message names each
// such file and what it held. Answers the files set aside.
QStringList RefuseForeignTables(shell::AppContext& ctx);

}  // namespace database
