/*
 * Carries a report run's CSV output from creation to its final name, using QSaveFile so that the
 * target is replaced only on commit. OpenRepCsv starts the run, WrRepCsvLine adds lines, and
 * CloseRepCsv or EndCsvReport finishes it. Writing needs both the flag in ReportState and the file
 * object.
 */
#include "rep_csv_file.h"

#include "reports/report_state.h"
#include "reports/report_texts.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"

namespace dbreports {
namespace {

quint8& OpenFlag(shell::AppContext& ctx) { return ctx.Part<reports::ReportState>().RepCsvOpen; }

}  // namespace

bool OpenRepCsv(shell::AppContext& ctx, const QString& path) {
  auto& s = ctx.Part<RepCsvState>();
  OpenFlag(ctx) = 0;
  s.RepCsvWritten = false;
  s.RepCsvFile = std::make_unique<QSaveFile>(path);
  if (!s.RepCsvFile->open(QIODevice::WriteOnly)) {
    s.RepCsvFile.reset();
    return false;
  }
  OpenFlag(ctx) = 1;
  return true;
}

void WrRepCsvLine(shell::AppContext& ctx, const QString& line) {
  auto& s = ctx.Part<RepCsvState>();
  if (!OpenFlag(ctx) || !s.RepCsvFile) return;
  const QByteArray bytes = shell::ToCp1251(line) + "\r\n";
  if (s.RepCsvFile->write(bytes) == bytes.size()) {
    s.RepCsvWritten = true;
    return;
  }
  // The name is taken before reset destroys the file object, as the message below still needs it.
  const QString path = s.RepCsvFile->fileName();
  OpenFlag(ctx) = 0;
  s.RepCsvFile.reset();
  ctx.Part<reports::ReportState>().RepStopFlag = 1;
  ctx.ui().Message(reports::FileWriteError(ctx, path), shell::UiPort::Icon::Error);
}

bool CloseRepCsv(shell::AppContext& ctx) {
  auto& s = ctx.Part<RepCsvState>();
  const bool open = OpenFlag(ctx) && s.RepCsvFile;
  OpenFlag(ctx) = 0;
  // Moving the file out empties the state on every path. If the function returns without a commit,
  // destroying the QSaveFile discards the temporary data and leaves the target untouched.
  const std::unique_ptr<QSaveFile> file = std::move(s.RepCsvFile);
  if (!open || !s.RepCsvWritten) return false;
  if (file->commit()) return true;
  ctx.ui().Message(reports::FileWriteError(ctx, file->fileName()), shell::UiPort::Icon::Error);
  return false;
}

void EndCsvReport(shell::AppContext& ctx) {
  const auto& file = ctx.Part<RepCsvState>().RepCsvFile;
  // Read before closing, because CloseRepCsv moves the file out of the state that this reference
  // points to.
  const QString path = file ? file->fileName() : QString();
  if (CloseRepCsv(ctx)) ctx.ui().Message(reports::FileRecordedMessage(ctx, path), shell::UiPort::Icon::Info);
}

}  // namespace dbreports
