/*
 * Sets up the data behind the polling console: control names, captions, hints, model names and the
 * states it starts with. The two hint tables are used twice. The constructor takes the tool-bar
 * captions and hints from them, and HintText looks the same texts up again when SetPollHints turns
 * hints back on. The order of kToolHints is also the order ToolButtons returns.
 */
#include "charg_record.h"

#include "shell/app_context.h"

namespace polling {
namespace {

using R = ChargRecord;

// The names come from the same X list as enum Id, so a name's position equals its Id value. A
// control added to TAVO_CHARG_CONTROLS therefore reaches both at once, and the two cannot drift
// apart.
QStringList ControlNames() {
#define TAVO_CHARG_NAME(name) QStringLiteral(#name),
  return {TAVO_CHARG_CONTROLS(TAVO_CHARG_NAME)};
#undef TAVO_CHARG_NAME
}

const QString kListHint = QStringLiteral(u"Правая кнопка мышки вызывает выпадающее меню...");

// The tool bar in its order with the hints the buttons are known by.
const std::pair<R::Id, const char16_t*> kToolHints[] = {
    {R::ToolButton_Cycle, u"Запуск циклического опроса"},
    {R::ToolButton_Sleep, u"Скрыть"},
    {R::ToolButton_SelCor, u"Выборочный опрос корректор"},
    {R::ToolButton_SelGr, u"Опрос группы корректоров"},
    {R::ToolButton_Print, u"Отчет"},
    {R::ToolButton_edCor, u"Конфигуратор параметров опроса корректора"},
    {R::ToolButton_Group, u"Конфигуратор параметров группового опроса"},
    {R::ToolButton_edGas, u"Состав газа"},
    {R::ToolButton_Cor, u"Графики корректора"},
    {R::ToolButton_Gr, u"Графики группы"},
    {R::ToolButton_wrFileBD, u"Сохранить файл  *.qbd"},
    {R::ToolButton_OpenFileBD, u"Открыть файл  *.qbd"},
    {R::ToolButton_Help, u"Справка"},
    {R::ToolButton_BD, u"Таблицы базы данных"},
    {R::ToolButton_ClearWin, u"Очистить окна просмотра"},
    {R::ToolButton_Stop, u"Останов опроса"},
    {R::ToolButton_Sound, u"Отключение звука"},
    {R::ToolButton_Tuning, u"Настройка..."},
    {R::ToolButton_Exit, u"Закрыть окно \"БД\""},
};

// Hints of controls outside the main tool bar. Of these, SetPollHints switches only the search
// button and the two tick buttons.
const std::pair<R::Id, const char16_t*> kOtherHints[] = {
    {R::CheckBox_Look, u"Флаг открытия поля для поиска корректора в таблице"},
    {R::BitBtn_Look, u"Поиск по установленным параметрам"},
    {R::BitBtn_Yes, u"Установить все флаги"},
    {R::BitBtn_No, u"Сбросить все флаги"},
    {R::SB_Beg, u"Первая строка таблицы"},
    {R::SB_End, u"Последняя строка таблицы"},
    {R::ToolButton_NextJ, u"Строка текущего опроса"},
    {R::ToolButton_repStr, u"Обмены текущей строки таблицы"},
    {R::ToolButton_repAll, u"Все обмены за текущие сутки"},
    {R::Panel_ListTime, u"Правая кнопка мышки вызывает состояние опроса"},
};

// Narrow literals with Cyrillic letters, which the constructor decodes as UTF-8, so this source
// must stay in that encoding.
const char* const kModels[] = {"МЕСК-1.01", "МЕСК-1.02Р", "МЕСК-1.02РВ", "МЕСК-2.01Р", "ТАВО-1.01", "ТАВО-1.01ВЧ",
                               "ТАВО-1.02", "ТАВО-2.01",  "ТАВО-2.01ВЧ", "ТАВО-2.02",  "ЖЛР-1.01",  "ЖЛР-1.02",
                               "ВИЛТ-01",   "ВИЛТ-02",    "ЖЛT-1.01",    "ЖЛT-1.02"};

// The caption of a button known by its hint: the hint broken into lines of about 12
// characters ("\r"), so the tool bar stays narrow.
QString ButtonCaption(const QString& hint) {
  // The limit counts the joining space. "Опрос группы корректоров" gives 5 + 1 + 6 = 12, so the
  // first two words share a line, and the 11 letters of the third start a new one. A word longer
  // than the limit is not cut but gets its own line.
  constexpr int kLine = 12;
  QStringList lines;
  for (const QString& word : hint.split(u' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= kLine) lines.last() += u' ' + word;
    else lines << word;
  }
  return lines.join(u'\r');
}

}  // namespace

// SetPollControls switches these buttons together, while SetWindowButtons may disable them but
// does not enable them. Moving a button in or out of this list changes which of the two may turn
// it on.
const QList<R::Id>& ChargRecord::PollButtons() {
  static const QList<Id> ids = {ToolButton_Cycle, ToolButton_SelCor, ToolButton_SelGr, ToolButton_Print,
                                ToolButton_edCor, ToolButton_edGas,  ToolButton_Cor,   ToolButton_Gr,
                                ToolButton_BD,    ToolButton_Tuning};
  return ids;
}

const QList<R::Id>& ChargRecord::ToolButtons() {
  // Built once from kToolHints on the first call, so the returned reference stays valid for later
  // callers.
  static const QList<Id> ids = [] {
    QList<Id> all;
    for (const auto& [id, hint] : kToolHints) all << id;
    return all;
  }();
  return ids;
}

// The two list titles share one hint and stand in neither table, so they are tested first. A
// control found nowhere, such as ComboBox_TypeMesk, gets an empty text.
QString ChargRecord::HintText(Id id) {
  if (id == Label_ChCor || id == Label_ChGroup) return kListHint;
  for (const auto& [tool, hint] : kToolHints)
    if (tool == id) return QString::fromUtf16(hint);
  for (const auto& [other, hint] : kOtherHints)
    if (other == id) return QString::fromUtf16(hint);
  return {};
}

// The device list is a reference to the context's own CorCheckList, so that object must outlive
// this record. The group list and both logs belong to the record itself.
ChargRecord::ChargRecord(shell::AppContext& ctx)
    : ControlRecord(ControlNames(), {QStringLiteral("StringGrid_TimeList")}),
      CheckListBox_ChCor(ctx.Part<shell::CorCheckList>()) {
  const std::pair<Id, const char*> captions[] = {
      {TfChargBD, "БД"},
      {ToolButton_Sleep, "Дежурный режим"},
      {CheckBox_Look, "поиск корректора и установка флагов"},
      {ComboBox_TypeMesk, "тип коррект."},
      {Edit_SerNum, "сер. №"},
      {Edit_Org, "владелец"},
      {BitBtn_Look, "Поиск"},
      {BitBtn_Yes, "Фл. установить"},
      {BitBtn_No, "Флаги сбросить"},
      {Label_ChCor, "Опрашиваемые корректоры"},
      {Label_ChGroup, "Группы опроса ..."},
      {Label_WinCh, "Текущие сообщения"},
      {Label_StepQuest, "Последовательность опроса"},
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
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
  // Tool buttons are known by their hints; the hints start on.
  for (const auto& [id, hint] : kToolHints) {
    // A caption already set wins over the hint, so the caption table must be applied before this
    // loop. ToolButton_Sleep thus shows "Дежурный режим" on two lines (8 + 1 + 5 = 14) but keeps
    // "Скрыть" as its hint.
    SetCaption(id, ButtonCaption(Caption(id).isEmpty() ? QString::fromUtf16(hint) : Caption(id)));
    SetHint(id, QString::fromUtf16(hint));
  }
  // The schedule panel's buttons are not in kToolHints, so the loop above misses them and their
  // captions are made here.
  for (Id id : {ToolButton_NextJ, ToolButton_repStr, ToolButton_repAll}) SetCaption(id, ButtonCaption(HintText(id)));
  for (const auto& [id, hint] : kOtherHints) SetHint(id, QString::fromUtf16(hint));
  SetHint(Label_ChCor, kListHint);
  SetHint(Label_ChGroup, kListHint);
  QStringList models;
  for (const char* m : kModels) models << QString::fromUtf8(m);
  SetItems(ComboBox_TypeMesk, models);
  SetVisible(ToolButton_Help, false);
  SetEnabled(Panel_Status, false);
  SetVisible(LabeledEdit_TimeCikl, false);
  SetText(sComWrk, QStringLiteral("--"));
  // TimeList finds the grid by name, which must match the one handed to the base constructor.
  TimeList().SetColCount(6);
  TimeList().SetRowCount(2);
}

}  // namespace polling
