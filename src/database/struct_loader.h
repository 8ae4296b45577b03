#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// Loads the structure file fileName (below DirProg) into the field list of an older kind
// (0x1 ... 0x2000): each non-empty line, in order, gives the entry of its count, with the
// name from columns 5-24, the type text from 25-26 and the size from 27-28, all blanks
// removed. True when the file was read to its end. A file that cannot be opened, more than
// limit non-empty lines before the end, or a size that is no decimal number: an error box and
// false; the entries before the failing line stay overwritten, the others as they were.
bool LoadStructBD(shell::AppContext& ctx, quint32 kind, quint8 limit, const QString& fileName);
// The same for the newer kinds 0x4000 ... 0x400000; 0x40000 and 0x80000 load the one list
// of the alarm tables.
bool LoadStructBDNewC(shell::AppContext& ctx, quint32 kind, quint8 limit, const QString& fileName);
// Loads the kind's structure file when its field list is still empty, so that no table of the
// kind is opened or made before its fields are known; true when the list holds fields.
bool EnsureStructBD(shell::AppContext& ctx, quint32 kind);
// Loads the 22 structure files of the table kinds, the older ones first; every file is
// attempted, and each failure clears BDEnabled.
void LoadAllStructBD(shell::AppContext& ctx);

}  // namespace database
