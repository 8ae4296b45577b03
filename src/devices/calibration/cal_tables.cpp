/*
 * Maps the item numbers of the coefficient tables to parameter numbers and grid cells, and
 * supplies the names of the Z-300 constants. PointCell does the arithmetic for the point pairs
 * that both tables share. The item functions check the range first and give a default CalCell for
 * anything outside it.
 */
#include "cal_tables.h"

#include <array>

#include "shell/str_routines.h"

namespace devices {
namespace {

constexpr int kNameWidth = 58;
constexpr int kPointsPerGrid = 7;

// Entry k (1-based) of a table of point pairs whose first pair is in grid `firstGrid`.
CalCell PointCell(int k, int param, int firstGrid) {
  // Odd k goes to column 1, even k to column 2. k = 14 is point 7, column 2, row 7 of the first
  // grid; k = 15 is point 8, which becomes column 1, row 1 of the next grid.
  const int point = (k + 1) / 2;  // 1..14
  const bool second = point > kPointsPerGrid;
  return {param, firstGrid + (second ? 1 : 0), k % 2 ? 1 : 2, second ? point - kPointsPerGrid : point};
}

constexpr const char16_t* kNamesRu[kK300ConstCount] = {
    u"Размер тела обтекания - d20(м)",
    u"Диам. проходного сеч. ПП при температуре 20град.С - D20(м)",
    u"Площадь поперечного сечения проточного тракта - Fcd20(м2)",
    u"Коэффициент сужения потока за обтекаемым телом",
    u"Эффективный коэффициент линейного расширения материалов ПП",
    u"Поправочный коэффициент, учитывающий вязкость газа Kqавт",
    u"Коэффициент приведения давления (для расчетного сечения)",
    u"Коэффициент предварительного делителя"};

constexpr const char16_t* kNamesUk[kK300ConstCount] = {
    u"Розмір тіла обтікання - d20(м)",
    u"Діам. прохідного пер. ПП при температурі 20град.С - D20(м)",
    u"Площа поперечного перетину проточного тракту  - Fcd20(м2)",
    u"Коэфіцієнт звуження потока за тілом що обтикаєтся",
    u"Ефективний коэфіцієнт лінійного розширення матеріалів ПП",
    u"Поправочний коэфіцієнт, що враховує в\"язкість газу Kqавт",
    u"Коэфіцієнт приведення тиску (для розрахункового перерізу)",
    u"Коэфіцієнт попереднього дільника"};

}  // namespace

CalCell JlrItemCell(int item) {
  if (item < kJlrFirstItem || item > kJlrLastItem) return {};
  return PointCell(item - 156, item + 51, 1);
}

CalCell JlrIdCell(int id) {
  if (id < kJlrFirstId || id > kJlrLastId) return {};
  // Id 83 becomes item 157, the first cell of StringGrid1, and id 110 becomes item 184, the last
  // of StringGrid2.
  return JlrItemCell(id + 74);
}

CalCell K300ItemCell(int item) {
  if (item >= 145 && item <= 152) return {item + 48, 1, 1, item - 145};
  switch (item) {
    // These four have a parameter number but no cell, hence grid 0. The numbers skip 204, so no
    // fixed offset from the item would do.
    case 153: return {202, 0, 0, 0};
    case 154: return {203, 0, 0, 0};
    case 155: return {205, 0, 0, 0};
    case 156: return {206, 0, 0, 0};
    default: break;
  }
  if (item >= 157 && item <= 184) return PointCell(item - 156, item + 51, 2);
  return {};
}

// 152 leads to 157, so the four items without a cell are passed over.
int NextK300Item(int item) { return item == 152 ? 157 : item + 1; }

QString K300ConstName(int row, int lang) {
  if (row < 0 || row >= kK300ConstCount) return {};
  // Padded once: the grid shows them at every fill.
  static const std::array<QString, 2 * kK300ConstCount> kPadded = [] {
    std::array<QString, 2 * kK300ConstCount> names;
    for (int r = 0; r < kK300ConstCount; ++r) {
      names[size_t(r)] = shell::PadRight(u' ', QString::fromUtf16(kNamesRu[r]), kNameWidth);
      names[size_t(kK300ConstCount + r)] = shell::PadRight(u' ', QString::fromUtf16(kNamesUk[r]), kNameWidth);
    }
    return names;
  }();
  // Ukrainian names fill the second half: lang 1, row 3 is entry 11, while any other lang takes
  // the Russian entry 3.
  return kPadded[size_t((lang == 1 ? kK300ConstCount : 0) + row)];
}

}  // namespace devices
