/*
 * Joins a translated opening, the pressure unit and one of two fixed endings into a single line.
 * The ending depends on whether the standard volume is counted by mass.
 */
#include "units_line.h"

#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/units.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kMPa = 0, kKgfCm2 = 1, kKg = 3;  // rows of the unit captions

}  // namespace

QString PrUnitsLine(shell::AppContext& ctx) {
  const params::ParamState& ps = ctx.Part<params::ParamState>();
  QString line = reports::RepText(ctx, "розмірність змінних: P", "размерность переменных: P", "");
  const QString mpa = params::UnitCaption(ctx, kMPa);
  // Any unit text that differs from the first caption, even an empty one, prints the second.
  line += u'(' + (ps.PressUnitText == mpa ? mpa : params::UnitCaption(ctx, kKgfCm2)) + u')';
  // Both the model's flag and the chosen volume unit must agree; otherwise one volume in cubic
  // metres is named.
  const bool mass = ctx.Part<params::ModelProfile>().Flag(1) && ps.VolUnitText == params::UnitCaption(ctx, kKg);
  line += mass ? QStringLiteral(u", T(град.С), Q(м.куб/час), Vраб(м.куб), Vстд(кг)")
               : QStringLiteral(u", T(град.С), Q(м.куб/час), V(м.куб)");
  return line;
}

}  // namespace dbreports
