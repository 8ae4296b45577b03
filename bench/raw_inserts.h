#pragma once
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include "database/field_defs.h"

// Rows of texts for fields 2..fields of a kind by one prepared INSERT bound with
// sqlite3_bind_text, on an open file inside the caller's transaction. False when one failed.
inline bool InsertTexts(sqlite3* db, const char* table, const database::FieldDefs& defs, int fields,
                        const QList<QStringList>& rows) {
  QStringList names, marks;
  for (int f = 2; f <= fields; ++f) {
    names << '"' + defs.FieldName(f) + '"';
    marks << "?";
  }
  const QByteArray sql =
      ("INSERT INTO " + QString::fromLatin1(table) + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")").toUtf8();
  sqlite3_stmt* insert = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &insert, nullptr) == SQLITE_OK;
  for (const QStringList& row : rows) {
    for (int f = 0; ok && f < row.size(); ++f) {
      const QByteArray text = row[f].toUtf8();
      sqlite3_bind_text(insert, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  return ok;
}

// An existing table file opened with the pragmas of the table layer.
inline sqlite3* OpenRawTable(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  return db;
}

// The reference of the table benchmarks: InsertTexts in one transaction on an existing table
// file. Nanoseconds, or -1 when it did not commit.
inline qint64 RawPreparedInserts(const QString& path, const char* table, const database::FieldDefs& defs, int fields,
                                 const QList<QStringList>& rows) {
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = OpenRawTable(path);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  const bool inserted = InsertTexts(db, table, defs, fields, rows);
  const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  const qint64 ns = timer.nsecsElapsed();
  return inserted && committed ? ns : -1;
}
