/*
 * Tests whether a file is a sound SQLite database with a given table, and copies such a file while
 * others may be writing to it. Both functions open short-lived connections through Db and read
 * single values through FirstText. An SQL error yields an empty text, which matches none of the
 * expected answers and so counts as failure.
 */
#include "sqlite_file_check.h"

#include <QFile>
#include <sqlite3.h>

namespace polling {
namespace {

// One connection that closes itself.
class Db {
 public:
  Db(const QString& path, int flags) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it must still be closed.
      // The null left behind tells callers of the failure and is harmless to close again.
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~Db() { sqlite3_close(db_); }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// The first column of the query's first row as text; empty when there is none.
QString FirstText(sqlite3* db, const char* sql, const QByteArray& bound = {}) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return {};
  if (!bound.isNull()) sqlite3_bind_text(st, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
  QString out;
  if (sqlite3_step(st) == SQLITE_ROW) out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return out;
}

}  // namespace

bool IsTableFileOf(const QString& path, const QString& table) {
  QFile f(path);
  // The header is 16 bytes including its closing zero, so the length is given explicitly. Other
  // files are turned away before SQLite opens them.
  if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16)) return false;
  f.close();
  Db db(path, SQLITE_OPEN_READONLY);
  if (!db.get()) return false;
  if (FirstText(db.get(), "PRAGMA quick_check") != QLatin1String("ok")) return false;
  return FirstText(db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1",
                   table.toUtf8()) == QLatin1String("1");
}

bool CopyTableFileConsistent(const QString& source, const QString& target) {
  QFile::remove(target);
  bool ok = false;
  {
    // The inner block closes both connections before a failed target is removed below, as Windows
    // does not delete a file that SQLite holds open.
    Db from(source, SQLITE_OPEN_READONLY);
    Db to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (from.get() && to.get()) {
      sqlite3_busy_timeout(from.get(), 5000);
      sqlite3_backup* b = sqlite3_backup_init(to.get(), "main", from.get(), "main");
      if (b) {
        int rc, tries = 250;  // a writer holding its lock longer than about 5 s fails the copy
        do {
          // With -1 one step copies all remaining pages, so success shows as SQLITE_DONE and only
          // a lock leads to another try.
          rc = sqlite3_backup_step(b, -1);
          if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
        } while ((rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && --tries > 0);
        // The finish call stands first because it must release the backup whatever rc says.
        ok = sqlite3_backup_finish(b) == SQLITE_OK && rc == SQLITE_DONE;
      }
      ok = ok && FirstText(to.get(), "PRAGMA quick_check") == QLatin1String("ok");
    }
  }
  if (!ok) QFile::remove(target);
  return ok;
}

}  // namespace polling
