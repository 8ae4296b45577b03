#pragma once
#include <QFile>
#include <QList>
#include <QString>
#include <sqlite3.h>

#include "database/db_fixture.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"

namespace pollingtest {

// The data folders and the shipped structure files, loaded as the database start-up does.
inline void PrepareTables(shell::AppContext& ctx) {
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  database::LoadAllStructBD(ctx);
}

// The first text of a query on a file; empty when there is none.
inline QString ForeignText(const QString& path, const QByteArray& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  QString out;
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// The kind's table of the corrector (the registry and the gas table without one) as the
// program makes it, through its open routine, with its serial or name field (field 3) set to
// the tag; the file's path.
inline QString MakeProgramTable(shell::AppContext& ctx, quint32 bit, const QString& id, const QString& tag) {
  const database::KindInfo& k = *database::FindKind(bit);
  database::OpenTabKind(ctx, bit, k.fixedFile ? QString() : id);
  database::Tables(ctx).CloseTabBD(bit);
  const QString path = ctx.Path(database::TableRelPath(k, id));
  const QString field = database::Tables(ctx).Defs(bit).FieldName(3);
  dbtest::RawExec(path, {QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3'").arg(QLatin1String(k.name), field, tag)});
  return path;
}
// The tag MakeProgramTable set.
inline QString TableTag(shell::AppContext& ctx, const QString& path, quint32 bit) {
  const database::KindInfo& k = *database::FindKind(bit);
  const QString field = database::Tables(ctx).Defs(bit).FieldName(3);
  return ForeignText(path, QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(field, QLatin1String(k.name)).toUtf8());
}

// What another installation could have put into a table file of the kind, and a part of the
// refusal that names it.
struct ForeignChange {
  const char* label;
  QByteArray sql;
  QString found;
};
inline QList<ForeignChange> ForeignChanges(const QString& table) {
  const QByteArray t = table.toLatin1();
  return {
      {"a view that runs as long as its author wants",
       "ALTER TABLE " + t + " RENAME TO other; CREATE VIEW " + t +
           " AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 100000000) SELECT other.* FROM other, c;",
       QStringLiteral(u"представление \"") + table + u'"'},
      {"a trigger that writes elsewhere",
       "CREATE TABLE log(x); CREATE TRIGGER t AFTER INSERT ON " + t + " BEGIN INSERT INTO log VALUES (1); END;",
       QStringLiteral(u"триггер \"t\"")},
      {"an extra table", "CREATE TABLE extra(a);", QStringLiteral(u"таблица \"extra\"")},
      {"a wrong column set", "ALTER TABLE " + t + " ADD COLUMN more TEXT;",
       QStringLiteral(u"поля таблицы \"") + table + QStringLiteral(u"\" не совпадают со структурой")},
  };
}

}  // namespace pollingtest
