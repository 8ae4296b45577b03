/*
 * Fills the sensor state window from two sources: the configuration texts in CorrectRecord name
 * the sensors, and the two state words in TmCurMetState supply the bits. InitSostVTM writes the
 * names and alarm meanings first and then adds a mask and two bit values to every sensor row. Row
 * numbers tie the two passes together, so the row formula of FillAnalog and the bit numbers passed
 * to StateBits must change together. The window shows the words as they stand when it is
 * initialised; a later measurement appears after another initialisation.
 */
#include "sost_vtm.h"

#include "devices/uvor/uvor_caps.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "sensor_tables.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "tm_cur_met_state.h"
#include "tm_hooks.h"

namespace devices {
namespace {

using params::LangText;

constexpr int kAnalogSensors = 9;
// The analog sensors take two bits each, 9 * 2 = 18, so bits 0..17 are theirs and the discrete
// sensors follow in bits 18..23.
constexpr int kFirstDiscreteBit = 18;
enum CapRow { kCapTitle, kCapAnalog, kCapDiscrete, kCapNoData };
// The mask takes column 0, the one titled "№", in place of a row number.
enum Col { kColMask, kColType, kColAlarm, kColCur, kColPrev };

// The name of a position whose letter is not in the sensor table.
const QString kUnknown = QStringLiteral("--\"--");

// Index 0 is the meaning of a sensor's lower bit and index 1 that of its upper bit; FillAnalog
// picks them by `half`.
struct AlarmPair {
  const char* ua[2];
  const char* ru[2];
  const char* en[2];
};

constexpr AlarmPair kLimitAlarms{{"Відмова аналог. датчика", "Значення вийшло за поріг"},
                                 {"Отказ аналог. датчика", "Значение вышло за порог"},
                                 {"Alarm analog. sensor", "Value is out of range"}};
constexpr AlarmPair kFlowAlarms{{"Витрата менша нижнього порогу", "Витрата більша верхнього порогу"},
                                {"Расход меньше нижнего порога", "Расход больше верхнего порога"},
                                {"Consumption is less than the lower threshold",
                                 "Consumption is greater than the upper threshold"}};
constexpr AlarmPair kBatteryAlarms{{"Напруга акумулятора без навантаження нижче порогу",
                                    "Напруга акумулятора під навантаженням нижче порогу"},
                                   {"Напряжение аккумулятора без нагрузки ниже порога",
                                    "Напряжение аккумулятора под нагрузкой ниже порога"},
                                   {"No-load battery voltage below threshold", "Battery voltage under load below threshold"}};
constexpr AlarmPair kTapAlarms{{"Відсутній струм при ввімкненні крана (обрив кола)",
                                "Струм перевищив порогове значення під час роботи крана"},
                               {"Отсутствует ток при включении крана (обрыв цепи)",
                                "Ток превысил пороговое значение при работе крана"},
                               {"No current when the tap is turned on (open circuit)",
                                "The current has exceeded the threshold value during the operation of the crane"}};

// The alarm pair of an analog type code; none for the codes without alarms.
const AlarmPair* AlarmsOf(int code) {
  // The ranges follow the codes of the analog name table: 1..12 are pressures and temperatures, 13
  // and 14 flows, 22 is Uext and 23 Iwrk. A change in that table's order has to be repeated here.
  if (code >= 1 && code <= 12) return &kLimitAlarms;
  if (code == 13 || code == 14) return &kFlowAlarms;
  if (code == 22) return &kBatteryAlarms;
  if (code == 23) return &kTapAlarms;
  return nullptr;
}

// Needed beside AnCodeOf, which gives 0 both for "0" and for a foreign character. With this test
// "0" is shown as an empty sensor and a foreign character as kUnknown.
bool InAnalogTable(QChar c) { return c == u'0' || (c >= u'A' && c <= u'Z'); }
bool InDiscreteList(QChar c) { return c == u'0' || (c >= u'A' && c <= u'J') || c == u'R' || c == u'S'; }

// Position p (from 1) of a text; a position past its end is no letter of any table.
QChar LetterAt(const QString& text, int p) { return p <= text.size() ? text[p - 1] : QChar(u' '); }

// Bit 9 gives 200 in hexadecimal, shown as "00000200". The shift is unsigned, and bit must stay
// within 0..31.
QString Mask(int bit) { return QString::number(1u << bit, 16).toUpper().rightJustified(8, u'0'); }
QString Bit(quint32 word, int bit) { return (word >> bit) & 1u ? QStringLiteral("1") : QStringLiteral("0"); }

void Titles(shell::AppContext& ctx, shell::GridModel& g) {
  g.SetRowTexts(0, {QStringLiteral("№"), LangText(ctx, "тип датчика", "тип датчика", "sensor type"),
                    LangText(ctx, "аварія", "авария", "alarm"), LangText(ctx, "поточ.стан", "тек.сост.", "Cur.state"),
                    LangText(ctx, "накоп.стан", "нак.сост.", "accum.state")});
}

void StateBits(shell::AppContext& ctx, shell::GridModel& g, int row, int bit) {
  const auto& tm = ctx.Part<TmCurMetState>();
  g.SetCell(kColMask, row, Mask(bit));
  g.SetCell(kColCur, row, Bit(tm.TmStateCur, bit));
  g.SetCell(kColPrev, row, Bit(tm.TmStatePrev, bit));
}

void FillAnalog(shell::AppContext& ctx, shell::GridModel& g, const QString& text) {
  const int lang = ctx.shell.LangUI;
  for (int p = 1; p <= kAnalogSensors; ++p) {
    const QChar c = LetterAt(text, p);
    const int code = AnCodeOf(c);
    const AlarmPair* alarms = InAnalogTable(c) ? AlarmsOf(code) : nullptr;
    // Sensor p fills rows 2p-1 and 2p: sensor 5 has rows 9 and 10, which InitSostVTM later pairs
    // with bits 8 and 9. Both rows repeat the type name and differ in the alarm text.
    for (int half = 0; half < 2; ++half) {
      const int row = 2 * p - 1 + half;
      g.SetCell(kColType, row, InAnalogTable(c) ? AnName(code, lang) : kUnknown);
      g.SetCell(kColAlarm, row,
                alarms ? LangText(ctx, alarms->ua[half], alarms->ru[half], alarms->en[half]) : QString());
    }
  }
}

void FillDiscrete(shell::AppContext& ctx, shell::GridModel& g, const QString& text) {
  for (int p = 1; p <= SostVTMRecord::kDiscreteRows; ++p) {
    const QChar c = LetterAt(text, p);
    // List B is fixed here rather than chosen through DiListB, so the names do not depend on the
    // edition. The alarm column stays empty for discrete sensors.
    g.SetCell(kColType, p, InDiscreteList(c) ? DiName(DiCodeOf(c), ctx.shell.LangUI, true) : kUnknown);
  }
}

}  // namespace

SostVTMRecord::SostVTMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfSostVTM"), QStringLiteral("Label1"), QStringLiteral("Label2")},
                    {QStringLiteral("sgAnal"), QStringLiteral("sgDis")}, parent) {
  Grid(QStringLiteral("sgAnal")).SetColCount(5);
  Grid(QStringLiteral("sgAnal")).SetRowCount(kAnalogRows + 1);
  Grid(QStringLiteral("sgDis")).SetColCount(5);
  // One title row, six sensor rows and one further row that no fill step writes to.
  Grid(QStringLiteral("sgDis")).SetRowCount(kDiscreteRows + 2);
}

