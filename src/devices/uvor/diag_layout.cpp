/*
 * Turns a reply's payload into grid text by walking a table of value kinds and byte widths.
 * DecodeRows keeps the running byte offset and decides which rows get text, while ValueText
 * converts the bytes of a single row. The label tables stand parallel to the layouts, so a row
 * added to one has to be added at the same place in the other, or names and values drift apart.
 */
#include "diag_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/text_clean.h"

namespace devices {
namespace {

// The width is the number of payload bytes a row consumes, so it has to agree with what its
// converter in ValueText reads: 3 for a minute stamp, 4 for a float.
constexpr RowLayout B{kKindByte, 1};
constexpr RowLayout M{kKindMinutes, 3};
constexpr RowLayout F{kKindSingle, 4};

// `stampRow` counts from 1 like the grid, while the array counts from 0. The single stamp makes
// the payload two bytes longer than its row count: with N = 46 and stampRow = 30, rows 1 to 29
// take bytes 0 to 28, the stamp bytes 29 to 31, and row 31 starts at byte 32.
template <size_t N>
constexpr std::array<RowLayout, N> BytesWithStampAt(int stampRow) {
  std::array<RowLayout, N> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = int(i) + 1 == stampRow ? M : B;
  return rows;
}

constexpr auto kExtFlags = BytesWithStampAt<46>(30);
constexpr auto kBasicFlags = BytesWithStampAt<43>(27);
// Offsets follow from the widths in order: the first five rows take 9 bytes, the six floats bytes
// 9 to 32, the text bytes 33 to 42, the 32-bit number bytes 43 to 46 and the last four rows one
// byte apiece, 51 in all. Changing a width moves all the rows after it.
constexpr std::array<RowLayout, 17> kTelem = {{M, B, B, M, B, F, F, F, F, F, F, {kKindText, 10}, {kKindDWord, 4}, B, B, B, B}};

// For names that read the same in the three languages: pastes the u prefix onto the literal and
// repeats it, filling one whole row.
#define SAME(t) u##t, u##t, u##t

// A row is three consecutive strings, Ukrainian, Russian and English. A string left out would
// shift the language and row of all that follow.
constexpr std::u16string_view kFlagHead[] = {
    /* 1 */ u"помилка зв'язку з приладом", u"ошибка связи с прибором", u"device link error",
    /* 2 */ u"кількість запусків циклу видачі даних на сервер", u"кол-во запусков цикла выдачи данных на сервер", u"runs of the data-to-server cycle",
    /* 3 */ u"помилка сценарію", u"ошибка сценария", u"script error",
    /* 4 */ u"прапорець перезапуск з відновленням", u"флаг перезапуск с восстановлением", u"restart with recovery flag",
    /* 5 */ u"прапорець увімкнення живлення", u"флаг включения питания", u"power-on flag",
    /* 6 */ u"помилка модем не відповідає", u"ошибка модем не отвечает", u"error modem does not answer",
    /* 7 */ u"помилка SIM картки", u"ошибка SIM карты", u"SIM card error",
    /* 8 */ u"помилка немає з'єднання GPRS", u"ошибка нет соединения GPRS", u"error no GPRS connection",
    /* 9 */ u"помилка з'єднання з сервером 1", u"ошибка соединения с сервером 1", u"server 1 connection error",
    /* 10 */ u"помилка доставки даних на сервер 1", u"ошибка доставки данных на сервер 1", u"server 1 delivery error",
    /* 11 */ u"сумарна кількість видач на сервер 1", u"суммарная кол-во выдач на сервер 1", u"total sends to server 1",
    /* 12 */ u"помилка з'єднання з сервером 2", u"ошибка соединения с сервером 2", u"server 2 connection error",
    /* 13 */ u"помилка доставки даних на сервер 2", u"ошибка доставки данных на сервер 2", u"server 2 delivery error",
    /* 14 */ u"сумарна кількість видач на сервер 2", u"суммарная кол-во выдач на сервер 2", u"total sends to server 2",
    /* 15 */ u"прапорець зв'язок з приладом", u"флаг связь с прибором", u"device link flag",
    /* 16 */ u"прапорець сплячий режим приладу", u"флаг спящий режим прибора", u"device sleep mode flag",
    /* 17 */ u"прапорець загальний аварій модему", u"флаг общий аварий модема", u"modem general alarm flag",
    /* 18 */ u"прапорець загальний роботи приладу", u"флаг общий работы прибора", u"device general operation flag",
};

// Rows 19 to 22 are where the two layouts differ in the middle. Both variants have four rows here,
// so the firmware names that follow begin at row 23 in either table.
constexpr std::u16string_view kExtMiddle[] = {
    /* 19 */ u"помилка картки SIM 2", u"ошибка карты SIM 2", u"SIM 2 card error",
    /* 20 */ u"помилка немає з'єднання GPRS SIM2", u"ошибка нет соединения GPRS SIM2", u"error no GPRS connection SIM2",
    /* 21 */ u"загальна аварія модему по SIM1", u"общая авария модема по SIM1", u"modem general alarm on SIM1",
    /* 22 */ u"загальна аварія модему по SIM2", u"общая авария модема по SIM2", u"modem general alarm on SIM2",
};

constexpr std::u16string_view kBasicMiddle[] = {
    SAME("curHourSimTaskEEx"), SAME("remoGSM"), SAME("stz"), SAME("Event.Flag_CONNECT"),
};

// Shared by both tables as rows 23 to 43; an insertion here moves rows in the extended and the
// basic layout alike.
constexpr std::u16string_view kFirmware[] = {
    SAME("curCONNECT"), SAME("enLongPr_StepRegBaza"), SAME("enLongPr_RegGlobTask"), SAME("enLongPr_RegOutComM"),
    SAME("enLongPr_ContrLineCorr"), SAME("curByfSimHourEEx_Task[enTask_ServR][Event.Flag_SIM]"),
    SAME("curByfSimHourEEx_Yes[enTask_ServR][Event.Flag_SIM]"), SAME("CurDataTaskServ[Event.Flag_SIM]"),
    SAME("curStepContrMod"), SAME("curStepResetMod"), SAME("curStepRegBaza"), SAME("curRegGlobTask"),
    SAME("curStepRegGlobTask"), SAME("curWrkRegCorr"), SAME("StepProcCorr"), SAME("curRegOutComM"),
    SAME("curOutGrComM"), SAME("StepProcComModem"), SAME("curOutComM"), SAME("wBauCOR"), SAME("wBauSeA"),
};

constexpr std::u16string_view kExtTail[] = {
    /* 44 */ u"ДЛТ-303", u"ДЛТ-303", u"DLT-303",
    /* 45 */ u"Принтер", u"Принтер", u"Printer",
    /* 46 */ SAME("MOD-Bus"),
};

#undef SAME

// Concatenates the parts at compile time. The comma fold runs from left to right, so `at` already
// points past one part when the next is copied, and the argument order becomes the row order.
template <size_t... N>
constexpr auto Join(const std::u16string_view (&... parts)[N]) {
  std::array<std::u16string_view, (N + ...)> out{};
  size_t at = 0;
  ((std::copy(std::begin(parts), std::end(parts), out.begin() + at), at += N), ...);
  return out;
}

constexpr auto kExtLabels = Join(kFlagHead, kExtMiddle, kFirmware, kExtTail);
constexpr auto kBasicLabels = Join(kFlagHead, kBasicMiddle, kFirmware);
// Catches a lost or extra string: the basic table is 54 + 12 + 63 = 129 = 43 * 3, the extended one
// has 9 more, 138 = 46 * 3. It checks the totals only, not the order.
static_assert(kExtLabels.size() == 46 * 3 && kBasicLabels.size() == 43 * 3);

// The order has to match kTelem, whose rows supply the values beside these names.
constexpr std::u16string_view kTelemLabels[] = {
    /* 1 */ u"годинник модему", u"часы модема", u"modem clock",
    /* 2 */ u"SetClock", u"SetClock", u"SetClock",
    /* 3 */ u"SetUTC", u"SetUTC", u"SetUTC",
    /* 4 */ u"годинник приладу", u"часы прибора", u"device clock",
    /* 5 */ u"рівень сигналу SIM-1", u"уровень сигнала SIM-1", u"signal level SIM-1",
    /* 6 */ u"Vконтролера", u"Vконтроллера", u"Vcontroller",
    /* 7 */ u"Vзовнішнє живлення приладу", u"Vвнешнее питание прибора", u"Vexternal device supply",
    /* 8 */ u"Vакумулятора", u"Vаккумулятора", u"Vaccumulator",
    /* 9 */ u"температура приладу", u"температура прибора", u"device temperature",
    /* 10 */ u"ресурс батареї приладу", u"ресурс батареи прибора", u"device battery life",
    /* 11 */ u"ресурс батареї модему", u"ресурс батареи модема", u"modem battery life",
    /* 12 */ u"версія приладу", u"версия прибора", u"device version",
    /* 13 */ u"заводський номер модему", u"заводской номер модема", u"modem serial number",
    /* 14 */ u"поточне     Acc", u"текущее     Acc", u"current     Acc",
    /* 15 */ u"накопичене Acc", u"накопленное Acc", u"accumulated Acc",
    /* 16 */ u"дозвіл запису прогр.пар. приладу", u"разрешение записи прогр.пар. прибора", u"device program parameter write permission",
    /* 17 */ u"рівень сигналу SIM-2", u"уровень сигнала SIM-2", u"signal level SIM-2",
};

// "0".."255", made once: most rows of a payload are bytes.
const QString& ByteText(quint8 b) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A quint8 index cannot leave the 256 entries.
  static const std::array<QString, 256> kTexts = [] {
    std::array<QString, 256> texts;
    for (int i = 0; i < int(texts.size()); ++i) texts[size_t(i)] = QString::number(i);
    return texts;
  }();
  return kTexts[b];
}

}  // namespace

