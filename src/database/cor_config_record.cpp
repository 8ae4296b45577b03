/*
 * Holds the fixed description of the configurator window: control names, captions, choice lists,
 * defaults, and the tables tying controls to stored link settings. The constructor sets what stays
 * the same and ends with Reset, which EdCorInit runs again at each opening to remove the previous
 * corrector's values. Positions in kLinkControls and FlagBoxes are part of the stored format, so
 * reordering either one changes the meaning of existing registry rows.
 */
#include "cor_config_record.h"

namespace database {
namespace {

// The macro turns each name of TAVO_EDCOR_CONTROLS into a string, so the names come in the order
// of that list and a control added there needs no change here.
QStringList ControlNames() {
#define TAVO_EDCOR_NAME(name) QStringLiteral(#name),
  return {TAVO_EDCOR_CONTROLS(TAVO_EDCOR_NAME)};
#undef TAVO_EDCOR_NAME
}

using R = EdCorBDRecord;
using K = LinkControl::Kind;

// Entry i of the link settings, in registry-field order.
const LinkControl kLinkControls[kLinkCfgCount] = {
    {R::LabeledEdit_adrOrg, K::Text, u""},
    {R::LabeledEdit_TelOrg, K::Text, u""},
    {R::ComboBox_Line, K::Text, u"нет связи"},
    {R::ComboBox_nRS232, K::Text, u"COM1"},
    {R::LabeledEdit_Parole, K::Text, u""},
    {R::LabeledEdit_TelCor, K::Text, u""},
    {R::ComboBox_speedRS, K::Text, u"9600"},
    {R::SpinEdit_ToutRD, K::Spin, u"4500", 300, 10000},
    {R::SpinEdit_BreakConnect, K::Spin, u"30", 1, 250},
    {R::SpinEdit_repetRS, K::Spin, u"4", 1, 200},
    {R::SpinEdit_TimeConnect, K::Spin, u"60", 10, 250},
    {R::SpinEdit_RepTaimOutMod, K::Spin, u"10", 1, 250},
    {R::SpinEdit_RepOutMod, K::Spin, u"3", 1, 200},
    {R::LabeledEdit_LineInitMod, K::Text, u"AT&FE0S0=0"},
    {R::ComboBox_Gas, K::Text, u""},
    {R::Panel_Query, K::Flags, u"000000000000"},
};

}  // namespace

// The order counts: LayoutByLine and InitNew take the last entry as the telephone link. The texts
// themselves are stored as setting 2 and saveCorBD accepts no others, so a reworded entry would
// make rows stored with the old text fail that check.
const QStringList& LinkKinds() {
  static const QStringList kinds = {QStringLiteral(u"нет связи"), QStringLiteral(u"прямое соединение"),
                                    QStringLiteral(u"телефон")};
  return kinds;
}

// COM1 to COM25, whether or not they exist; RefillPortList replaces them with the ports found.
QStringList DefaultPortItems() {
  QStringList ports;
  for (int n = 1; n <= 25; ++n) ports << QStringLiteral("COM%1").arg(n);
  return ports;
}

// There is no range check: i must be 0..kLinkCfgCount - 1.
const LinkControl& EdCorBDRecord::LinkControlOf(int i) { return kLinkControls[i]; }

// The position in this list is the position in the flag string, so "010000000000" checks
// CheckBox_ArcHour alone. A new box belongs at the end, together with a larger kFlagCount and a
// longer default.
const QList<int>& EdCorBDRecord::FlagBoxes() {
  static const QList<int> boxes = {CheckBox_GroupQuery, CheckBox_ArcHour,     CheckBox_ArcDay,      CheckBox_ArcMon,
                                   CheckBox_ArcAlarm,   CheckBox_ArcOper,     CheckBox_ContrWrGas,  CheckBox_ContrWrTime,
                                   CheckBox_ArcChang,   CheckBox_Meas,        CheckBox_Spec,        chAlarmHour};
  return boxes;
}

EdCorBDRecord::EdCorBDRecord() : ControlRecord(ControlNames()) {
  const std::pair<Id, const char16_t*> captions[] = {
      {TfEdCorBD, u"Конфигуратор корректора"},
      {saveCorBD, u"СОХРАНИТЬ"},
      {Exit, u"ВЫХОД"},
      {Label_Org, u"предприятие"},
      {Label_Tube, u"ветка"},
      {Label_Type, u"корректор"},
      {Label_NumCor, u"сер.номер"},
      {LabeledEdit_adrOrg, u"Владелец"},
      {LabeledEdit_TelOrg, u"Телефон организации "},
      {ComboBox_Gas, u"Газ"},
      {Panel_Link, u"Связь"},
      {ComboBox_Line, u"Вид связи"},
      {ComboBox_nRS232, u"Номер порта ................"},
      {sbNumRS, u"Обновить список портов"},
      {ComboBox_speedRS, u"Скорость \rобмена по RS"},
      {SpinEdit_ToutRD, u"Тайм -аут \rпо чтению (мс.)"},
      {SpinEdit_BreakConnect, u"Разрыв соединения (сек)"},
      {SpinEdit_repetRS, u"Кол-во повторов обме-\rнов c корректором"},
      {Panel_Teleph, u"Телефон"},
      {LabeledEdit_TelCor, u"Номер телефона"},
      {LabeledEdit_LineInitMod, u"Строка инициализации модема"},
      {SpinEdit_TimeConnect, u"Ожидать соединение (сек)"},
      {SpinEdit_RepTaimOutMod, u"Повтор соединения (сек)"},
      {SpinEdit_RepOutMod, u"Кол-во повторов обме-\rнов c модемом"},
      {Panel_Query, u"Параметры опроса"},
      {CheckBox_GroupQuery, u"Групповой опрос"},
      {CheckBox_ArcHour, u"Часовой архив"},
      {CheckBox_ArcDay, u"Суточный архив"},
      {CheckBox_ArcMon, u"Месячный архив"},
      {CheckBox_ArcAlarm, u"Аварийный архив"},
      {CheckBox_ArcOper, u"Оперативный архив"},
      {CheckBox_ContrWrGas, u"Контроль, запись параметров газа"},
      {CheckBox_ContrWrTime, u"Контроль, коррекция текущего времени "},
      {CheckBox_ArcChang, u"Архив вмешательств"},
      {CheckBox_Meas, u"Замер"},
      {CheckBox_Spec, u"Спец. архив"},
      {chAlarmHour, u"Аварийный часовой "},
      {LabeledEdit_Parole, u"Пароль"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));
  // These two lists are set once, since Reset leaves them alone; it refills the port and gas
  // lists, which change while the program runs.
  SetItems(ComboBox_Line, LinkKinds());
  SetItems(ComboBox_speedRS, {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
  Reset();
}

void EdCorBDRecord::Reset() {
  SetItems(ComboBox_nRS232, DefaultPortItems());
  SetItems(ComboBox_Gas, {});
  // For the flags entry this sets only the text of Panel_Query; the boxes that ChecksToFlags reads
  // are cleared by the next loop.
  for (int i = 0; i < kLinkCfgCount; ++i) SetText(kLinkControls[i].id, QString::fromUtf16(kLinkControls[i].byDefault));
  for (int box : FlagBoxes()) SetChecked(box, false);
  for (Id label : {Label_Org, Label_Tube, Label_Type, Label_NumCor}) SetText(label, {});
  // EdCorInit shows chAlarmHour again for newer correctors, and LayoutByLine shows Panel_Teleph
  // for the telephone link. A hidden control still takes part in loading and saving, so its stored
  // value survives an edit.
  for (Id hidden : {CheckBox_GroupQuery, SpinEdit_BreakConnect, chAlarmHour, Panel_Teleph}) SetVisible(hidden, false);
  SetLayout(475, 155);
}

// Both heights are set before the one signal, so a listener reads a matching pair. It is emitted
// even when neither height has changed.
void EdCorBDRecord::SetLayout(int formHeight, int linkPanelHeight) {
  FormHeight = formHeight;
  LinkPanelHeight = linkPanelHeight;
  emit LayoutChanged();
}

}  // namespace database
