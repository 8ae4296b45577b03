#pragma once
#include <QList>
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The statistics columns chosen, one "0"/"1" character a column in column order, at most 18;
// a missing character counts as not chosen. Empty until Current\PutSet.000 is read.
struct StatSelection {
  QString PutSetStr;
};

// Any column is chosen.
bool AnyStatItemOn(shell::AppContext& ctx);
// The first 18 characters of the first line of Current\PutSet.000 as PutSetStr; without the
// file PutSetStr keeps its value.
void RdPutSetFile(shell::AppContext& ctx);
// The check state of each of the 18 columns in the selection window: checked unless its
// character is "0" or missing.
QList<bool> PutSetChecks(shell::AppContext& ctx);
// The check states of the first 18 columns as PutSetStr, written as the one line of the file.
// A file that cannot be written is reported with its path in the interface language, PutSetStr
// keeps its value, and false.
bool WrPutSetFile(shell::AppContext& ctx, const QList<bool>& checked);

}  // namespace dbreports
