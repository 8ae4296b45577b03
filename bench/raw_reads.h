#pragma once
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

// The raw reference of the read benchmarks: one SELECT prepared on the table file, its texts
// bound, stepped to its end with each row handed to `row` (the statement on the row).
// Nanoseconds with the opening of the file, or -1 when the statement failed.
template <class Row>
qint64 RawSelect(const QString& path, const QString& sql, const QStringList& binds, Row row) {
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return -1;
  }
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &select, nullptr);
  for (int i = 0; rc == SQLITE_OK && i < binds.size(); ++i) {
    const QByteArray b = binds[i].toUtf8();
    rc = sqlite3_bind_text(select, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) row(select);
  sqlite3_finalize(select);
  sqlite3_close(db);
  const qint64 ns = timer.nsecsElapsed();
  return rc == SQLITE_DONE ? ns : -1;
}

// The columns of a SELECT, each name quoted.
inline QString QuotedColumns(const QStringList& names) {
  QStringList quoted;
  for (const QString& n : names) quoted << u'"' + n + u'"';
  return quoted.join(u',');
}
