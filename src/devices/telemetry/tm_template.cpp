#include "tm_template.h"

#include <QFileInfo>
#include <iterator>

#include "file_failure.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "tm_record.h"

namespace devices {

namespace {

using R = TmRecord;

// The header fields in file order; `compact` fields lose their blanks when loaded.
struct HeaderField {
  R::Id id;
  bool compact;
};
constexpr HeaderField kHeader[] = {
    {R::leManu, false},     {R::leBran, false},     {R::lCodW_Ed, false},   {R::lPersAcc, false},
    {R::meContTm, false},   {R::cbWinterSum, false}, {R::lNameMet, false},  {R::leNumMeterW, false},
    {R::leKimpW, true},     {R::leMeterW, false},   {R::leQmaxW, true},     {R::leQminW, true},
    {R::leQtrnW, true},     {R::leQtrsW, true},     {R::cbCurArc, true},    {R::leCurSens1, true},
    {R::leCurSens2, true},  {R::leCurSens3, true},  {R::leCurSens4, true},  {R::leCurSens5, true},
    {R::leCurSens6, true},
};
constexpr int kHeaderFields = int(std::size(kHeader));

void AddCells(QStringList& lines, const char* tag, const shell::GridModel& g) {
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 1; c < g.ColCount(); ++c) lines << QString::fromLatin1(tag) + g.Cell(c, r);
}

// A line's value past its two tag characters, runs of blanks collapsed as in the whole line
// (CollapseSpaces(line).mid(2)): the tag's first character is no blank, so its second one is
// always kept and a run that starts there ends as it would in the whole line.
QString TaggedValue(QStringView line) {
  QString out;
  if (line.size() <= 2) return out;
  out.reserve(line.size() - 2);
  for (qsizetype i = 2; i < line.size(); ++i)
    if (line[i] != u' ' || line[i - 1] != u' ') out += line[i];
  return out;
}

// The same without any blank.
QString CompactValue(QStringView line) { return line.size() <= 2 ? QString() : shell::RemoveSpaces(line.sliced(2)); }

// Walks the cells of rows 1.. and columns 1.. in file order.
struct CellCursor {
  shell::GridModel& grid;
  int col = 1;
  int row = 1;
  bool Full() const { return row >= grid.RowCount(); }
  void Put(const QString& value) {
    if (Full()) return;
    grid.SetCell(col, row, value);
    if (++col >= grid.ColCount()) {
      col = 1;
      ++row;
    }
  }
};

}  // namespace

QString TemplateTarget(const QString& chosen) {
  return shell::ChangeFileExt(chosen, QStringLiteral(".tmw"), shell::ExtStart::FirstDot);
}

bool SaveTemplate(shell::AppContext& ctx, TmRecord& tm, const QString& chosen) {
  const QString target = TemplateTarget(chosen);
  if (target.isEmpty()) return false;
  if (QFileInfo::exists(target) &&
      !ctx.ui().Confirm(params::LangText(ctx, "Файл", "Файл", "File") + " \"" + target + '"' +
                        params::LangText(ctx, "вже існує перезаписати?", "уже существует, перезаписать?",
                                         "already exists, overwrite?")))
    return false;
  QStringList lines;
  for (const HeaderField& f : kHeader) lines << QStringLiteral("1$") + tm.Text(f.id);
  AddCells(lines, "2$", tm.SG_AnS());
  AddCells(lines, "3$", tm.SG_DiS());
  return WriteOrSay(ctx, target, lines);
}

void LoadTemplate(TmRecord& tm, const QString& path) {
  const std::optional<QString> text = shell::ReadText(path);
  if (!text) return;
  int header = 0;
  CellCursor an{tm.SG_AnS()}, di{tm.SG_DiS()};
  for (const QStringView raw : shell::TextLines(*text)) {
    switch (raw.isEmpty() ? u'\0' : raw[0].unicode()) {
      case u'1':
        if (header < kHeaderFields) {
          const HeaderField& f = kHeader[header++];
          tm.SetText(f.id, f.compact ? CompactValue(raw) : TaggedValue(raw));
        }
        break;
      case u'2':
        if (!an.Full()) an.Put(TaggedValue(raw));
        break;
      case u'3':
        if (!di.Full()) di.Put(TaggedValue(raw));
        break;
      default: break;
    }
  }
}

}  // namespace devices
