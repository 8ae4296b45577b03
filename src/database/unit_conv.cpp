/*
 * Converts heat and pressure values by comparing the caption that comes with a value to the unit
 * now set in ParamState. Two fixed lists of curve names are kept here as well. Each list is built
 * on the first call and the same object is returned afterwards.
 */
#include "unit_conv.h"

#include "params/param_state.h"
#include "params/value_lists.h"
#include "shell/app_context.h"

namespace database {
namespace {

constexpr float kGJPerGcal = 4.1868f;
constexpr float kKgfPerMPa = 10.19716f;

}  // namespace

float ConvHeatToCurUnit(shell::AppContext& ctx, const QString& unitCaption, float value) {
  const quint8 lang = ctx.shell.LangUI;
  // Only flag value 1 selects entry 1 (ГДж); whatever else it holds selects Гкал.
  const int current = ctx.Part<params::ParamState>().EnergyGJFlag == 1 ? 1 : 0;  // HeatUnitCor
  const QString gcal = params::lists::HeatUnit.Text(0, lang);
  const QString gj = params::lists::HeatUnit.Text(1, lang);
  // Testing the current caption first means the two tests below can only meet the other unit. With
  // ГДж current, 2 Гкал gives 2 * 4.1868 = 8.3736.
  if (unitCaption == params::lists::HeatUnit.Text(current, lang)) return value;
  if (unitCaption == gj) return value / kGJPerGcal;
  if (unitCaption == gcal) return value * kGJPerGcal;
  return value;
}

float ConvPressToCurUnit(shell::AppContext& ctx, const QString& unitCaption, float value) {
  const QString& inUse = ctx.Part<params::ParamState>().PressUnitText;
  if (unitCaption == inUse) return value;
  // The unit in use picks the direction: 10.19716 кгс/см2 becomes 1 МПа, and 1 МПа becomes
  // 10.19716 кгс/см2.
  if (inUse == QStringLiteral(u"МПа")) return value / kKgfPerMPa;
  if (inUse == QStringLiteral(u"кгс/см2")) return value * kKgfPerMPa;
  return value;
}

const QStringList& GrafCurveNames6() {
  static const QStringList names = {QStringLiteral(u"Vраб"), QStringLiteral(u"Vстд"), QStringLiteral(u"Vавр"), QStringLiteral(u"Vстд.авр"), QStringLiteral(u"Vсум.раб"), QStringLiteral(u"Vсум.ст.")};
  return names;
}

const QStringList& GrafCurveNames14() {
  static const QStringList names = {QStringLiteral(u"Vраб"),     QStringLiteral(u"Vстанд"), QStringLiteral(u"Vавр"),  QStringLiteral(u"Vст.авр"),  QStringLiteral(u"P"),
                                    QStringLiteral(u"T(град.С)"), QStringLiteral(u"Ксжим"),  QStringLiteral(u"Ккорр"), QStringLiteral(u"Vобщ"),     QStringLiteral(u"Q раб."),
                                    QStringLiteral(u"Vсум.раб"), QStringLiteral(u"Vсум.ст."), QStringLiteral(u"Q стд."), QStringLiteral(u"Батарея")};
  return names;
}

}  // namespace database
