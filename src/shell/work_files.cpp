/*
 * Moves small settings between text files under Work and the shell state of AppContext.
 * ReadUnitIdx, ReadPortCount and ReadTypeBD set their default before opening the file, so a
 * missing file or unusable lines leave it in force. ReadVolDecimals returns its value without
 * storing it, and ReadAccessCodes keeps the codes already held.
 */
#include "work_files.h"

#include <algorithm>

#include "app_context.h"
#include "number_text.h"
#include "str_routines.h"
#include "text_lines.h"

namespace shell {

void ReadUnitIdx(AppContext& ctx) {
  ctx.shell.UnitIdx = 1;
  const auto text = ReadText(ctx.Path(QStringLiteral("Work\\dimE.000")));
  if (!text) return;
  for (const QStringView line : TextLines(*text)) {
    const qint64 v = TextToInt64Safe(line);
    // The last valid line wins: values 2, 7, 3 give 3, and 7 is passed over.
    if (v >= 1 && v <= 3) ctx.shell.UnitIdx = quint8(v);
  }
}

void WriteUnitIdx(AppContext& ctx) {
  WriteTextLines(ctx.Path(QStringLiteral("Work\\dimE.000")), {QString::number(ctx.shell.UnitIdx)});
}

void ReadPortCount(AppContext& ctx) {
  ctx.shell.ComPortCount = 50;
  const auto text = ReadText(ctx.Path(QStringLiteral("Work\\Q_RS.000")));
  if (!text) return;
  for (const QStringView line : TextLines(*text)) {
    if (IsBlank(line)) continue;
    const qint64 v = TextToInt64Safe(line);
    if (v >= 1 && v <= 99) ctx.shell.ComPortCount = quint8(v);
  }
}

quint8 ReadVolDecimals(const AppContext& ctx) {
  const auto text = ReadText(ctx.Path(QStringLiteral("Work\\Qdel.000")));
  if (!text) return 2;
  qint64 decimals = 2;
  for (const QStringView line : TextLines(*text)) {
    if (IsBlank(line)) continue;
    decimals = TextToInt64Safe(line);
    break;
  }
  const quint8 edition = ctx.shell.ProgEdition;
  // A first value of 3 becomes 4 here; a file of blank lines gives 2 + 1 = 3.
  if (edition == 5 || edition == 8) ++decimals;
  // Clamped before the cast, which would otherwise wrap: 300 becomes 255, not 44.
  return quint8(std::clamp<qint64>(decimals, 0, 255));
}

void ReadTypeBD(AppContext& ctx) {
  ctx.shell.TypeBDFlag = 0;
  const auto text = ReadText(ctx.Path(QStringLiteral("Work\\TypeBD_C.000")));
  if (!text) return;
  for (const QStringView line : TextLines(*text))
    if (IsOneAmongBlanks(line)) ctx.shell.TypeBDFlag = 1;
}

void WriteTypeBD(AppContext& ctx) {
  WriteTextLines(ctx.Path(QStringLiteral("Work\\TypeBD_C.000")), {ctx.shell.TypeBDFlag ? "1" : "0"});
}

void ReadAccessCodes(AppContext& ctx) {
  const auto text = ReadText(ctx.Path(QStringLiteral("Work\\AccCodes.000")));
  if (!text) return;
  // The lines are views without storage of their own, so a kept code is copied with toString.
  const QList<QStringView> lines = TextLines(*text);
  if (lines.size() > 0 && !lines[0].isEmpty()) ctx.shell.AccessCode1 = lines[0].toString();
  if (lines.size() > 1 && !lines[1].isEmpty()) ctx.shell.AccessCode5 = lines[1].toString();
}

}  // namespace shell
