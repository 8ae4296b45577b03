/*
 * Sets up the state of the export window. The constructor gives what stays the same, such as
 * captions, and then calls Reset, which can be called again to bring back the idle state.
 */
#include "pr_xls_record.h"

namespace reports {
namespace {

// The names and the Id enum expand from one macro list, so a name's place in this list equals its
// Id.
QStringList ControlNames() {
#define TAVO_PR_XLS_NAME(name) QStringLiteral(#name),
  return {TAVO_PR_XLS_CONTROLS(TAVO_PR_XLS_NAME)};
#undef TAVO_PR_XLS_NAME
}

}  // namespace

PrXlsRecord::PrXlsRecord() : ControlRecord(ControlNames(), {QStringLiteral("StringGrid1")}) {
  const std::pair<Id, const char16_t*> captions[] = {
      {TPrXls, u"Запись файла в формате \"Excel\""}, {CheckBox1, u"Часовой архив"},
      {CheckBox2, u"Суточный архив"},  {CheckBox3, u"Месячный архив"},  {CheckBox4, u"Архив аварий"},
      {CheckBox5, u"Архив вмешательств"}, {CheckBox6, u"Оперативный архив"}, {BitBtn2, u"Запись"},
      {BitBtn1, u"Стоп"}, {BitBtn3, u"Выход"}, {Gauge1, u"Ход записи"}};
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));
  // This box is hidden but ticked, and Reset leaves it alone.
  SetVisible(chQlist, false);
  SetChecked(chQlist, true);
  Reset();
}

void PrXlsRecord::Reset() {
  for (Id box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) SetChecked(box, true);
  SetEnabled(BitBtn2, true);
  SetEnabled(BitBtn3, true);
  // The stop button is off while nothing runs.
  SetEnabled(BitBtn1, false);
  GaugeMax = 100;
  SetValue(Gauge1, 0);
  // The same size as ParamSheet gives an empty sheet.
  ParamGrid().SetColCount(20);
  ParamGrid().SetRowCount(2);
}

}  // namespace reports
