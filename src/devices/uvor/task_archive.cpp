/*
 * Decides which record numbers a device uses for its task archive and turns a raw record into grid
 * texts. The gate compares the firmware version with a minimum; when it passes, the caller adds
 * the base of the current year to its record numbers. The texts come out in the order of the row
 * labels, so the label table and the text builder have to change together. All functions are
 * stateless.
 */
#include "task_archive.h"

#include <array>
#include <string_view>
#include <utility>

#include "shell/byte_conv.h"

namespace devices {
namespace {

// A year may stand here twice: 22 has 0 and then 3000, and the search in TaskBaseOfYear runs on to
// the end, so 3000 wins. The order of the pairs therefore matters.
constexpr std::array<std::pair<int, quint16>, 16> kYearBase = {{
    {19, 3000}, {20, 3100}, {21, 3200}, {22, 0}, {22, 3000}, {23, 3100}, {24, 3200}, {25, 0},
    {26, 3000}, {27, 3100}, {28, 3200}, {29, 0}, {30, 3000}, {31, 3100}, {33, 3200}, {34, 0},
}};

// Pairs of device type and the lowest version number accepted for it.
constexpr std::array<std::pair<quint8, int>, 9> kTypeMinimum = {{
    {1, 61}, {2, 59}, {3, 38}, {4, 8}, {5, 7}, {9, 11}, {50, 62}, {51, 5}, {52, 144},
}};

constexpr char kKindLetters[] = "hkpsbgm";
constexpr int kKindMinimum = 45;

constexpr int kAtType = 3, kAtSerial = 4, kAtDate = 10, kAtServer1 = 14, kAtServer2 = 15, kAtCounters = 42;
constexpr int kCounters = 16;

constexpr std::u16string_view kTaskRowLabels[] = {
    /* 1 */ u"дата", u"дата", u"date",
    /* 2 */ u"сер.н.", u"сер.н.", u"ser.n.",
    /* 3 */ u"тип", u"тип", u"type",
    /* 4 */ u"сервер 1", u"сервер 1", u"server 1",
    /* 5 */ u"сервер 2", u"сервер 2", u"server 2",
    /* 6 */ u"немає зв'язку з приладом", u"нет связи с прибором", u"no link with the device",
    /* 7 */ u"кількість спроб відправити дані", u"кол-во попыток отправить данные", u"attempts to send data",
    /* 8 */ u"помилка сценарію", u"ошибка сценария", u"script error",
    /* 9 */ u"перезапуск зі стиранням архівів", u"перезапуск со стиранием архивов", u"restart with archives erased",
    /* 10 */ u"було вимкнення живлення", u"было выключение питания", u"power was off",
    /* 11 */ u"помилка модему - модем не відповідає", u"ошибка модема - модем не отвечает", u"modem error - modem does not answer",
    /* 12 */ u"помилка SIM1 картки", u"ошибка SIM1 карты", u"SIM1 card error",
    /* 13 */ u"немає з'єднання GPRS SIM1", u"нет соединения GPRS SIM1", u"no GPRS connection SIM1",
    /* 14 */ u"помилка з'єднання з сервером 1", u"ошибка соединения с сервером 1", u"server 1 connection error",
    /* 15 */ u"помилка доставки даних на сервер 1", u"ошибка доставки данных на сервер 1", u"server 1 delivery error",
    /* 16 */ u"сум.кількість видач на сервер 1", u"сумм.кол-во выдач на сервер 1", u"total sends to server 1",
    /* 17 */ u"помилка з'єднання з сервером 2", u"ошибка соединения с сервером 2", u"server 2 connection error",
    /* 18 */ u"помилка доставки даних на сервер 2", u"ошибка доставки данных на сервер 2", u"server 2 delivery error",
    /* 19 */ u"сум.кількість видач на сервер 2", u"сумм.кол-во выдач на сервер 2", u"total sends to server 2",
    /* 20 */ u"помилка SIM2 картки", u"ошибка SIM2 карты", u"SIM2 card error",
    /* 21 */ u"немає з'єднання GPRS SIM2", u"нет соединения GPRS SIM2", u"no GPRS connection SIM2",
};

int MinimumOfType(quint8 type) {
  for (const auto& [t, minimum] : kTypeMinimum)
    if (t == type) return minimum;
  // With 0 as the minimum, a type outside the table passes the last test of TaskArchiveGate at any
  // version.
  return 0;
}

// The number in the two characters after the first point; 0 when they are not digits.
int VersionAfterPoint(const QByteArray& text) {
  const qsizetype dot = text.indexOf('.');
  // Both characters after the point must exist: "h1.45" gives 45, while "h1.4" gives 0.
  if (dot < 0 || dot + 2 >= text.size()) return 0;
  const char a = text[dot + 1], b = text[dot + 2];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

QString ServerState(quint8 code) {
  switch (code) {
    case 1: return QStringLiteral("ЗС");
    case 2: return QStringLiteral("НС");
    case 3: return QStringLiteral("ТМ");
    default: return QStringLiteral("-\"-");
  }
}

}  // namespace

const shell::Lang3Table TaskRowLabels{kTaskRowLabels};

quint16 TaskBaseOfYear(int yy) {
  quint16 base = 0;
  // There is no early exit, because a later pair for the same year must override an earlier one. A
  // year outside the table gives 0.
  for (const auto& [year, b] : kYearBase)
    if (year == yy) base = b;
  return base;
}

// The first letter of the identification text selects the rule. Letters in kKindLetters share one
// minimum, whatever the device type; 'u' goes by the type table and refuses unlisted types; any
// other start goes by the table too but accepts unlisted types. An empty text counts as version 0,
// so it passes just for unlisted types.
bool TaskArchiveGate(const QByteArray& versionText, quint8 deviceType) {
  const int n = VersionAfterPoint(versionText);
  const char first = versionText.isEmpty() ? '\0' : versionText[0];
  if (first != '\0' && std::string_view(kKindLetters).find(first) != std::string_view::npos) return n >= kKindMinimum;
  if (first == 'u') {
    for (const auto& [t, minimum] : kTypeMinimum)
      if (t == deviceType) return n >= minimum;
    return false;
  }
  return n >= MinimumOfType(deviceType);
}

quint16 TaskRecordNumber(const QByteArray& record) { return shell::Str2ToWord(record); }

QStringList TaskRecordTexts(const QByteArray& record) {
  // Reading past the end gives 0, so a short record yields zeros for these bytes instead of an
  // out-of-range access.
  const auto byte = [&record](int at) { return at < record.size() ? quint8(record[at]) : quint8(0); };
  QString date;  // dd.mm.yy, each at least two digits
  date.reserve(8);
  for (int i = 0; i < 3; ++i) {
    const quint8 v = byte(kAtDate + i);
    if (i > 0) date += u'.';
    // The bytes 5, 3 and 24 become "05.03.24".
    if (v < 10) date += u'0';
    date += QString::number(v);
  }
  QStringList texts;
  texts.reserve(5 + kCounters);
  texts << date;
  texts << QString::number(shell::Str4ToDWord(record, kAtSerial));
  texts << QString::number(byte(kAtType));
  texts << ServerState(byte(kAtServer1)) << ServerState(byte(kAtServer2));
  // These 16 texts follow the five above and fill grid rows 6 to 21.
  for (int i = 0; i < kCounters; ++i) texts << QString::number(byte(kAtCounters + i));
  return texts;
}

}  // namespace devices
