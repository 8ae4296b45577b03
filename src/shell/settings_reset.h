#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;

// The reset after a settings file with a wrong version tag: the settings file, the report
// state file, the tuning file and, for the tags "Tavo-1.01" and "Tavo-1.00", the read-book
// tables (BookQ\*.db, *.val) leave their places for a dated folder below DirProg. A table
// that cannot be moved stays where it is. The person is told what was reset, then the main
// window is asked to close.
void ResetForWrongTag(AppContext& ctx, const QString& tagRead);

}  // namespace shell