bool InitSostVTM(shell::AppContext& ctx, SostVTMRecord& rec) {
  const int lang = ctx.shell.LangUI;
  rec.SetCaption(SostVTMRecord::TfSostVTM, CapTabSostTM.Text(kCapTitle, lang));
  rec.SetCaption(SostVTMRecord::Label1, CapTabSostTM.Text(kCapAnalog, lang));
  rec.SetCaption(SostVTMRecord::Label2, CapTabSostTM.Text(kCapDiscrete, lang));
  const auto& cor = ctx.Part<params::CorrectRecord>();
  const QString analog = cor.Text(params::lAn_Sens);
  const QString discrete = cor.Text(params::lDis_Sens);
  // One missing text is enough to stop. The captions are already set by then, but the grids keep
  // their former content.
  if (analog.isEmpty() || discrete.isEmpty()) {
    ctx.ui().Message(CapTabSostTM.Text(kCapNoData, lang), shell::UiPort::Icon::Error);
    return false;
  }
  shell::GridModel& an = rec.Grid(QStringLiteral("sgAnal"));
  shell::GridModel& di = rec.Grid(QStringLiteral("sgDis"));
  // Clearing comes before the titles and rows are written, so a cell that the fill steps skip
  // cannot keep text from an earlier opening.
  an.ClearCells();
  di.ClearCells();
  Titles(ctx, an);
  Titles(ctx, di);
  FillAnalog(ctx, an, analog);
  FillDiscrete(ctx, di, discrete);
  for (int r = 1; r <= SostVTMRecord::kAnalogRows; ++r) StateBits(ctx, an, r, r - 1);
  // Row 1 shows bit 18 and row 6 bit 23.
  for (int r = 1; r <= SostVTMRecord::kDiscreteRows; ++r) StateBits(ctx, di, r, kFirstDiscreteBit + r - 1);
  return true;
}

bool SostVTMButton(shell::AppContext& ctx, const QString& control) {
  // False tells the caller that the click belongs to another control; the result says nothing
  // about whether the window opened.
  if (control != QLatin1String("sgParMetTM")) return false;
  shell::Call(ctx.Part<TmHooks>().ShowSostVTM);
  return true;
}

}  // namespace devices
