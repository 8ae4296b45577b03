#pragma once
#include <QString>

namespace polling {

// The file is an SQLite database that passes its quick check and holds the table.
bool IsTableFileOf(const QString& path, const QString& table);

// Copies an SQLite table file under a read transaction of the source (the online backup),
// so that a table being written comes over whole; the copy is then checked.
bool CopyTableFileConsistent(const QString& source, const QString& target);

}  // namespace polling
