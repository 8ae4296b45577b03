#include "alarm_items.h"

#include "params/model_profile.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace reports {
namespace {

struct Item {
  quint16 bit;
  const char* names[3];  // Ukrainian, Russian, English
};

const Item kItems[kAlarmItems] = {
    {0x0001,
     {"Відкл.перетв.тиску(робота по Pconst)", "Откл.датчика давления(работа по Pconst)",
      "Disable pressure sensor (Pconst operation)"}},
    {0x0002,
     {"Тиск газу менше нижн. порог. знач.", "Давл. газа меньше нижн. порог. знач.", "Pressure less gas threshold. value"}},
    {0x0004,
     {"Тиск газу більше верхн. порог. знач.", "Давл. газа больше верх. порог. знач.",
      "Pressure gas more up. threshold. value"}},
    {0x0010,
     {"Відкл.перетв.темпер.(робота по Tconst)", "Откл.преобраз.темпер.(работа по Tconst)",
      "Disable temp. converter (Tconst operation)"}},
    {0x0020,
     {"Темп. газу менше нижн. порог. знач.", "Темп. газа меньше нижн. порог. знач.",
      "Gas temp.is less than the lower threshold value"}},
    {0x0040,
     {"Темп. газу більше верхн. порог. знач.", "Темп. газа больше вер. порог. знач.",
      "Gas temp.over ver. threshold. value"}},
    {0x0008, {"Витрата газу менше Qmin", "Расх. газа меньше Qmin", "Gas consumption less than Qmin"}},
    {0x0080, {"Витрата газу більше Qmax", "Расх. газа больше Qmax", "Gas consumption less than Qmax"}},
    {0x0100, {"Розрахунок Кстис. неможливий", "Расчет Ксжим невозможен", "Calculation Kcompres. not possible"}},
    {0x0200,
     {"Напр. живлення коректора  менше 2,7В", "Напряж. питан. корректора  меньше 2,7В",
      "The supply voltage of the corrector is less than 2.7V"}},
    {0x0400, {"Ємкість батареї < 10%", "Ёмкость батареи < 10% ", "Battery capacity < 10%"}},
    {0x0800,
     {"Витрата при відсутності лічильника", "Имитация расхода при отсут.счетчика", "Flow simulation without meter"}},
    {0x1000, {"Вихід з ладу коректора", "Выход из строя корректора", "Error of the corrector"}},
    {0x2000, {"Зупинка в роботі коректора", "Проверка без демонтажа", "Check without dismantling"}},
    {kDaySummaryBit, {"Того за добу:", "Итого за сутки :", "Total per day:"}},
    {0x8000, {"Вимкнення живлення лічильника", "Пропало питание счетчика", "Loss of power to the meter"}},
};

const char* kFlowSensor[3] = {"Відмова перетворювача витрати", "Отказ датчика расхода", "Flow sensor error"};

int LangIndex(int lang) { return lang == 1 ? 0 : lang == 3 ? 2 : 1; }

}  // namespace

quint16 AlarmItemBit(int k) { return k >= 1 && k <= kAlarmItems ? kItems[k - 1].bit : 0; }

QString AlarmItemBitText(int k) {
  return QString::number(AlarmItemBit(k), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

bool FlowSensorNaming(shell::AppContext& ctx) { return ctx.Part<params::ModelProfile>().IsJlr(); }

QString AlarmItemName(shell::AppContext& ctx, int k, int lang) {
  if (k < 1 || k > kAlarmItems) return {};
  if (k == 12 && FlowSensorNaming(ctx)) return QString::fromUtf8(kFlowSensor[LangIndex(lang)]);
  return QString::fromUtf8(kItems[k - 1].names[LangIndex(lang)]);
}

void SetOtherAlarmFlag(AlarmState& s, quint16 word) { s.OtherAlarmFlag = (word & ~kDaySummaryBit) != 0 ? 1 : 0; }

bool IsFlowSensFault(quint16 word) { return (word & kDaySummaryBit) != 0; }

quint16 AlarmMask16(const AlarmMask& m) {
  quint16 mask = 0;
  for (int k = 1; k <= kAlarmItems; ++k)
    if (k != kDaySummaryItem && (m.AlarmMaskWord & (1u << (k - 1)))) mask |= AlarmItemBit(k);
  return mask;
}

bool AlarmBitSet(const AlarmState& s, int k) { return (s.AlarmWordGr & AlarmItemBit(k)) != 0; }

void ClearAlarmTotals(AlarmState& s) {
  s.Occurred.fill(false);
  s.Running.fill(false);
  s.Start.fill(QDateTime());
  s.DaySecs.fill(0);
  s.ClosedSecs.fill(0);
}

void AccumAlarmTimes(AlarmState& s, const QDateTime& t, const QDateTime& dayStart) {
  const quint16 cur = s.AlarmCurWord, prev = s.AlarmPrevWord;
  if (IsFlowSensFault(cur) && t == dayStart) {
    for (int i = 0; i < kAlarmItems; ++i) {
      s.Start[i] = QDateTime();
      s.DaySecs[i] = 0;
      if (i + 1 == kDaySummaryItem || !(cur & AlarmItemBit(i + 1))) continue;
      s.Occurred[i] = s.Running[i] = true;
      s.Start[i] = t;
    }
    return;
  }
  if (IsFlowSensFault(cur)) {
    for (int i = 0; i < kAlarmItems; ++i) {
      if (s.Running[i] && s.Start[i].isValid()) s.DaySecs[i] += s.Start[i].secsTo(t);
      s.ClosedSecs[i] += s.DaySecs[i];
      s.DaySecs[i] = 0;
      s.Running[i] = false;
      s.Start[i] = t;
    }
    return;
  }
  for (int i = 0; i < kAlarmItems; ++i) {
    const quint16 bit = AlarmItemBit(i + 1);
    if ((cur & bit) && !(prev & bit)) {
      s.Occurred[i] = s.Running[i] = true;
      s.Start[i] = t;
    } else if ((prev & bit) && !(cur & bit)) {
      if (s.Start[i].isValid()) s.DaySecs[i] += s.Start[i].secsTo(t);
      s.Start[i] = QDateTime();
      s.Running[i] = false;
    }
  }
}

quint16 AlarmWordOf(const QString& cell) {
  bool ok = false;
  const uint v = shell::RemoveSpaces(cell).toUInt(&ok, 16);
  return ok && v <= 0xFFFF ? quint16(v) : 0;
}

}  // namespace reports
