/*
 * Checks typed parameter texts before they are used and converts pressures between MPa and
 * kgf/cm2. The two range checks take their limits from the parameter dictionary and return a
 * RangeResult, which ShowRangeMsg turns into an error box and a yes or no. The text-shape tests
 * look at length and characters and leave the meaning of the digits alone.
 */
#include "range_check.h"

#include "dictionary.h"
#include "param_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "units.h"

namespace params {

namespace {
// Both limits belong to the range: with 0 and 10, the values 0 and 10 are accepted.
RangeResult Compare(double value, double min, double max) {
  if (min > value) return RangeResult::BelowMin;
  if (max < value) return RangeResult::AboveMax;
  return RangeResult::Accepted;
}

// Ids whose dictionary limits are in kgf/cm2 and have to follow the unit in use.
bool IsPressureLimitId(int id) { return id == 30 || id == 31 || id == 34 || id == 39; }

bool AllOf(const QString& text, int length, auto pred) {
  if (text.size() != length) return false;
  for (QChar c : text)
    if (!pred(c)) return false;
  return true;
}
}  // namespace

// The order matters: an empty text or a lone "-" is bad for any type, and after that types other
// than the single float are accepted without being parsed. Integer texts therefore need
// CheckIntRange.
RangeResult CheckParamRange(shell::AppContext& ctx, const QString& text, int id) {
  const QString t = shell::RemoveSpaces(text);
  if (t.isEmpty() || t == "-") return RangeResult::BadText;
  const ParDef& d = ParDefOf(id);
  if (d.type != kTypeSingle) return RangeResult::Accepted;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return RangeResult::BadText;
  // These ids must hold a number, but their dictionary limits are not applied.
  if (id >= 83 && id <= 100) return RangeResult::Accepted;
  // Single precision on both sides, so that a value typed as a limit equals the limit.
  float min = d.min, max = d.max;
  // With MPa in use the typed value is in MPa, so the limits are brought to it: a maximum of
  // 101.9716 becomes 10.
  if (IsPressureLimitId(id) && ctx.Part<ParamState>().PressUnitText == UnitCaption(ctx, 0)) {
    min = float(min / kKgfPerMPa);
    max = float(max / kKgfPerMPa);
  }
  return Compare(float(v), min, max);
}

RangeResult CheckIntRange(shell::AppContext&, const QString& text, int id) {
  const QString t = shell::RemoveSpaces(text);
  if (t.isEmpty()) return RangeResult::BadText;
  // Stops forms such as "+5" or "1.5" here. A misplaced minus, as in "1-2", passes this loop and
  // fails in the conversion below.
  for (QChar c : t)
    if (c != '-' && !c.isDigit()) return RangeResult::BadText;
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (!ok) return RangeResult::BadText;
  const ParDef& d = ParDefOf(id);
  return Compare(double(v), d.min, d.max);
}

bool ShowRangeMsg(shell::AppContext& ctx, RangeResult result, const QString& minText, const QString& maxText) {
  const QString limits = minText + ".." + maxText;
  switch (result) {
    case RangeResult::Accepted:
      return true;
    case RangeResult::BadText:
      ctx.ui().Message(QStringLiteral("Ошибка набора переменной !!!"), shell::UiPort::Icon::Error);
      break;
    case RangeResult::BelowMin:
      ctx.ui().Message(QStringLiteral("Переменная  меньше допуска!!! ") + limits, shell::UiPort::Icon::Error);
      break;
    case RangeResult::AboveMax:
      ctx.ui().Message(QStringLiteral("Переменная  больше допуска!!! ") + limits, shell::UiPort::Icon::Error);
      break;
  }
  return false;
}

bool IsTimeText5(shell::AppContext& ctx, const QString& text) {
  const QChar sep = ctx.shell.TimeSep;
  return AllOf(text, 5, [sep](QChar c) { return c.isDigit() || c == sep; });
}

bool IsDateText10(shell::AppContext& ctx, const QString& text) {
  const QChar sep = ctx.shell.DateSep;
  return AllOf(text, 10, [sep](QChar c) { return c.isDigit() || c == sep; });
}

// Takes ASCII digits alone, whereas the date and time tests use isDigit, which also accepts digits
// of other scripts.
bool IsPass4Digits(const QString& text) {
  return AllOf(text, 4, [](QChar c) { return c >= '0' && c <= '9'; });
}

QString ConvPressText(shell::AppContext& ctx, const QString& unit, const QString& value, int decimals) {
  double v = shell::TextToRealSafe(ctx, value);
  // The unit names the target: "2" comes out as 20.39432 before rounding when the target is not
  // MPa, and as about 0.19613 when it is.
  v = unit != UnitCaption(ctx, 0) ? v * kKgfPerMPa : v / kKgfPerMPa;
  return shell::FloatToTextTrim(9, decimals, v);
}

}  // namespace params
