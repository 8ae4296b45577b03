/*
 * Turns coefficient bytes, sizes, corrections and results into display text, and turns cell text
 * back into numbers. Table entries go through EntryText and CoefText, so an index outside the
 * table and an entry that is too short both end as "0". PercentText and KqOfPercentText undo each
 * other apart from rounding. StrictSingle is the strict way from a cell to a value: it gives
 * nullopt instead of a substitute number.
 */
#include "cal_texts.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace devices {
namespace {

constexpr int kSizeTextSlot = 5;
constexpr int kCoefDigits = 6;

template <size_t N>
QString EntryText(const std::array<QByteArray, N>& table, int i) {
  // Entries count from 1, so entry 1 is table[0] and entry N the last element; the check keeps 0
  // from being used as an index of -1.
  if (i < 1 || i > int(N)) return QStringLiteral("0");
  return CoefText(table[size_t(i - 1)]);
}

}  // namespace

QString CoefText(const QByteArray& entry) {
  if (entry.size() < 4) return QStringLiteral("0");
  return shell::FloatToGeneral(shell::BytesToSingleSafe(entry.constData()), kCoefDigits);
}

QString CoefTextJLR(shell::AppContext& ctx, int i) { return EntryText(ctx.Part<params::ParamState>().CoefTabJLR, i); }

QString CoefTextK300(shell::AppContext& ctx, int i) { return EntryText(ctx.Part<params::ParamState>().CoefTabK300, i); }

QString SizeTextOfIndex(int index) {
  static const char* const kSizes[] = {"50", "80", "100", "120", "150", "200", "300"};
  return index >= 0 && index < 7 ? QString::fromLatin1(kSizes[index]) : QString();
}

QString SizeTextK300(shell::AppContext& ctx) {
  const QByteArray& slot = ctx.Part<params::ParamState>().ParamTable[kSizeTextSlot];
  return slot.isEmpty() ? QString() : SizeTextOfIndex(quint8(slot[0]));
}

QString PercentText(shell::AppContext& ctx, const QString& kq) {
  const float v = shell::TextToSingleSafe(ctx, kq);
  // A Kq of 1.0125 gives 1.25 percent, and a Kq of 1 means no correction.
  return shell::FloatToTextTrim(3, 4, (double(v) - 1.0) * 100.0);
}

QString KqOfPercentText(shell::AppContext& ctx, const QString& percent) {
  const float v = shell::TextToSingleSafe(ctx, percent);
  // The way back: 1.25 percent gives (1.25 + 100) / 100 = 1.0125.
  return shell::FloatToTextTrim(5, 5, (double(v) + 100.0) / 100.0);
}

std::optional<float> StrictSingle(const QString& text) {
  static const QRegularExpression kReal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([Ee][+-]?\\d+)?$"));
  const QString s = shell::RemoveSpaces(text);
  if (!kReal.match(s).hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = s.toDouble(&ok);
  // The pattern sets no limit on the size, so "1e39" gets this far; it is above the largest float,
  // about 3.4e38, and must be turned away before the cast.
  if (!ok || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return float(v);
}

QString ItemErrorText(int item, int lang) {
  const QString tail = lang == 1 ? QStringLiteral("- ПОМИЛКА!")
                       : lang == 3 ? QStringLiteral(" - ERROR!")
                                   : QStringLiteral(" - ОШИБКА!!!");
  return QStringLiteral("№ ") + QString::number(item) + tail;
}

QString WriteNormText(int lang) {
  return lang == 1 ? QStringLiteral("ЗАПИС НОРМА") : lang == 3 ? QStringLiteral("RECORDING NORM") : QStringLiteral("ЗАПИСЬ НОРМА");
}

QString BadCellText(const QString& cell, int lang) {
  if (lang == 1) return QStringLiteral("Комірка %1: не число, запис не виконано").arg(cell);
  if (lang == 3) return QStringLiteral("Cell %1 is not a number; nothing was written").arg(cell);
  return QStringLiteral("Ячейка %1: не число, запись не выполнена").arg(cell);
}

}  // namespace devices
