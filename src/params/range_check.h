#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

enum class RangeResult { BadText, BelowMin, AboveMax, Accepted };

// Range check of a value text for dictionary id (floats, type 3).
RangeResult CheckParamRange(shell::AppContext& ctx, const QString& text, int id);
// The same for integer types.
RangeResult CheckIntRange(shell::AppContext& ctx, const QString& text, int id);
// True for Accepted; otherwise shows the error box and gives false.
bool ShowRangeMsg(shell::AppContext& ctx, RangeResult result, const QString& minText, const QString& maxText);

// Exactly 5 characters, each a digit or TimeSep; exactly 10, each a digit or DateSep.
bool IsTimeText5(shell::AppContext& ctx, const QString& text);
bool IsDateText10(shell::AppContext& ctx, const QString& text);
bool IsPass4Digits(const QString& text);

// A pressure text moved to the other unit: multiplied by 10.19716 when `unit` is not the
// MPa caption of the UI language, otherwise divided; width 9, `decimals` places, no blanks.
QString ConvPressText(shell::AppContext& ctx, const QString& unit, const QString& value, int decimals);

// kgf/cm2 per MPa.
constexpr double kKgfPerMPa = 10.19716;

}  // namespace params
