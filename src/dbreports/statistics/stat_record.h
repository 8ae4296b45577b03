#pragma once
#include <QString>
#include <array>

#include "dbreports/statistics/stat_table.h"

namespace shell {
class AppContext;
}

namespace dbreports {

class BdNumbers;

// Where an archive kind of the statistics keeps its reference text (flags in characters 2 and
// 3) and its pressure unit caption: the hourly and the daily table.
struct StatKind {
  int slot;
  int refPos;
  int unitPos;
};
extern const StatKind kStatHour;
extern const StatKind kStatDay;

// One record of the kind's current row: the texts of fields 6 to the reference text as stored
// and the pressure unit caption; once its date is found valid, the time as HH:mm, the numbers of
// fields 9..16 (an empty or non-numeric field counts 0, the pressure in the unit in use) and
// the flag bits of the reference text.
struct StatRecord {
  std::array<QString, 13> texts;
  QString ref, unit;
  QString hhmm;
  std::array<double, 8> values{};
  quint8 flags = 0;

  const QString& Text(int pos) const { return texts[pos - 6]; }
  double Value(int pos) const { return values[pos - 9]; }
  double Work() const { return Value(9) + Value(11); }  // working volume with the alarm part
  double Std() const { return Value(10) + Value(12); }  // standard volume with the alarm part
};
StatRecord ReadStatTexts(BdNumbers& num, const StatKind& kind);
void ReadStatValues(shell::AppContext& ctx, BdNumbers& num, StatRecord& r);

// Sums of the records counted in a table or a gas day, in double precision.
struct StatSums {
  std::array<double, 8> values{};  // fields 9..16
  int count = 0;
  double vwork = 0, vstd = 0;  // Work() and Std() summed
  quint8 flags = 0;
  void Add(const StatRecord& r);
};

// The cells a record gives in every table: number, date, time, the four volumes, pressure
// (3 places), temperature and the two factors as stored, the volumes with their alarm parts,
// the running totals and the flags; the meter (11) and the reference (17) are left to the
// caller.
StatCells StatRecordCells(const StatRecord& r, quint8 decimals, double vworkCum, double vstdCum);
// The row of an hourly record: the meter after it, and characters 5..16 of its reference text.
QString BuildStatHourRow(const StatLayout& layout, const StatRecord& r, quint8 decimals, double meter,
                         double vstdCum, double vworkCum);
// A totals row: the sums (3..6), the averages (pressure 3 places, temperature 2, the factors 4),
// the meter, the totals with the alarm parts (12, 13), the flags (16); "--" elsewhere.
StatCells StatTotalCells(const StatSums& s, quint8 decimals, double meter);
// A volume as the statistics print it: width 9 with the given places.
QString StatVolText(quint8 decimals, double v);

}  // namespace dbreports
