#pragma once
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
