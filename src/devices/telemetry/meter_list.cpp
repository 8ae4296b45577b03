#include "meter_list.h"

#include <QDir>
#include <QStringList>
#include <cstring>

#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "tm_record.h"

namespace devices {

namespace {

using R = TmRecord;

QChar Separator(TmRecord& tm) { return MeterListSeparator(tm.Text(R::leDel_CSV)); }

// MeterListField on the line in place.
QStringView FieldOf(QStringView line, QChar separator, int n) {
  if (n < 1) return {};
  qsizetype start = 0;
  for (int k = 1; k < n; ++k) {
    const qsizetype at = line.indexOf(separator, start);
    if (at < 0) return {};
    start = at + 1;
  }
  const qsizetype end = line.indexOf(separator, start);
  return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

// Whether the field without its blanks is the text, compared in place.
bool SameWithoutBlanks(QStringView field, QStringView text) {
  qsizetype at = 0;
  for (const QChar c : field) {
    if (c == u' ') continue;
    if (at == text.size() || text[at] != c) return false;
    ++at;
  }
  return at == text.size();
}

// Field 3 of a line in code page 1251 without its blanks, where the line has at least three
// separators; else empty.
QString TypeField(QByteArrayView line, char separator) {
  const char* at[3] = {};
  const char* from = line.data();
  const char* const end = line.data() + line.size();
  for (const char*& sep : at) {
    sep = static_cast<const char*>(std::memchr(from, separator, std::size_t(end - from)));
    if (!sep) return {};
    from = sep + 1;
  }
  return shell::RemoveSpaces(shell::FromCp1251(QByteArray::fromRawData(at[1] + 1, at[2] - at[1] - 1)));
}

}  // namespace

QChar MeterListSeparator(const QString& field) {
  for (const QChar c : field)
    if (c != u' ') return c;
  return QChar(u';');
}

QString MeterListField(const QString& line, QChar separator, int n) {
  return FieldOf(line, separator, n).toString();
}

QString MeterListPath(shell::AppContext& ctx, const QString& name) {
  return QDir::isAbsolutePath(name) ? name : ctx.Path(name);
}

void LoadMeterTypes(shell::AppContext& ctx, TmRecord& tm) {
  QStringList types;
  const QChar sep = Separator(tm);
  const QString name = tm.Text(R::leFlMeter);
  if (!name.isEmpty()) {
    if (const std::optional<QByteArray> bytes = shell::ReadBytes(MeterListPath(ctx, name))) {
      // LF, CR and the separator are one byte each in code page 1251 (a separator outside it
      // is in no line), so only field 3 is decoded.
      const char sepByte = shell::ToCp1251Char(sep);
      const bool sepInCodePage = shell::FromCp1251Char(sepByte) == sep;
      shell::ForEachByteLine(*bytes, [&](QByteArrayView line) {
        types << (sepInCodePage ? TypeField(line, sepByte) : QString());
        return true;
      });
    }
  }
  tm.SetItems(R::cbTypeMeter, types);
  tm.SetItemIndex(R::cbTypeMeter, -1);
}

void MeterTypeChanged(shell::AppContext& ctx, TmRecord& tm) {
  const int i = tm.ItemIndex(R::cbTypeMeter);
  const QString name = tm.Text(R::leFlMeter);
  if (i < 0 || name.isEmpty()) return;
  const std::optional<QString> line = shell::ReadTextLine(MeterListPath(ctx, name), i);
  if (!line) return;
  const QChar sep = Separator(tm);
  auto field = [&](int n) { return shell::RemoveSpaces(MeterListField(*line, sep, n)); };
  if (!SameWithoutBlanks(FieldOf(*line, sep, 3), tm.ItemText(R::cbTypeMeter))) return;
  tm.SetText(R::lNameMet, MeterListField(*line, sep, 2));
  static const std::pair<int, R::Id> kTargets[] = {
      {4, R::leKimpW}, {5, R::leQmaxW}, {6, R::leQminW}, {7, R::leQtrnW}, {8, R::leQtrsW}};
  for (const auto& [n, id] : kTargets) tm.SetText(id, field(n));
}

}  // namespace devices
