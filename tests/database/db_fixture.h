#pragma once
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>
#include <memory>
#include <sqlite3.h>

#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "support/temp_home.h"

// Texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dbtest {

// A program folder with its data folders, the shipped structure files loaded into the field
// lists and a clock standing at 05.03.2024 14:07:09.
class DbHome : public testsupport::TempHome {
 public:
  DbHome() {
    shell::EnsureDataFolders(ctx());
    shell::InstallDefaultFiles(ctx(), QStringLiteral(":/defaults"));
    ctx().SetClock(std::make_unique<shell::FixedClock>(Now()));
    ctx().shell.BDEnabled = 1;
    database::LoadAllStructBD(ctx());
  }
  static QDateTime Now() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }
  database::TableSet& ts() { return database::Tables(ctx()); }
};

// Appends rows through the table in one writer run, with the identifier in field 2 and the
// archive record number n in field 6.
inline bool AppendRows(DbHome& home, quint32 bit, const QString& ident, int from, int count) {
  database::KindTables& k = home.ts().Of(bit);
  if (!k.T.HasAddress()) database::OpenTabBD(home.ctx(), bit, ident);
  k.Dat.Bind(&k.T);
  if (!k.T.Open() || !k.T.BeginRun()) return false;
  for (int n = from; n < from + count; ++n) {
    home.ts().NavLast(bit);
    k.T.Insert();
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::ArchivePlaceholder(home.ctx(), k.info, f));
    k.T.SetValue(2, ident);
    k.T.SetValue(6, QString::number(n));
    k.T.Post();
  }
  return k.T.EndRun();
}

// Reads a table file directly through Qt SQL and its SQLite driver, on a connection of its
// own that is gone when the call returns: every record in rowid order (or what the query
// gives), field name to value.
inline QList<QVariantMap> RawRows(const QString& path, const QString& table, const QString& query = {}) {
  QList<QVariantMap> rows;
  const QString name = QStringLiteral("dbtest_raw");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      q.exec(query.isEmpty() ? QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table) : query);
      while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
        rows << row;
      }
    }
  }
  QSqlDatabase::removeDatabase(name);
  return rows;
}

// Statements on a file through the SQLite library itself, on a connection of its own with none
// of the program's settings (what another installation's tools could write) and no wait for a
// lock. The error text of the first that fails, empty when all ran.
inline QString RawExec(const QString& path, const QStringList& statements) {
  sqlite3* db = nullptr;
  QString error;
  if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) error = QString::fromUtf8(sqlite3_errmsg(db));
  for (const QString& sql : statements) {
    if (!error.isEmpty()) break;
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
      error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
  }
  sqlite3_close(db);
  return error;
}

// Open descriptors of this process on the file.
inline int OpenDescriptors(const QString& path) {
  int n = 0;
  const QString target = QFileInfo(path).canonicalFilePath();
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
    if (!target.isEmpty() && fd.symLinkTarget() == target) ++n;
  return n;
}

}  // namespace dbtest