const shell::Lang3Table ExtFlagLabels{kExtLabels};
const shell::Lang3Table BasicFlagLabels{kBasicLabels};
const shell::Lang3Table TelemLabels{kTelemLabels};

std::span<const RowLayout> ExtFlagLayoutRows() { return kExtFlags; }
std::span<const RowLayout> BasicFlagLayoutRows() { return kBasicFlags; }
std::span<const RowLayout> TelemLayoutRows() { return kTelem; }

// The caller must pass at least `row.width` bytes, since the byte case reads index 0 without a
// check; DecodeRows makes sure of that first.
QString ValueText(shell::State& s, const RowLayout& row, const QByteArray& bytes, bool packed) {
  switch (row.kind) {
    case kKindByte: return ByteText(quint8(bytes.at(0)));
    case kKindDWord: return QString::number(shell::Str4ToDWord(bytes));
    case kKindSingle: {
      const float v = shell::Str4ToSingle(bytes);
      // A NaN or an infinity is shown as zero instead of reaching the number formatter.
      return shell::FloatToTextTrim(9, 2, std::isfinite(v) ? v : 0.0);
    }
    case kKindMinutes: {
      const QString t = packed ? shell::MinBytesToDateTimePacked(s, bytes) : shell::MinBytesToDateTimeText(s, bytes);
      // The replacement is not empty, so DecodeRows keeps it and does not put *others over a
      // missing date.
      return t.isEmpty() ? kNoDate : t;
    }
    // A field holding nothing but control characters can come out empty; DecodeRows then treats it
    // as a row without text.
    case kKindText: return shell::DropCtrlChars(shell::FromCp1251(bytes));
    default: return {};
  }
}

