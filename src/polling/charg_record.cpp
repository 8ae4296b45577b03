#include "charg_record.h"

#include "shell/app_context.h"

namespace polling {
namespace {

QStringList ControlNames() {
#define TAVO_CHARG_NAME(name) QStringLiteral(#name),
  return {TAVO_CHARG_CONTROLS(TAVO_CHARG_NAME)};
#undef TAVO_CHARG_NAME
}

}  // namespace

ChargRecord::ChargRecord(shell::AppContext& ctx)
    : ControlRecord(ControlNames(), {QStringLiteral("StringGrid_TimeList")}),
      CheckListBox_ChCor(ctx.Part<shell::CorCheckList>()) {
  const std::pair<Id, const char*> captions[] = {
      {LabeledEdit_qCorr, "корректор"},
      {LabeledEdit_curGroup, "группа опроса"},
      {LabeledEdit_StateQ, "состояние опроса"},
      {LabeledEdit_TimeConModem, "ожид. соединения"},
      {LabeledEdit_TimeConnect, "время соединения"},
      {LabeledEdit_StepRepModOld, "кол-во повторов"},
      {LabeledEdit_StepRepMod, "осталось повторов"},
      {LabeledEdit_TimeRepeatMod, "след. попытка"},
      {LabeledEdit_TimeCikl, "цикл запросов"},
      {StaticText1, "модем -->"},
      {CheckBox_Time, "расписание опроса"},
      {Label_curDate, "Расписание опроса"},
      {ToolButton_NextJ, "Строка текущего опроса"},
      {ToolButton_repStr, "Обмены текущей строки таблицы"},
      {ToolButton_repAll, "Все обмены за текущие сутки"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
  SetEnabled(Panel_Status, false);
  SetVisible(LabeledEdit_TimeCikl, false);
  SetText(sComWrk, QStringLiteral("--"));
  TimeList().SetColCount(6);
  TimeList().SetRowCount(2);
}

}  // namespace polling
