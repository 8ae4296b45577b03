#pragma once
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include "database/field_defs.h"

// The reference of the table benchmarks: rows of texts for fields 2..fields of a kind by one
// prepared INSERT bound with sqlite3_bind_text, in one transaction, with the pragmas of the
// table layer, on an existing table file. Nanoseconds, or -1 when it did not commit.
inline qint64 RawPreparedInserts(const QString& path, const char* table, const database::FieldDefs& defs, int fields,
                                 const QList<QStringList>& rows) {
  QStringList names, marks;
  for (int f = 2; f <= fields; ++f) {
    names << '"' + defs.FieldName(f) + '"';
    marks << "?";
  }
  const QByteArray sql =
      ("INSERT INTO " + QString::fromLatin1(table) + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")").toUtf8();
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &insert, nullptr);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const QStringList& row : rows) {
    for (int f = 0; f < row.size(); ++f) {
      const QByteArray text = row[f].toUtf8();
      sqlite3_bind_text(insert, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(insert);
  sqlite3_close(db);
  const qint64 ns = timer.nsecsElapsed();
  return committed ? ns : -1;
}
