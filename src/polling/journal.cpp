#include "journal.h"

namespace polling {

bool OpenTab_Join(shell::AppContext&, const QString&) { return false; }
void WrJoinRec(shell::AppContext&, const QString&, const QString&, bool) {}
void MarkJoinRecsCor(shell::AppContext&) {}
void FillJoinNumStrGr(shell::AppContext&) {}
QString FindTimeListRow(shell::AppContext&, const QString&, int, int) { return QStringLiteral("0"); }
void RestoreSchedFromJournal(shell::AppContext&) {}

}  // namespace polling
