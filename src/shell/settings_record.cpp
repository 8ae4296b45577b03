/*
 * Fills the settings record with its starting values and gives typed access to the controls that
 * need more than plain text or a flag. The constructor loads list items first, then texts,
 * captions, checked flags, visibility and enabling. Afterwards the settings file reader overwrites
 * part of these values by id, and the writer takes them back through SpinValue, LptRadioIndex and
 * StoredReadBoxes, whose orders and ranges therefore shape the stored lines.
 */
#include "settings_record.h"

#include <algorithm>
#include <array>

#include "number_text.h"
#include "port_texts.h"

namespace shell {
namespace {

// The control list expands to one quoted name per entry, in the same order as the Id enum, so an
// id is also the index of its name. A control is added in the list alone, and both follow.
QStringList ControlNames() {
#define TAVO_SETTINGS_NAME(name) QStringLiteral(#name),
  return {TAVO_SETTINGS_CONTROLS(TAVO_SETTINGS_NAME)};
#undef TAVO_SETTINGS_NAME
}

QStringList PortNames() {
  QStringList names;
  for (int n = 1; n <= 35; ++n) names << QStringLiteral("COM%1").arg(n);
  return names;
}

struct SpinRange {
  SettingsRecord::Id id;
  int min, max;  // equal bounds: no limit
};
// A spin edit not listed here is treated like SpinEdit6, without limits. The bounds of the other
// four match those the settings file reader accepts for the same controls.
constexpr std::array<SpinRange, 5> kSpins = {{
    {SettingsRecord::SpinEdit4, 1, 10000},  // 0 ms would time every request out at once
    {SettingsRecord::eTM_WaitWr, 0, 1000},
    {SettingsRecord::SpinEdit1, 1, 250},
    {SettingsRecord::SpinEdit6, 0, 0},
    {SettingsRecord::eTM_WaitWrNewP, 0, 1000},
}};

// The position is the stored index: the settings file code pairs 0..3 with "LPT1", "LPT2", "LPT3"
// and "LPT?", so both orders must change together.
constexpr std::array<SettingsRecord::Id, 4> kLptRadios = {
    SettingsRecord::RadioButton7, SettingsRecord::RadioButton8, SettingsRecord::RadioButton9,
    SettingsRecord::RadioButton_adrLPT};

}  // namespace

SettingsRecord::SettingsRecord(QObject* parent) : ControlRecord(ControlNames(), {}, parent) {
  // Debug builds stop here if the name table and the enum differ in length.
  Q_ASSERT(Names().size() == ControlCount);
  const QStringList ports = PortNames();
  for (Id port : {ComboBox_nRS232, ComboBox_RS_USB, pRSV_nRS, pDrnV_nRS}) {
    SetItems(port, ports);
    SetText(port, QStringLiteral("COM1"));
  }
  SetItems(ComboBox1, StandardSpeedTexts());
  SetText(ComboBox1, QStringLiteral("19200"));
  SetItems(pRSV_Speed, {"9600", "19200", "38400", "57600", "115200"});
  SetText(pRSV_Speed, QStringLiteral("115200"));
  SetItems(CB_LANGUAGE, {"UA", "RU", "EN"});
  SetText(CB_LANGUAGE, QStringLiteral("UA"));

  const std::pair<Id, const char*> texts[] = {
      {SpinEdit4, "6000"}, {eTM_WaitWr, "20"},   {SpinEdit1, "6"},        {Edit_AdrLPT, "0378"},
      {SpinEdit6, "0"},    {Edit_Break, "30"},   {Edit_InitMod, "ATE0"},  {pRSV_Tout, "700"},
      {pRSV_Repeat, "6"},  {eTM_WaitWrNewP, "0"}};
  for (const auto& [id, text] : texts) SetText(id, QString::fromLatin1(text));

  const std::pair<Id, const char16_t*> captions[] = {
      {InRS232, u"УСТАНОВКИ"},
      {CheckBox_ModemYes, u"модем"},
      {chInitPort, u"reset при аварии "},
      {chB_Deb, u"отладчик"},
      {RadioButton7, u"LPT1  (0378)"},
      {RadioButton8, u"LPT2  (0278)"},
      {RadioButton9, u"LPT3  (03BC)"},
      {RadioButton_adrLPT, u"LPT?"},
      {SpinEdit6, u"Задержка Si"},
      {CheckBox_EraseCOM, u"RS-232 (кабель или модем)"},
      {CheckBox_EraseLPT, u"LPT"},
      {CheckBox_ErUSB, u"RS-232 (адаптер USB-ДРН)"},
      {chTavoRS, u"RS-232 Tavo-NM"},
      {chTavoDRN, u"ДРН-2MB"},
      {CheckBox_PermitBD, u"Запрет БД"},
      {CheckBox_SynchBD, u"Синхронизация"},
      {CheckBox_Modify, u"Изменить путь"},
      {GroupBox_Modem, u"Модем"},
      {GroupBox_Synch, u"Путь синхронизации"},
      {StaticText_DirSynch, u"StaticText_DirSynch"},
      {pNewCorr, u"ТАВО-N"},
      {pDRN_Tavo, u"ДРН-2Mb"},
      {cbModem_MB, u"модем"},
      {chSpRS_On, u"доп.функции"},
      {chStopMod, u"откл.модема при опросе прибора "},
      {LabeledEdit1, u"Пароль для открытия дополнительных опций    "},
      {N2, u"СОХРАНИТЬ"},
      {conRS, u"КОНТРОЛЬ RS"},
      {N1, u"ВЫХОД"},
      {CheckBox1, u"ЧАСОВОЙ АРХИВ"},
      {CheckBox2, u"СУТОЧНЫЙ АРХИВ"},
      {CheckBox3, u"МЕСЯЧНЫЙ АРХИВ"},
      {CheckBox4, u"АВАРИЙНЫЙ АРХИВ"},
      {CheckBox5, u"АРХИВ  ИЗМЕНЕНИЙ"},
      {CheckBox6, u"ОПЕРАТИВНЫЙ АРХИВ "},
      {CheckBox7, u"ПАРАМЕТРЫ КОРРЕКТОРА"},
      {CheckBox8, u"ВЕРСИЯ ПО"},
      {CheckBox9, u"ДАТА"},
      {CheckBox10, u"ПИТАНИЕ"},
      {CheckBox11, u"ТЕКУЩИЙ ЗАМЕР"},
      {CheckBox12, u"СЛУЖЕБНЫЙ АРХИВ  "},
      {CheckBox13, u"СОСТОЯНИЕ ЧАСА"},
      {CheckBox14, u"СОСТОЯНИЕ АВАРИИ"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));

  // RadioButton7 starts checked so that the parallel-port group has its one choice from the
  // outset. CheckBox7 is checked here and hidden below, and StoredReadBoxes leaves it out, so
  // reading the settings file does not change it.
  for (Id on : {chInitPort, chB_Deb, RadioButton7, CheckBox_PermitBD, CheckBox1, CheckBox2,
                CheckBox3, CheckBox4, CheckBox5, CheckBox7})
    SetChecked(on, true);
  for (Id hidden : {chB_Deb, GroupBox_Synch, chStopMod, CheckBox7, CheckBox13, CheckBox14})
    SetVisible(hidden, false);
  // Checked and disabled: the settings file stores this flag, but reading does not apply it.
  SetEnabled(CheckBox_PermitBD, false);
}

// Looks up the range, then clamps in 64 bits before narrowing to int, so a large number cannot
// wrap. For SpinEdit4 "20000" gives 10000 and "abc" gives 1. SpinEdit6 has equal bounds, so its
// number is held only to the int range, and a text that is no number gives 0.
int SettingsRecord::SpinValue(Id spin) const {
  int min = 0, max = 0;
  for (const SpinRange& r : kSpins)
    if (r.id == spin) min = r.min, max = r.max;
  const QString text = Text(spin);
  if (!IsIntText(text)) return min;
  const qint64 v = TextToInt64Safe(text);
  if (min == max) return int(std::clamp<qint64>(v, INT_MIN, INT_MAX));
  return int(std::clamp<qint64>(v, min, max));
}

int SettingsRecord::LptRadioIndex() const {
  for (int i = 0; i < int(kLptRadios.size()); ++i)
    if (Checked(kLptRadios[i])) return i;
  // With none checked the first button counts, which keeps the result a valid index for the
  // caller's name array.
  return 0;
}

// Sets the chosen button and clears the others in one pass; an index outside 0..3 would leave none
// checked.
void SettingsRecord::CheckLptRadio(int index) {
  for (int i = 0; i < int(kLptRadios.size()); ++i) SetChecked(kLptRadios[i], i == index);
}

const std::array<SettingsRecord::Id, 13>& SettingsRecord::StoredReadBoxes() {
  // The order is the character order of the read-all line in the settings file. CheckBox7 is
  // skipped, so the seventh character belongs to CheckBox8; reordering would give existing files
  // another meaning.
  static constexpr std::array<Id, 13> boxes = {CheckBox1,  CheckBox2,  CheckBox3,  CheckBox4, CheckBox5,
                                               CheckBox6,  CheckBox8,  CheckBox9,  CheckBox10, CheckBox11,
                                               CheckBox12, CheckBox13, CheckBox14};
  return boxes;
}

void SettingsRecord::SetFormSize(QSize size) {
  // An unchanged size sends no signal, so setting the same size again from a Changed handler does
  // not loop.
  if (size == formSize_) return;
  formSize_ = size;
  emit Changed(InRS232);
}

}  // namespace shell
