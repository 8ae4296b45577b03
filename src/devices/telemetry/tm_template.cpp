#include "tm_template.h"

#include <QFileInfo>
#include <cstring>
#include <iterator>

#include "file_failure.h"
#include "params/lang_text.h"
#include "shell/codec1251.h"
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
// always kept and a run that starts there ends as it would in the whole line. The line is
// in code page 1251, where byte 0x20 alone is a blank: the pieces between blanks are decoded
// straight into the value.
QString TaggedValue(QByteArrayView line) {
  QString out;
  if (line.size() <= 2) return out;
  out.resize(line.size() - 2);
  QChar* to = out.data();
  const char* const text = line.data();
  const qsizetype size = line.size();
  for (qsizetype at = 2; at < size;) {
    const void* blank = std::memchr(text + at, ' ', std::size_t(size - at));
    const qsizetype next = blank ? static_cast<const char*>(blank) - text : size;
    shell::FromCp1251Into(line.sliced(at, next - at), to);
    to += next - at;
    if (next == size) break;
    if (text[next - 1] != ' ') *to++ = QChar(u' ');
    at = next + 1;
  }
  out.truncate(to - out.constData());
  return out;
}

// The same without any blank.
QString CompactValue(QByteArrayView line) {
  return line.size() <= 2 ? QString() : shell::RemoveSpaces(shell::FromCp1251(QByteArray::fromRawData(line.data() + 2, line.size() - 2)));
}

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
  const std::optional<QByteArray> bytes = shell::ReadBytes(path);
  if (!bytes) return;
  int header = 0;
  CellCursor an{tm.SG_AnS()}, di{tm.SG_DiS()};
  // The tags are single bytes in code page 1251: each line is decoded only where a field takes
  // it, and the rest is not looked at once the header and both grids are full.
  shell::ForEachByteLine(*bytes, [&](QByteArrayView raw) {
    if (header == kHeaderFields && an.Full() && di.Full()) return false;
    switch (raw.isEmpty() ? '\0' : raw[0]) {
      case '1':
        if (header < kHeaderFields) {
          const HeaderField& f = kHeader[header++];
          tm.SetText(f.id, f.compact ? CompactValue(raw) : TaggedValue(raw));
        }
        break;
      case '2':
        if (!an.Full()) an.Put(TaggedValue(raw));
        break;
      case '3':
        if (!di.Full()) di.Put(TaggedValue(raw));
        break;
      default: break;
    }
    return true;
  });
}

}  // namespace devices
