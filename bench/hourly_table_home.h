#pragma once
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "raw_inserts.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"

// Readies the context's program folder for the tables (data folders, structure files, the
// database on, a recording message port) and writes one corrector's hourly table from rows of
// fields 2..fields as the table stores them, in one transaction. True when it committed.
inline bool WriteHourlyTable(shell::AppContext& ctx, const QString& ident, const QList<QStringList>& rows, int fields) {
  ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  ctx.shell.BDEnabled = 1;
  database::LoadAllStructBD(ctx);
  database::TableSet& ts = database::Tables(ctx);
  database::OpenTab_nHour(ctx, ident);
  const QString path = ts.Of(database::kind::nHour).TabPathBD;
  ts.CloseTabBD(database::kind::nHour);
  return RawPreparedInserts(path, "nHour", ts.Defs(database::kind::nHour), fields, rows) >= 0;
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
