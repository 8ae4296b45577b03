#pragma once
#include <QList>
#include <QString>

#include "field_defs.h"

namespace shell {
class AppContext;
}

namespace database {

struct KindInfo;

// The kind of a table file by its name relative to DirProg ("nHour\nh_t000123.db",
// "Data\Bd_Mesk.DB", "Join\j_2611\j_261115.db"; "/" or "\", case ignored); nullptr for a
// name that is no table of the program.
const KindInfo* KindOfTableFile(const QString& relative);

// What a table file from outside holds that the program does not make for its kind; empty
// when it is an SQLite file (passing its quick check, when asked) holding exactly the kind's
// table with the given fields in order (any text width), the program's own field indexes and
// the engine's sequence table. Else what was found, in the interface language (1 Ukrainian,
// 2 Russian, 3 English): every view, trigger, other table or index, a damaged file, other
// fields. The file is only read.
QString TableFileFault(const QString& path, const KindInfo& k, const QList<FieldDef>& fields, bool quickCheck, int lang);
// The same against the kind's structure file (loaded first when its list is still empty).
QString ForeignTableFault(shell::AppContext& ctx, const QString& path, const KindInfo& k, bool quickCheck = true);
// The message of a refused table file: its path and what was found.
QString RefusedTableText(shell::AppContext& ctx, const QString& path, const QString& fault);

// Copies an SQLite table file under a read transaction of the source (the online backup),
// so that a table being written comes over whole; the copy is then checked.
bool CopyTableFileConsistent(const QString& source, const QString& target);

}  // namespace database
