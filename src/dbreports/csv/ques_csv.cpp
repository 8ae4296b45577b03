/*
 * Writes polled archive rows to a CSV file that stays open across calls. OpenQuesCsv opens it if
 * the kind is switched on, the two writers add lines through WriteLine, and CloseQuesCsv ends it.
 * The shared QuesCsvState carries the file and its open flag between these calls; with the flag
 * down, writes do nothing, so callers need not ask whether a file is open.
 */
#include "ques_csv.h"

#include <QDir>
#include <QFileInfo>

#include "dbreports/csv/csv_line.h"
#include "params/correct_record.h"
#include "polling/packs/tuning_file.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/file_stamps.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

QString GridOfSlot(int slot) {
  switch (slot) {
    case 2: return QStringLiteral("StringGrid6");
    case 3: return QStringLiteral("StringGrid1");
    case 4: return QStringLiteral("StringGrid3");
    case 5: return QStringLiteral("StringGrid2");
    case 6:
    case 19: return QStringLiteral("StringGrid4");
    case 7: return QStringLiteral("StringGrid5");
    case 20: return QStringLiteral("strGr_AlHour");
    default: return {};
  }
}

void WriteLine(shell::AppContext& ctx, const QStringList& fields) {
  auto& s = ctx.Part<QuesCsvState>();
  if (!s.QuesCsvOpen) return;
  const QChar delim = ctx.Part<polling::TuningOptions>().CsvDelim;
  s.QuesCsvFile->write(shell::ToCp1251(CsvRow(fields, delim)) + "\r\n");
}

}  // namespace

// The time goes down to the minute, so a second call with the same kind and name within that
// minute yields the same path.
QString QuesCsvName(shell::AppContext& ctx, QChar kind, const QString& name) {
  const QString hhmm = shell::NowDateTime(ctx).toString(QStringLiteral("HHmm"));
  return ctx.Path(QStringLiteral("Ques_CSV\\") + kind + shell::StampYYMMDD(ctx) + hhmm + u'_' + name +
                  QStringLiteral(".csv"));
}

void OpenQuesCsv(shell::AppContext& ctx, QChar kind, const QString& name) {
  if (!polling::IsCsvKindOn(ctx, QString(kind))) return;
  auto& s = ctx.Part<QuesCsvState>();
  // Ends a file left open by an earlier call before the state is reused for the new one.
  CloseQuesCsv(ctx);
  const QString path = QuesCsvName(ctx, kind, name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  s.QuesCsvFile = std::make_unique<QFile>(path);
  // Append keeps the lines already in a file of the same name. A failed open shows no message; it
  // drops the file and the later writes are skipped.
  s.QuesCsvOpen = s.QuesCsvFile->open(QIODevice::WriteOnly | QIODevice::Append);
  if (!s.QuesCsvOpen) s.QuesCsvFile.reset();
}

void WrQuesCsvRow(shell::AppContext& ctx, int slot, int row) {
  const QString grid = GridOfSlot(slot);
  if (grid.isEmpty()) return;
  WriteLine(ctx, ctx.Part<params::CorrectRecord>().Grid(grid).RowTexts(row));
}

void WrQuesCsvValues(shell::AppContext& ctx, const QStringList& values) { WriteLine(ctx, values); }

void CloseQuesCsv(shell::AppContext& ctx) {
  auto& s = ctx.Part<QuesCsvState>();
  // Destroying the QFile closes it and flushes what is still buffered.
  s.QuesCsvFile.reset();
  s.QuesCsvOpen = false;
}

}  // namespace dbreports
