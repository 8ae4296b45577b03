/*
 * Holds the state of the report window: control names, captions, radio groups, the state at the
 * start and the preview buffer. The constructor hands the names to the base record, sets the
 * captions and the poll list, and ends with Reset. Reset goes through the same group table as
 * SetRadio, so every group starts with one radio on. The preview changes its own data first and
 * then emits a signal, so a listener can read the new state.
 */
#include "print_ku_record.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// Expands the control list of the header into strings. The same list makes the enum Id, so the
// name at index n belongs to the Id of value n; a control added to the list gets both at once.
QStringList ControlNames() {
#define TAVO_PRINT_KU_NAME(name) QStringLiteral(#name),
  return {TAVO_PRINT_KU_CONTROLS(TAVO_PRINT_KU_NAME)};
#undef TAVO_PRINT_KU_NAME
}

// These two groups are used only through the group table, so they stay local; the header declares
// the other six.
const QList<R::Id> kPollTimes = {R::RadioButton_TimeQuest, R::RadioButton_TimeMod};
const QList<R::Id> kGroupAlarmForms = {R::rbGrAl_Tab, R::rbGrAl_Cor};

}  // namespace

// The order inside a group counts twice: Reset switches on the first entry, and the position gives
// the stored code. Here RadioButton6 at position 1 has code 2, although RadioButton1 comes before
// it in the enum. Reordering a list changes the meaning of stored codes.
const QList<R::Id> kPeriodKinds = {R::RadioButton2, R::RadioButton6, R::RadioButton1, R::RadioButton8};
const QList<R::Id> kContentKinds = {R::RadioButton7, R::RadioButton3, R::RadioButton4, R::RadioButton5};
const QList<R::Id> kDbReportKinds = {R::RadioButton_Report, R::RadioButton_StatD, R::RadioButton_Index,
                                     R::RadioButton_Quest};
const QList<R::Id> kSubjects = {R::RadioButton_Cor, R::RadioButton_Group, R::RadioButton_Gas};
const QList<R::Id> kListForms = {R::RadioButton_Short, R::RadioButton_Full};
const QList<R::Id> kStatArchives = {R::RadioButton_SumDay, R::RadioButton_SumHour, R::RadioButton_Alar,
                                    R::RadioButton_Oper,   R::RadioButton_Spec,    R::RadioButton_Meas};

// The table copies the lists on its first call and keeps those copies, so that call must come
// after the lists of this unit are initialised.
const QList<QList<R::Id>>& PrintKuRadioGroups() {
  static const QList<QList<R::Id>> groups = {kPeriodKinds, kContentKinds, kDbReportKinds, kSubjects,
                                             kListForms,   kStatArchives, kPollTimes,     kGroupAlarmForms};
  return groups;
}

void PreviewLines::Clear() {
  lines_.clear();
  emit Cleared();
}

// The signal carries just the new line, so a listener can add it without reading the whole list
// again.
void PreviewLines::Append(const QString& line) {
  lines_ << line;
  emit Appended(line);
}

void PreviewLines::SetFont(const QString& name, int size) {
  fontName_ = name;
  fontSize_ = size;
  emit FontChanged();
}