void DecodeRows(shell::State& s, shell::GridModel& grid, const QByteArray& payload, std::span<const RowLayout> layout,
                int rows, bool packed, const std::function<bool(int row)>& shown, const QString* others) {
  const bool decode = payload.size() >= 4;
  // With neither enough bytes nor a filler text the grid keeps what it showed before.
  if (!decode && !others) return;
  // With a filler the loop covers the whole layout, even beyond `rows`; without one it stops at
  // the smaller of the two counts.
  const int last = others ? int(layout.size()) : std::min(rows, int(layout.size()));
  qsizetype p = 0;
  for (int i = 0; i < last; ++i) {
    const RowLayout& row = layout[size_t(i)];
    const int gridRow = i + 1;
    QString text;
    // `shown` receives the grid row, counted from 1, not the array index.
    if (decode && i < rows && shown(gridRow)) {
      // The row's bytes read in place: ValueText keeps nothing of them.
      text = p + row.width <= payload.size()
                 ? ValueText(s, row, QByteArray::fromRawData(payload.constData() + p, row.width), packed)
                 : kNoValue;
    }
    // kNoValue is not empty, so a row cut off by a short payload keeps that mark even when a
    // filler is given.
    if (text.isEmpty() && others) text = *others;
    // Without a filler, a row that was not shown or gave no text leaves its old cell in place.
    if (!text.isEmpty()) grid.SetCell(1, gridRow, text);
    // The offset moves on for hidden rows too; otherwise the rows after a hidden one would read
    // its bytes.
    p += row.width;
  }
}

}  // namespace devices
