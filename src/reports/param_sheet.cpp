/*
 * Writes the programmable parameters as label and value rows into a grid for the export.
 * BuildParamSheet creates a ParamSheet, which empties the grid, and then adds rows in the order
 * they appear on the sheet. Device model, mass mode and pressure type decide which rows appear, so
 * a parameter has no fixed row number. Most values are texts of the parameter window's record;
 * some come from the parameter state or from helper functions. Coefficient tables, where the
 * device has them, close the sheet.
 */
#include "param_sheet.h"

#include "coef_text_hooks.h"
#include "last_corr_text.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/units.h"
#include "params/value_texts.h"
#include "prog_par_values.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"

namespace reports {
namespace {

constexpr int kSheetCols = 20;
constexpr int kK300Constants = 8;
constexpr int kNameWidth = 58;

// A hook that is not set gives an empty text, so the row is still written and the table keeps its
// length.
QString Coef(const std::function<QString(int)>& hook, int i) { return hook ? hook(i) : QString(); }

}  // namespace

// Old cells are cleared before resizing so that nothing of an earlier build remains. The two
// starting rows are the empty tail that SheetAddRow relies on.
ParamSheet::ParamSheet(shell::AppContext& ctx, shell::GridModel& grid) : ctx_(ctx), grid_(grid) {
  grid_.ClearCells();
  grid_.SetColCount(kSheetCols);
  grid_.SetRowCount(2);
}

// The row written is the first of the two empty rows at the end. At the start the grid has 2 rows,
// so row 0 is filled and the count becomes 0 + 3 = 3; the next call fills row 1 and makes 4. The
// counter must therefore stay in step with the grid, and rows may be added only through this
// method.
void ParamSheet::SheetAddRow(const QString& label, const QString& value) {
  const int row = grid_.RowCount() - 2;
  grid_.SetCell(0, row, label);
  grid_.SetCell(1, row, value);
  grid_.SetRowCount(SheetRowCtr + 3);
  ++SheetRowCtr;
}

void ParamSheet::AddSheetCoefK300() {
  const auto& hooks = ctx_.Part<CoefTextHooks>();
  SheetAddRow(QStringLiteral("КОЭФФИЦИЕНТЫ СЧЕТЧИКА ИРВИС-К-300 "), QString());
  // The name hook counts constants from 0 and the value hook from 1, hence i - 1 beside i. Without
  // the name hook the label is 58 blanks.
  for (int i = 1; i <= kK300Constants; ++i)
    SheetAddRow(hooks.K300ConstName ? hooks.K300ConstName(i - 1, 2) : QString(kNameWidth, QLatin1Char(' ')),
                Coef(hooks.CoefTextK300, i));
  SheetAddRow(QStringLiteral("Поправочные коэффициенты, учитывающие вязкость газа"), QString());
  SheetAddRow(QStringLiteral("Ref"), QStringLiteral("Kq"));
  // Odd numbers go to the left column and the following even ones to the right: 13 and 14 up to 39
  // and 40, which makes 14 rows.
  for (int k = 13; k <= 39; k += 2) SheetAddRow(Coef(hooks.CoefTextK300, k), Coef(hooks.CoefTextK300, k + 1));
}

void ParamSheet::AddSheetCoefJLR() {
  const auto& coef = ctx_.Part<CoefTextHooks>().CoefTextJLR;
  SheetAddRow(QStringLiteral("Поправочные коэффициенты комплекса ЖЛР"), QString());
  SheetAddRow(QStringLiteral("Qw"), QStringLiteral("Kq"));
  // The same pairing from 1 and 2 up to 27 and 28, again 14 rows.
  for (int k = 1; k <= 27; k += 2) SheetAddRow(Coef(coef, k), Coef(coef, k + 1));
}

void BuildParamSheet(shell::AppContext& ctx, shell::GridModel& grid) {
  ParamSheet sheet(ctx, grid);
  const auto& cor = ctx.Part<params::CorrectRecord>();
  const auto& prof = ctx.Part<params::ModelProfile>();
  auto& ps = ctx.Part<params::ParamState>();
  // Reads the text the parameter window's record holds, so the sheet shows what stands there and
  // not a value decoded anew.
  const auto V = [&cor](params::Ctl id) { return cor.Text(id); };
  const auto row = [&sheet](const char16_t* label, const QString& value) {
    sheet.SheetAddRow(QString::fromUtf16(label), value);
  };
  const QString unit = QStringLiteral("(") + ps.PressUnitText + QStringLiteral(")");
  const bool mass = params::MassModeOn(ctx);
  const bool complex = IsComplex(ctx);

  row(u"ПРОГРАММИРУЕМЫЕ ПАРАМЕТРЫ", QString());
  row(u"Составлен ", TodayText(ctx) + QStringLiteral("   ") + NowTimeText(ctx));
  row(u"Название предприятия ", V(params::LabeledEdit29));
  sheet.SheetAddRow(QStringLiteral("Договорные обязательства Qст.у (") + VolUnitText(ctx) + QStringLiteral("/час) "),
                    V(params::LabeledEdit12));
  // A complex has one row for name and number, while a corrector has its own row here and a
  // separate meter row further down. The corrector number is filled with zeros to six places, so
  // 123 becomes 000123; a longer one is not cut.
  if (complex)
    sheet.SheetAddRow(QStringLiteral("Комплекс  ") + V(params::ComboBox2), V(params::StaticText_JLR));
  else
    sheet.SheetAddRow(QStringLiteral("Корректор  ") + prof.ModelName,
                      V(params::StaticText1).rightJustified(6, QLatin1Char('0')));
  row(u"Трубопровод ", V(params::LabeledEdit28));
  if (!complex) sheet.SheetAddRow(QStringLiteral("Счетчик  газа    ") + V(params::ComboBox2), V(params::LabeledEdit10));
  row(u"Дата последней  коррекции    ", LastCorrText(ctx));
  row(u"Контрактные сутки  ", V(params::LabeledEdit17));
  row(u"Tст.у.(град.С) ", V(params::LabeledEdit25));
  if (!mass) row(u"Метод расчета Ксжим.", params::ComprMethodText(ctx, ps.SlotByte(2, 3)));
  row(u"Контрактное время  ", V(params::MaskEdit3));
  sheet.SheetAddRow(QStringLiteral("Рст.у.") + unit, V(params::LabeledEdit24));
  // With barometric measurement parameter 67 takes the place of Pmin here and parameter 66 that of
  // Pmax below, and the Pconst row is left out.
  if (IsBarometric(ctx))
    sheet.SheetAddRow(QStringLiteral("Pбар") + unit, PressureText(ctx, 67));
  else
    sheet.SheetAddRow(QStringLiteral("Pmin") + unit, V(params::LabeledEdit20));
  // A fixed compressibility factor is shown in place of the density.
  const bool fixedKsj = ps.FixedKsjFlag == 1;
  if (fixedKsj)
    row(u"Ксжим. ", V(params::LabeledEdit4));
  else
    row(u"Плотность(кг/м.куб)", V(params::LabeledEdit1));
  row(u"Qmin р.у.(м.куб/час) ", V(params::LabeledEdit5));
  if (IsBarometric(ctx))
    sheet.SheetAddRow(QStringLiteral("Pизб") + unit, PressureText(ctx, 66));
  else
    sheet.SheetAddRow(QStringLiteral("Pmax") + unit, V(params::LabeledEdit21));
  // The N2 and CO2 contents are listed only when the factor is not fixed and mass mode is off.
  const bool gas = !(fixedKsj || mass);
  if (gas) row(u"Содерж. N2 (%)", V(params::LabeledEdit3));
  row(u"Qmax р.у.(м.куб/час) ", V(params::LabeledEdit6));
  row(u"Tmin (град.С) ", V(params::LabeledEdit22));
  if (gas) row(u"Содерж. CO2 (%)", V(params::LabeledEdit2));
  // This device is described by its nominal bore; the others show pulses per cubic metre, which
  // for a JLR model stand in a different control.
  if (IsZ300(ctx))
    row(u"Диаметр усл. прохода ", Z300SizeText(ctx));
  else
    row(u"Количество имп/м.куб ", V(prof.IsJlr() ? params::Edit_ImpRot : params::ComboBox9));
  row(u"Tmax (град.С) ", V(params::LabeledEdit23));
  row(u"Qtrs р.у.(м.куб/час) ", V(params::LabeledEdit9));
  if (!IsZ300(ctx)) row(u"Qtrn р.у.(м.куб/час) ", V(params::LabeledEdit8));
  row(u"Tconst (град.С)", V(params::LabeledEdit27));
  if (!IsBarometric(ctx)) sheet.SheetAddRow(QStringLiteral("Pconst ") + unit, V(params::LabeledEdit26));
  row(u"Vconst р.у.(м.куб/сут) ", V(prof.NewCorFlag == 1 ? params::eQconst : params::LabeledEdit11));
  row(u"Время индикации  (сек.)", V(params::LabeledEdit13));
  row(u"Состояние датчиков ", V(params::ComboBox10));
  row(u"Скорость RS-232    ", V(params::ComboBox6));
  if (HasSecondChannel(ctx)) row(u"Скорость RS-232(2-ой канал)  ", V(params::ComboBox_RS2));
  row(u"Оперативный архив            ", V(params::ComboBox4));
  row(u"Автоперевод ЗИМА/ЛЕТО        ", V(params::ComboBox3));
  if (!IsZ300(ctx)) {
    row(u"Qmin, при Q<Qmin ?", IsOnText(ctx, params::ComboBox8) ? QStringLiteral("ВКЛЮЧЕНО") : QStringLiteral("ВЫКЛЮЧЕНО"));
    row(u"Учет Qmin<Q<Qtrn % погрешн.  ", ps.SlotText(62));
  }
  if (HasTotalVolume(ctx))
    sheet.SheetAddRow(QStringLiteral("Vстд. ОБЩИЙ        (") + VolUnitText(ctx) + QStringLiteral(")"),
                      V(params::LabeledEdit16));
  row(u"Показания счетчика (м.куб)", V(params::LabeledEdit7));
  if (IsZ300(ctx)) sheet.AddSheetCoefK300();
  if (prof.IsJlr() && ps.JlrCoefFlag == 1) sheet.AddSheetCoefJLR();
}

}  // namespace reports