PrintKuRecord::PrintKuRecord() : ControlRecord(ControlNames()) {
  // The captions are narrow literals decoded as UTF-8 below, so they must be compiled as UTF-8.
  const std::pair<Id, const char*> captions[] = {
      {TPrint_ku, "ОТЧЕТ"},
      {RadioButton2, "Месяц"},
      {RadioButton1, "Сутки"},
      {RadioButton6, "Период"},
      {RadioButton8, "Пр.пар"},
      {RadioButton7, "Общий отчет"},
      {RadioButton3, "Данные отчета"},
      {RadioButton4, "Нештат. ситуации"},
      {RadioButton5, "Вмешательства"},
      {Label1, "Начало"},
      {Label2, "Конец"},
      {DatePickerBeg, "Начало"},
      {DatePickerEnd, "Конец"},
      {TimePickerBeg, "Начало"},
      {TimePickerEnd, "Конец"},
      {CheckBox_Parameter, "Параметры"},
      {CheckBox1, "Коды НШС"},
      {CheckBox_ShortAl, "Кратк.НШС"},
      {CheckBox_Es, "Тепл.энерг"},
      {dimen_Es, "Энергия"},
      {chItogVmVstd, "расч.Vобщ.стд.Vсч."},
      {CheckBox_PrVstd, "Vстд.об"},
      {CheckBox_PrintBD, "БД"},
      {RadioButton_Report, "Отчет"},
      {RadioButton_Index, "Перечень"},
      {RadioButton_StatD, "Стат.дан."},
      {RadioButton_Quest, "Опрос"},
      {CheckBox_TypeMesk, "Тип"},
      {ComboBox_TypeMesk, "Тип"},
      {CheckBox_SerNum, "Зав.N"},
      {Edit_SerNum, "Зав.N"},
      {CheckBox_Org, "Организация"},
      {Edit_Org, "Организация"},
      {CheckBox_TelOrg, "Тел.орг."},
      {Edit_Tel, "Тел.орг."},
      {CheckBox_Owner, "Владелец"},
      {Edit_Owner, "Владелец"},
      {CheckBox_TelCor, "Тел.корр."},
      {Edit_TelCor, "Тел.корр."},
      {RadioButton_Group, "Группа"},
      {ComboBox_Group, "Группа"},
      {RadioButton_Cor, "Коррект"},
      {RadioButton_Gas, "Газ"},
      {cbSpecTab, "сводная таблица группы"},
      {RadioButton_SumHour, "Часов.арх."},
      {RadioButton_SumDay, "Суточн.арх."},
      {RadioButton_Oper, "Операт.арх."},
      {RadioButton_Spec, "Спец.арх."},
      {RadioButton_Alar, "Авар.арх."},
      {RadioButton_Meas, "Замеры"},
      {RadioButton_Full, "Полный"},
      {RadioButton_Short, "Краткий"},
      {ComboBox_TypeQuest, "Опрос"},
      {CheckBox_TypeQuest, "Вид опроса"},
      {RadioButton_TimeQuest, "Последний опрос"},
      {RadioButton_TimeMod, "Последнее соед. \"модем БД\""},
      {CheckBox_DataQuest, "Дата опроса"},
      {rbGrAl_Tab, "Таблица"},
      {rbGrAl_Cor, "Отдельн. запись"},
      {RichEdit1, "Отчет"},
      {N1, "ПЕЧАТЬ"},
      {N3, "НАСТРОЙКА ПЕЧАТИ"},
      {N4, "УСТАНОВКИ ОТЧЕТОВ ..."},
      {N6, "ПРОСМОТР С УСТАНОВКАМИ"},
      {N5, "ПЕЧАТЬ"},
      {N2, "ПРОСМОТР"},
      {fExcel_csv, "ФАЙЛ \"*.csv\""},
      {prGraf, "ГРАФИК"},
      {N12, "График корректора"},
      {N13, "График группы"},
      {putStat, "СТАТ. ДАННЫЕ"},
      {help, "СПРАВКА"},
      {cAlarm, "КОДЫ АВАРИЙНЫХ СИТУАЦИЙ"},
      {N11, "Помощь"},
      {HelpBD, "Помощь БД"},
      {hPO, "О ПРОГРАММЕ ..."},
      {stepWin, "УВЕЛИЧИТЬ ОКНО"},
      {N8, "ВЫХОД"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
  SetItems(ComboBox_TypeQuest, {QStringLiteral("модем БД"), QStringLiteral("кабель БД"), QStringLiteral("ДРН"),
                                QStringLiteral("файл"), QStringLiteral("кабель")});
  Reset();
}

// Restores checks, visibility, timers, picker texts and the preview lines. Captions, list items,
// the edit texts, the preview font and Geom are left as they are.
void PrintKuRecord::Reset() {
  for (const auto& group : PrintKuRadioGroups()) SetRadio(group.first());
  for (Id box : {CheckBox1, CheckBox_ShortAl, CheckBox_Es, chItogVmVstd, CheckBox_PrVstd, CheckBox_PrintBD,
                 cbSpecTab, CheckBox_TypeMesk, CheckBox_SerNum, CheckBox_Org, CheckBox_TelOrg, CheckBox_Owner,
                 CheckBox_TelCor, CheckBox_TypeQuest, CheckBox_DataQuest})
    SetChecked(box, false);
  SetChecked(CheckBox_Parameter, true);
  for (Id hidden : {fExcel_csv, putStat, N11, HelpBD, CheckBox_PrVstd, Panel_PrintBD, prGraf})
    SetVisible(hidden, false);
  // Of the three timers only Timer_Init is switched on, further down.
  for (Id off : {Timer1, tProtGr}) SetEnabled(off, false);
  for (Id picker : {DatePickerBeg, DatePickerEnd, TimePickerBeg, TimePickerEnd}) SetText(picker, {});
  SetVisible(Panel_Report, true);
  SetEnabled(Timer_Init, true);
  RichEdit1Lines.Clear();
}

// An Id that is in no group changes nothing. For RadioButton6 the loop switches RadioButton2,
// RadioButton1 and RadioButton8 off and leaves the other groups alone.
void PrintKuRecord::SetRadio(Id id) {
  for (const auto& group : PrintKuRadioGroups()) {
    if (!group.contains(id)) continue;
    for (Id other : group) SetChecked(other, other == id);
  }
}

}  // namespace reports
