/*
 * Describes the device's registers as 143 numbered rows, each with an address, a count, a value
 * type, a dictionary id, a number of decimals and a caption. RowAt is the single source of a row:
 * it takes irregular rows from two constant tables and computes the regular series, and the
 * lookups and captions are built on it. Several addresses and one id occur in two rows, so the
 * lookups are defined to give the lowest row. Row numbers are also written out in the predicates
 * and in ModbusParCaption, so inserting a row means changing those too.
 */
#include "reg_map.h"

#include <algorithm>
#include <array>
#include <utility>

namespace params {
namespace {

// The narrow fields set limits for new rows: an id or a count must fit in 8 bits and an address in
// 16.
struct RegRow {
  quint16 addr;
  quint8 count;
  quint8 type;
  quint8 id;
  quint8 dec;
  const char* caption;  // nullptr: built by the row's series
};

// Rows 1..88 and 117..120 as listed; the series rows (89..116, 121..136, 138..143) and row
// 137 are produced by RowAt.
constexpr std::array<RegRow, 88> kHead = {{
    {0, 4, 1, 0, 0, "Заводской номер прибора \"Таво\""},
    {16, 4, 4, 0, 1, "Максимальное давление"},
    {32, 18, 5, 46, 0, "Название счётчика или комплекса"},
    {48, 4, 3, 0, 0, "Заводской номер комплекса"},
    {64, 18, 5, 45, 0, "Название организации"},
    {80, 18, 5, 44, 0, "Название линии (нитки)"},
    {96, 18, 5, 47, 0, "Дополнительная информация"},
    {112, 4, 2, 0, 0, "Дата инициализации с 2000г."},
    {128, 4, 4, 0, 1, "Ресурс батареи"},
    {144, 4, 1, 0, 0, "Новая батарея А*ч"},
    {160, 18, 5, 82, 0, "EIC"},
    {272, 4, 4, 6, 4, "Давление избыточное"},
    {288, 4, 1, 7, 0, "Название газа"},
    {304, 4, 7, 5, 0, "Метод расчёта коэфф.сжимаемости"},
    {320, 4, 4, 4, 4, "Фик.значение коэфф.сжимаемости"},
    {336, 4, 4, 1, 4, "Плотность газа"},
    {352, 4, 4, 2, 4, "Концентрация CO2"},
    {368, 4, 4, 3, 4, "Концентрация N2"},
    {384, 4, 1, 0, 0, "Учёт газа"},
    {400, 4, 1, 0, 0, "Выбор газа"},
    {416, 4, 4, 68, 6, "Высшая теплота сгорания"},
    {512, 4, 14, 15, 1, "Коэфф.преобраз."},
    {528, 4, 4, 10, 2, "Максим. расход Qmax, м3/час"},
    {544, 4, 4, 12, 3, "Переходной расход Qtrn, м3/час"},
    {560, 4, 4, 9, 4, "Минимальный расход Qmin, м3/час"},
    {576, 4, 4, 13, 3, "Пороговый расход Qtrs, м3/час"},
    {592, 8, 15, 11, 2, "Показания счетчика, м3"},
    {608, 8, 15, 62, 2, "Vстд. Общий, м3"},
    {624, 8, 15, 0, 0, "Тепловая энер., общ., Мкал(МДж)"},
    {640, 4, 1, 14, 0, "Заводской номер счётчика"},
    {656, 4, 4, 67, 3, "Коэфф. преобразования, имп./м3"},
    {672, 4, 18, 81, 0, "Выход комплекса"},
    {688, 4, 1, 0, 0, "Коррекция по расходу"},
    {704, 4, 17, 80, 0, "Выход счетчика"},
    {736, 4, 16, 0, 0, "Cмещения датчика Холла"},
    {768, 4, 8, 20, 0, "Контрактное время, час"},
    {784, 4, 1, 21, 0, "Контрактные сутки"},
    {800, 4, 1, 19, 0, "Время индикации, сек"},
    {816, 4, 16, 18, 0, "Коррекция времени, мин"},
    {832, 4, 9, 16, 0, "Дата/время"},
    {848, 4, 22, 114, 0, "Язык сообщений"},
    {864, 4, 6, 22, 0, "Автоперевод зима/лето"},
    {880, 4, 4, 25, 2, "Интервал записи T"},
    {896, 4, 4, 24, 3, "Интервал записи P, кгс/см2"},
    {912, 4, 4, 79, 4, "Интервал записи dP, кгс/см2"},
    {928, 4, 10, 23, 0, "Запись оперативного архива"},
    {944, 4, 11, 26, 0, "Скорость обмена, бод"},
    {960, 4, 6, 28, 0, "Терминатор интерфейса"},
    {976, 4, 1, 27, 0, "Адрес в системе (1-247)"},
    {1024, 4, 4, 33, 2, "Температура минимальная"},
    {1040, 4, 4, 32, 2, "Температура максимальная"},
    {1056, 4, 4, 35, 2, "Константа температуры газа, °C"},
    {1072, 4, 6, 72, 0, "Переход на константу по T"},
    {1088, 4, 4, 30, 3, "Давление минимальное"},
    {1104, 4, 4, 31, 3, "Давление максимальное"},
    {1120, 4, 4, 34, 3, "Константа давления газа"},
    {1136, 4, 6, 71, 0, "Переход на константу по P"},
    {1152, 4, 4, 76, 4, "Перепад давления минимальный"},
    {1168, 4, 4, 77, 4, "Перепад давления максимальный"},
    {1184, 4, 4, 78, 4, "Константа dP газа, кгс/см2"},
    {1200, 4, 6, 74, 0, "Переход на константу по dP"},
    {1216, 4, 4, 75, 2, "Константа расхода, м3/час"},
    {1232, 4, 6, 73, 0, "Переход на константу по расходу"},
    {1248, 4, 2, 0, 0, "Маска сигнала изменения аварии"},
    {1264, 4, 1, 0, 0, "Маска отключения аварии"},
    {1536, 4, 1, 0, 0, "Ед.давления барометрического"},
    {1552, 4, 4, 43, 4, "Давление барометрическое, кгс/см2"},
    {1568, 4, 4, 40, 2, "T при стандартных условиях, °C"},
    {1584, 4, 4, 39, 5, "P при стандартных условиях"},
    {1600, 4, 12, 38, 0, "Единица давления"},
    {1616, 4, 13, 70, 0, "Единица теплоты сгорания"},
    {1632, 4, 6, 41, 0, "Qmin, при Q < Qmin"},
    {1648, 4, 4, 42, 2, "Учет Qmin < Q < Qtrn, м3/час"},
    {1664, 4, 1, 0, 0, "Тип термопреобразователя"},
    {1680, 4, 4, 0, 1, "Перепад давления макс."},
    {1792, 4, 1, 48, 0, "Ввод пароля оператор А"},
    {1808, 4, 1, 49, 0, "Ввод пароля оператор B"},
    {1824, 4, 1, 50, 0, "Ввод пароля оператор C"},
    {1840, 4, 1, 53, 0, "Ввод пароля администратор"},
    {1856, 4, 1, 54, 0, "Ввод пароля поверитель"},
    {1872, 4, 1, 0, 0, "Установить все пароли"},
    {1888, 4, 1, 0, 0, "Запрет ввода с кнопок"},
    {2048, 4, 1, 55, 0, "Смена пароля оператор A"},
    {2064, 4, 1, 56, 0, "Смена пароля оператор B"},
    {2080, 4, 1, 57, 0, "Смена пароля оператор C"},
    {2096, 4, 1, 60, 0, "Смена пароля администратора"},
    {2112, 4, 1, 61, 0, "Смена пароля поверителя"},
    {2128, 4, 1, 0, 0, "Пароли ABCD"},
}};

// Row 120 repeats id 22 of row 42, so a lookup by that id gives row 42. Row 119 has address 1296,
// which the computed row 122 has as well, so a lookup by that address gives row 119.
constexpr std::array<RegRow, 4> kValves = {{
    {2816, 4, 19, 111, 0, "Управл.кранами/задвижками"},
    {2832, 6, 19, 112, 0, "Сост.кранов/задвижек по маске"},
    {1296, 4, 20, 113, 0, "Сброс нуля дат.избыт.давления"},
    {1696, 4, 21, 22, 0, "Автоперевод З\\Л"},
}};

// Row 1..143 of the map; rows outside give an all-zero row.
RegRow RowAt(int row) {
  // Rows count from 1 and the array from 0, hence the minus one: row 76 is kHead[75].
  if (row >= 1 && row <= 88) return kHead[static_cast<size_t>(row - 1)];
  // Addresses go up by 16 and ids run 6 below the row: row 89 is address 2304 with id 83, row 116
  // is address 2736 with id 110.
  if (row >= 89 && row <= 116) return {static_cast<quint16>(2304 + 16 * (row - 89)), 4, 4, static_cast<quint8>(row - 6), 3, nullptr};
  if (row >= 117 && row <= 120) return kValves[static_cast<size_t>(row - 117)];
  // Here the id equals the row number. Addresses run from 1280 for row 121 to 1520 for row 136.
  if (row >= 121 && row <= 136) return {static_cast<quint16>(1280 + 16 * (row - 121)), 4, 4, static_cast<quint8>(row), 4, nullptr};
  // Shares address 880 with row 43, which wins a lookup by address; this row is found by its
  // number or by id 137.
  if (row == 137) return {880, 4, 23, 137, 4, "Оператив.архив"};
  // Addresses 1024 to 1104 are also those of rows 50 to 55, so a lookup by address gives the
  // earlier rows and these are found by row or id.
  if (row >= 138 && row <= 143) return {static_cast<quint16>(1024 + 16 * (row - 138)), 4, 4, static_cast<quint8>(row), 4, nullptr};
  return {0, 0, 0, 0, 0, nullptr};
}

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

}  // namespace

// A result of 0 is not always a miss: row 1 really has address 0, and rows without a dictionary id
// hold 0 in the id column.
int RegMapCell(int row, int col) {
  if (row < 1 || row > kRegMapRows) return 0;
  const RegRow r = RowAt(row);
  switch (col) {
    case kRegAddr: return r.addr;
    case kRegCount: return r.count;
    case kRegType: return r.type;
    case kRegId: return r.id;
    case kRegDec: return r.dec;
    default: return 0;
  }
}

int RegMapRowOfId(int id) {
  // Without this test the scan would stop at row 1, whose id column is 0.
  if (id == 0) return 0;
  for (int row = 1; row <= kRegMapRows; ++row)
    if (RowAt(row).id == id) return row;
  return 0;
}

int RegMapRowOfAddr(int addr) {
  // The rows ordered by address, the first row of an address first: made once.
  using Entry = std::pair<quint16, int>;
  // Pairs compare by address and then by row, so rows that share an address end up in ascending
  // row order. The initialiser runs at the first call, and the array is not changed afterwards.
  static const std::array<Entry, kRegMapRows> kByAddr = [] {
    std::array<Entry, kRegMapRows> rows{};
    for (int row = 1; row <= kRegMapRows; ++row) rows[size_t(row - 1)] = {RowAt(row).addr, row};
    std::sort(rows.begin(), rows.end());
    return rows;
  }();
  // Tested before the narrowing cast below: 65536 would wrap to 0 and be taken for row 1.
  if (addr < 0 || addr > 0xFFFF) return 0;
  // Row 0 is lower than any real row, so the search lands on the first row of the address: 880
  // gives row 43, not 137. For an unlisted address such as 17 it lands on the entry for 32, and
  // the comparison below turns that into 0.
  const auto it = std::lower_bound(kByAddr.begin(), kByAddr.end(), Entry{quint16(addr), 0});
  return it != kByAddr.end() && it->first == addr ? it->second : 0;
}

int RegMapDecimals(int row) { return RegMapCell(row, kRegDec); }

QString RegMapCaption(int row) {
  if (row < 1 || row > kRegMapRows) return {};
  const RegRow r = RowAt(row);
  if (r.caption) return QString::fromUtf8(r.caption);
  if (row >= 89 && row <= 116) {
    // Two rows share a number, flow on the odd row and coefficient on the even one: rows 89 and 90
    // give 01, row 116 gives 14.
    const int n = (row - 89) / 2 + 1;
    return (row % 2 ? QStringLiteral("Расход рабочий, Qw") : QStringLiteral("Коэффициент коррекции, Kq")) + TwoDigits(n);
  }
  if (row >= 121 && row <= 136) {
    // Slope and offset alternate in the same way: row 121 is K1, row 122 is B1 and row 136 is B8.
    const QString n = QString::number((row - 121) / 2 + 1);
    return row % 2 ? QStringLiteral("K") + n + QStringLiteral(" - наклон") : QStringLiteral("B") + n + QStringLiteral(" - смещение");
  }
  // Just rows 138 to 143 come this far, since other rows without a stored caption have returned
  // above; they are numbered 1 to 6.
  return QStringLiteral("опер.архив Sens") + QString::number(row - 137);
}

// These rows carry the dictionary ids 24, 30, 31 and 34.
bool IsPressureRow(int row) { return row == 44 || row == 54 || row == 55 || row == 56; }

bool IsPasswordEntryRow(int row) { return row >= 76 && row <= 80; }

// Row 82, which locks input from the buttons, lies between the password rows and is left out
// because its value is no password.
bool IsSecretRow(int row) { return (row >= 76 && row <= 81) || (row >= 83 && row <= 88); }

// Must stay in step with the ids in rows 76 to 80; ids 51 and 52 are not in the map.
bool IsPasswordEntryId(int id) { return id == 48 || id == 49 || id == 50 || id == 53 || id == 54; }

QString ModbusParCaption(int row, int edition, const QString& pressUnit) {
  // Comes before the edition rules, so the unit is added in every edition.
  if (IsPressureRow(row)) return RegMapCaption(row) + u'(' + pressUnit + u')';
  const bool telemetry = edition == 4 || edition == 5 || edition == 6 || edition == 8 || edition == 9;
  if (telemetry && row >= 89 && row <= 106) {
    // Two rows per sensor, counted from 0: row 89 is "S0 min", row 90 is "S0 max" and row 106 is
    // "S8 max".
    const int n = (row - 89) / 2;
    return QStringLiteral("S") + QString::number(n) + (row % 2 ? QStringLiteral(" min") : QStringLiteral(" max"));
  }
  // The rest of that series has no caption in the telemetry editions.
  if (telemetry && row >= 107 && row <= 116) return {};
  if (edition == 3 && row == 34) return RegMapCaption(35);
  return RegMapCaption(row);
}

}  // namespace params
