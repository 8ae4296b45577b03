/*
 * Fills the field lists of the table kinds from fixed-column text files. The public loaders differ
 * in the group of kinds they accept; both go through Load, which checks the group, to LoadInto,
 * which parses the lines and writes straight into the shared FieldDefsBD part. EnsureStructBD
 * loads one list on demand, while LoadAllStructBD loads them in bulk and records failure in
 * BDEnabled.
 */
#include "struct_loader.h"

#include <QRegularExpression>

#include "field_defs.h"
#include "kinds.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace database {
namespace {

void ShowError(shell::AppContext& ctx, const QString& text, const QString& fileName) {
  ctx.ui().Message(text + fileName, shell::UiPort::Icon::Error);
}

bool FormatError(shell::AppContext& ctx, const QString& fileName) {
  ShowError(ctx, QStringLiteral(u"ОШИБКА !!! ФОРМАТА ФАЙЛА : "), fileName);
  return false;
}

bool LoadInto(shell::AppContext& ctx, FieldDefs& defs, quint8 limit, const QString& fileName) {
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(fileName));
  if (!lines) {
    ShowError(ctx, QStringLiteral(u"ОШИБКА !!! ОТКРЫТИЯ ФАЙЛА : "), fileName);
    return false;
  }
  static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
  const int last = qMin<int>(limit, defs.Capacity());
  int count = 1;
  for (const QString& line : *lines) {
    // count is the entry the next filled line would take: with last at 3, a fourth filled line
    // arrives with count 4 and fails the load.
    if (count > last) return FormatError(ctx, fileName);
    if (line.isEmpty()) continue;
    // Positions here start at 0. A line of 26 characters or fewer gives an empty size, which the
    // pattern rejects.
    const QString size = shell::RemoveSpaces(line.mid(26, 2));
    if (!decimal.match(size).hasMatch()) return FormatError(ctx, fileName);
    defs.Set(count, shell::RemoveSpaces(line.mid(4, 20)), shell::RemoveSpaces(line.mid(24, 2)), quint8(size.toInt()));
    ++count;
  }
  return true;
}

bool Load(shell::AppContext& ctx, quint32 bit, bool newer, quint8 limit, const QString& fileName) {
  const KindInfo* k = FindKind(bit);
  // An unknown kind, or one of the other group, is refused without a message and its list is not
  // touched.
  if (!k || k->newer != newer) return false;
  return LoadInto(ctx, ctx.Part<FieldDefsBD>().Of(bit), limit, fileName);
}

}  // namespace

bool EnsureStructBD(shell::AppContext& ctx, quint32 kind) {
  const KindInfo* k = FindKind(kind);
  if (!k) return false;
  FieldDefs& defs = ctx.Part<FieldDefsBD>().Of(kind);
  if (!defs.DefinesAny(k->limit)) Load(ctx, kind, k->newer, k->limit, QString::fromLatin1(k->structFile));
  // The answer comes from the list itself, not from the result of Load.
  return defs.DefinesAny(k->limit);
}

bool LoadStructBD(shell::AppContext& ctx, quint32 kind, quint8 limit, const QString& fileName) {
  return Load(ctx, kind, false, limit, fileName);
}

bool LoadStructBDNewC(shell::AppContext& ctx, quint32 kind, quint8 limit, const QString& fileName) {
  return Load(ctx, kind, true, limit, fileName);
}

void LoadAllStructBD(shell::AppContext& ctx) {
  using namespace kind;
  static const quint32 older[] = {Mesk, nMon, nHour, nDay, Alarm, nOper, nChang, nSpec, nMeas, Gas, BookQ, Join, Ed, Em};
  static const quint32 newer[] = {Hour, Day, Mon, Chang, nAlarmD, Oper, Spec, Meas};
  auto load = [&ctx](quint32 bit, auto loader) {
    // The dereference needs each bit in the two lists above to be a known kind. A failure clears
    // the flag but does not stop the loop.
    const KindInfo& k = *FindKind(bit);
    if (!loader(ctx, bit, k.limit, QString::fromLatin1(k.structFile))) ctx.shell.BDEnabled = 0;
  };
  for (quint32 bit : older) load(bit, LoadStructBD);
  for (quint32 bit : newer) load(bit, LoadStructBDNewC);
}

}  // namespace database
