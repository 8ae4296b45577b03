/*
 * Sets up and resets the state behind the group configurator window. The constructor hands the
 * base class the control names and one grid, writes the captions and column widths, then calls
 * Reset, so a new record and a reset one start from the same values. WindowRowCount reads back how
 * many poll windows the grid holds.
 */
#include "radsil_record.h"

#include "shell/app_context.h"

namespace polling {
namespace {

QStringList ControlNames() {
// The list that makes the Id enum is expanded here into strings, so a name's position equals its
// Id value; a control added to the list enters both.
#define TAVO_RADSIL_NAME(name) QStringLiteral(#name),
  return {TAVO_RADSIL_CONTROLS(TAVO_RADSIL_NAME)};
#undef TAVO_RADSIL_NAME
}

}  // namespace

const QStringList& GroupTaskNames() {
  static const QStringList names = {
      QStringLiteral("Часовой архив"),
      QStringLiteral("Суточный архив"),
      QStringLiteral("Месячный архив"),
      QStringLiteral("Аварийный архив"),
      QStringLiteral("Оперативный архив"),
      QStringLiteral("Контроль запись параметров газа"),
      QStringLiteral("Контроль, коррекция текущего времени"),
      QStringLiteral("Архив изменений"),
      QStringLiteral("Замер"),
  };
  return names;
}

RadSilRecord::RadSilRecord(shell::AppContext& ctx)
    : ControlRecord(ControlNames(), {QStringLiteral("StringGrid_TimeGr")}), ctx_(ctx) {
  const std::pair<Id, const char*> captions[] = {
      {TfRadSil, "Конфигуратор параметров группового опроса"},
      {Panel_Group, "Группа"},
      {Panel_Time, "Время опроса"},
      {Panel_Arc, "Опрос"},
      {Edit_NameGr, "имя группы"},
      {BitBtn_NewGroup, "Добавить"},
      {BitBtn_ChGroup, "Изменить"},
      {BitBtn_DelGr, "Удалить"},
      {BitBtn_Esc, "Отмена"},
      {MaskEdit_TimeB, "начало"},
      {MaskEdit_TimeE, "конец"},
      {MaskEdit_TimeP, "период"},
      {BitBtn_TimeQues, "Добавить"},
      {BitBtn_DelTime, "Удалить"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
  TimeGr().SetColCount(4);
  const int widths[] = {44, 65, 64, 62};
  for (int c = 0; c < 4; ++c) TimeGr().SetColWidth(c, widths[c]);
  Reset();
}

void RadSilRecord::Reset() {
  for (int id = 0; id < ControlCount; ++id) SetEnabled(id, true);
  SetText(Edit_NameGr, {});
  // The zero time is joined with the program's own separator: with ":" all three edits read 00:00.
  const QString zero = QStringLiteral("00") + ctx_.shell.TimeSep + QStringLiteral("00");
  for (Id edit : {MaskEdit_TimeB, MaskEdit_TimeE, MaskEdit_TimeP}) SetText(edit, zero);
  TimeGr().ClearCells();
  TimeGr().SetRowCount(2);
  TimeGr().SetRow(1);
  CheckListBox_ArcGr.SetItems(GroupTaskNames());
  RadSilMode = 0;
  SelGroupIdx = -1;
  SavedGrIdx = -1;
}

int RadSilRecord::WindowRowCount() {
  int n = 0;
  // Counting stops at the first empty cell: with rows 1 and 2 filled and row 3 empty the answer is
  // 2, whatever lies below.
  for (int r = 1; r < TimeGr().RowCount() && !TimeGr().Cell(0, r).isEmpty(); ++r) ++n;
  return n;
}

}  // namespace polling
