/*
 * Carries calibration cells between the window grids and text files. Two fixed cell lists, one per
 * table, set which line belongs to which cell; Lines walks a list to save and Apply walks the same
 * list to load, so both directions agree. Save and Open hold the dialog steps common to the two
 * formats and hand the chosen path to a callback that does the writing or reading.
 */
#include "cal_files.h"

#include <QFileInfo>
#include <functional>

#include "cal_grids.h"
#include "cal_records.h"
#include "cal_texts.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace devices {
namespace {

using CellRef = std::pair<QString, QPoint>;  // grid, (column, row)

// The cells of the file lines, in line order.
const QList<CellRef>& JlrFileCells() {
  static const QList<CellRef> cells = [] {
    QList<CellRef> out;
    // Nesting is grid, column, row, so a whole column is written before the next. Index 0 is Qw of
    // point 1, index 7 its Kq, index 14 its percent, and index 21 starts StringGrid2 with Qw of
    // point 8. Reordering these loops would change the meaning of existing files.
    for (const char* grid : {"StringGrid1", "StringGrid2"})
      for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 7; ++row) out << CellRef(QString::fromLatin1(grid), QPoint(col, row));
    return out;
  }();
  return cells;
}

const QList<CellRef>& K300FileCells() {
  static const QList<CellRef> cells = [] {
    QList<CellRef> out;
    // The constants start at row 0 because StringGrid1 has no title row here. They take indexes 0
    // to 7; Ref of point 1 is then index 8, its Kq index 15, and StringGrid3 begins at index 22.
    for (int row = 0; row < 8; ++row) out << CellRef(QStringLiteral("StringGrid1"), QPoint(1, row));
    for (const char* grid : {"StringGrid2", "StringGrid3"})
      for (int col = 1; col <= 2; ++col)
        for (int row = 1; row <= 7; ++row) out << CellRef(QString::fromLatin1(grid), QPoint(col, row));
    return out;
  }();
  return cells;
}

QStringList Lines(const shell::ControlRecord& rec, const QList<CellRef>& cells) {
  QStringList lines;
  for (const auto& [grid, at] : cells) lines << rec.Grid(grid).Cell(at.x(), at.y());
  return lines;
}

void Apply(shell::ControlRecord& rec, const QList<CellRef>& cells, const QStringList& lines) {
  for (int i = 0; i < lines.size() && i < cells.size(); ++i) {
    const QString line = shell::CollapseSpaces(lines[i]);
    // The number is parsed only as a test; the cell receives the text with its blanks collapsed.
    // Kq and percent each come from their own line and are not recalculated from one another here.
    if (!StrictSingle(line)) continue;
    rec.Grid(cells[i].first).SetCell(cells[i].second.x(), cells[i].second.y(), line);
  }
}

QString Filter(const char* ext) {
  return QStringLiteral("Файл в формате (*.%1)|*.%1|*.%1").arg(QString::fromLatin1(ext));
}

QString Ask(shell::AppContext& ctx, bool save, const char* ext, const QString& proposed) {
  const auto& ask = ctx.Part<params::CorrectHooks>().AskFile;
  // An unset AskFile slot yields an empty name, which Open treats as nothing chosen.
  return ask ? ask(params::FileAsk{save, Filter(ext), ctx.Path(QStringLiteral("Report\\")), proposed}) : QString();
}

void Save(shell::AppContext& ctx, const char* ext, const std::function<void(const QString&)>& write) {
  const QString target =
      shell::ChangeFileExt(Ask(ctx, true, ext, DefFileNameJLR(ctx)), QStringLiteral(".") + QString::fromLatin1(ext));
  if (target.isEmpty()) return;
  // The test comes after the extension is changed, so the question names the file that will be
  // written: "a.txt" chosen for a JLR save is checked as "a.jlr".
  if (QFileInfo::exists(target) &&
      !ctx.ui().Confirm(params::LangText(ctx, "Файл", "Файл", "File") + " \"" + target + '"' +
                        params::LangText(ctx, "вже існує перезаписати?", "уже существует, перезаписать?",
                                         "already exists, overwrite?")))
    return;
  write(target);
}

void Open(shell::AppContext& ctx, const char* ext, const std::function<void(const QString&)>& read) {
  const QString chosen = Ask(ctx, false, ext, {});
  if (chosen.isEmpty() || !QFileInfo::exists(chosen)) return;
  read(chosen);
}

}  // namespace

QStringList JlrFileLines(shell::AppContext& ctx) { return Lines(ctx.Part<JlrRecord>(), JlrFileCells()); }
QStringList K300FileLines(shell::AppContext& ctx) { return Lines(ctx.Part<K300Record>(), K300FileCells()); }

void ApplyJlrFileLines(shell::AppContext& ctx, const QStringList& lines) {
  Apply(ctx.Part<JlrRecord>(), JlrFileCells(), lines);
}

void ApplyK300FileLines(shell::AppContext& ctx, const QStringList& lines) {
  Apply(ctx.Part<K300Record>(), K300FileCells(), lines);
}

QString DefFileNameJLR(shell::AppContext& ctx) {
  const QString meter = ctx.Part<params::CorrectRecord>().Text(QStringLiteral("LabeledEdit10"));
  return meter.size() == 5 ? meter : QString();
}

bool WrFileJLR(shell::AppContext& ctx, const QString& path) { return shell::WriteTextLines(path, JlrFileLines(ctx)); }

void RdFileJLR(shell::AppContext& ctx, const QString& path) {
  if (const auto lines = shell::ReadTextLines(path)) ApplyJlrFileLines(ctx, *lines);
}

void SaveJlrFile(shell::AppContext& ctx) {
  Save(ctx, "jlr", [&ctx](const QString& path) { WrFileJLR(ctx, path); });
}
void SaveK300File(shell::AppContext& ctx) {
  Save(ctx, "whi", [&ctx](const QString& path) { shell::WriteTextLines(path, K300FileLines(ctx)); });
}
void OpenJlrFile(shell::AppContext& ctx) {
  Open(ctx, "jlr", [&ctx](const QString& path) { RdFileJLR(ctx, path); });
}
void OpenK300File(shell::AppContext& ctx) {
  Open(ctx, "whi", [&ctx](const QString& path) {
    if (const auto lines = shell::ReadTextLines(path)) ApplyK300FileLines(ctx, *lines);
  });
}

}  // namespace devices
