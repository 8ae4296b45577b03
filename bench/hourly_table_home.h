#pragma once
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "raw_inserts.h"
#include "raw_reads.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"

// The file of a corrector's hourly table (the structure files loaded).
inline QString HourlyTablePath(shell::AppContext& ctx, const QString& ident) {
  database::TableSet& ts = database::Tables(ctx);
  database::OpenTab_nHour(ctx, ident);
  const QString path = ts.Of(database::kind::nHour).TabPathBD;
  ts.CloseTabBD(database::kind::nHour);
  return path;
}

// Readies the context's program folder for the tables (data folders, structure files, the
// database on, a recording message port) and writes one corrector's hourly table from rows of
// fields 2..fields as the table stores them, in one transaction. True when it committed.
inline bool WriteHourlyTable(shell::AppContext& ctx, const QString& ident, const QList<QStringList>& rows, int fields) {
  ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  database::LoadAllStructBD(ctx);
  const QString path = HourlyTablePath(ctx, ident);
  return RawPreparedInserts(path, "nHour", database::Tables(ctx).Defs(database::kind::nHour), fields, rows) >= 0;
}

// Fields 2..8 of hourly row r of corrector t000815 stamped t, as the table stores them: the
// identifier, serial number, model, time stamp, record number, date and time (ISO texts).
inline QStringList HourRowHead(const QDateTime& t, int r) {
  return {QStringLiteral("t000815"), QStringLiteral("000815"), QStringLiteral(u"ТАВО-1.01"),
          t.toString("yyyy-MM-dd HH:mm:ss"), QString::number(r + 1), t.toString("yyyy-MM-dd"),
          t.toString("HH:mm:ss")};
}

// The row's remaining fields up to the last of `fields`, each a number of its own.
inline void PadHourRow(QStringList& row, int fields, int seed) {
  while (row.size() < fields - 1) row << QString::number(seed + row.size());
}

// The raw reference of the hourly reads: the rows of the hourly table file whose field
// `periodPos` lies within [from, to] (stored texts), as the layer lists them (identifier not
// '0', in record order), with the columns of `fields` in that order; each row to `row`.
template <class Row>
qint64 RawHourlyRows(shell::AppContext& ctx, const QString& path, int periodPos, const QDateTime& from,
                     const QDateTime& to, const QList<int>& fields, Row row) {
  const database::FieldDefs& defs = database::Tables(ctx).Defs(database::kind::nHour);
  QStringList columns;
  for (int f : fields) columns << defs.FieldName(f);
  const QString period = u'"' + defs.FieldName(periodPos) + u'"';
  const QString sql = QStringLiteral("SELECT ") + QuotedColumns(columns) + QStringLiteral(" FROM nHour WHERE \"") +
                      QLatin1String(database::FindKind(database::kind::nHour)->letter) +
                      QStringLiteral("Identif\"<>'0' AND ") + period + QStringLiteral(">=? AND ") + period +
                      QStringLiteral("<=? ORDER BY rowid");
  return RawSelect(path, sql, {from.toString("yyyy-MM-dd HH:mm:ss"), to.toString("yyyy-MM-dd HH:mm:ss")}, row);
}

// RawHourlyRows reading each column as its text; the rows read, or -1 nanoseconds.
inline qint64 RawHourlyTexts(shell::AppContext& ctx, const QString& path, int periodPos, const QDateTime& from,
                             const QDateTime& to, const QList<int>& fields, int rows, qint64& chars) {
  int n = 0;
  const qint64 ns = RawHourlyRows(ctx, path, periodPos, from, to, fields, [&](sqlite3_stmt* st) {
    for (int c = 0; c < int(fields.size()); ++c) {
      sqlite3_column_text(st, c);
      chars += sqlite3_column_bytes(st, c);
    }
    ++n;
  });
  return ns >= 0 && n == rows ? ns : -1;
}
