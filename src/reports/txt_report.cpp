/*
 * Exports the corrector shown in the parameters window to a text file. WrTxtReport asks for the
 * name, settles the extension, confirms an overwrite and reports the outcome. ExportLines gathers
 * the content from CorrectRecord and ParamState: header fields, parameters, then the six grids,
 * with a rule line before each section after the first. Fields are padded and followed by a tab,
 * so the file reads both as aligned text and as columns.
 */
#include "txt_report.h"

#include <QFileInfo>
#include <QStringList>

#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "params/version_profile.h"
#include "prt_layout.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/file_stamps.h"
#include "shell/text_lines.h"

namespace reports {
namespace {

using params::Ctl;

constexpr int kLabelWidth = 25;
const QString kTab = QStringLiteral("\t");

struct HeaderLine {
  const char16_t* label;
  Ctl control;
};
// The order here is the order of the lines in the file.
constexpr HeaderLine kHeaderLines[] = {
    {u"Номер корректора", params::StaticText1}, {u"Предприятие ", params::LabeledEdit29},
    {u"Ветка трубопровода ", params::LabeledEdit28}, {u"тип cчетчика ", params::ComboBox2},
    {u"Инф. для заметок ", params::LabeledEdit12}, {u"версия ПО ", params::StaticText2},
    {u"дата ", params::MaskEdit1}, {u"время ", params::MaskEdit2},
    {u"Vбат. кор. ", params::StaticText13}, {u"Время регистрации ", params::StaticText37}};

struct GridPart {
  const char* grid;
  const char16_t* title;
};
// Grids are looked up by name in CorrectRecord, so the names must match those the record knows.
constexpr GridPart kGrids[] = {{"StringGrid6", u"часовой архив"},    {"StringGrid1", u"суточный архив"},
                               {"StringGrid3", u"месячный архив"},   {"StringGrid4", u"архив аварий"},
                               {"StringGrid2", u"архив изменений"},  {"StringGrid5", u"оперативный архив"}};

QStringList ExportLines(shell::AppContext& ctx) {
  const auto& cor = ctx.Part<params::CorrectRecord>();
  const auto& ps = ctx.Part<params::ParamState>();
  QStringList lines;
  // The label is padded to 25 characters and not cut if longer; the tab still separates it from
  // the value.
  for (const HeaderLine& h : kHeaderLines)
    lines << QString::fromUtf16(h.label).leftJustified(kLabelWidth) + kTab + cor.Text(h.control);
  lines << kPrtSectionRule << kPrtParamsTitle;
  // Both ranges include their ends: 21 and 28 parameters, 49 lines. Numbers 66 to 72 are left out.
  for (const auto& [first, last] : {std::pair{45, 65}, std::pair{73, 100}})
    for (int n = first; n <= last; ++n)
      lines << params::ParNameTable(n).leftJustified(kLabelWidth) + kTab + ps.SlotText(n);
  for (const GridPart& g : kGrids) {
    lines << kPrtSectionRule << QString::fromUtf16(g.title);
    const shell::GridModel& grid = cor.Grid(QString::fromLatin1(g.grid));
    for (int row = 0; row < grid.RowCount(); ++row) {
      QString line;
      // The tab follows the last cell too, so a grid line ends in one.
      for (int col = 0; col < grid.ColCount(); ++col) line += grid.Cell(col, row).leftJustified(kPrtCellWidth) + kTab;
      lines << line;
    }
  }
  return lines;
}

}  // namespace

void WrTxtReport(shell::AppContext& ctx) {
  const auto& ask = ctx.Part<params::CorrectHooks>().AskFile;
  // The file question is an optional hook; without it the export does nothing.
  if (!ask) return;
  const QString chosen = ask(params::FileAsk{true, QStringLiteral(u"Текстовый файл (*.txt)|*.txt"),
                                             ctx.Path(QStringLiteral("Text\\")),
                                             params::DeviceTypeCode(ctx) + shell::CorNumDateStem(ctx)});
  // The extension is settled before the existence test, so the question concerns the file that
  // will be written: a chosen "a.dat" is tested as "a.txt".
  const QString target = shell::ChangeFileExt(chosen, QStringLiteral(".txt"));
  if (target.isEmpty()) return;
  if (QFileInfo::exists(target) && !ctx.ui().Confirm(OverwriteQuestion(ctx, target))) return;
  if (!shell::WriteTextLines(target, ExportLines(ctx))) {
    ctx.ui().Message(FileCreateError(ctx, target), shell::UiPort::Icon::Error);
    return;
  }
  ctx.ui().Message(QStringLiteral("ФАЙЛ ОТЧЕТА ЗАПИСАН"), shell::UiPort::Icon::Info);
}

}  // namespace reports
