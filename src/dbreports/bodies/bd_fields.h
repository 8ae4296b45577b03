#pragma once
#include <QDateTime>
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// GetFieldBD slots of the archive kinds the report bodies read.
inline constexpr int kHourSlot = 2, kDaySlot = 3, kMonSlot = 4, kChangSlot = 5, kAlarmSlot = 6;
inline constexpr int kEdSlot = 13, kEmSlot = 14;

// The corrector of the report window (DBText_IdCor).
QString BdIdent(shell::AppContext& ctx);
// The date-time as the builders take it: "dd.MM.yyyy HH:mm".
QString BdStamp(const QDateTime& t);
// A date text the program accepts (ParseDateText; DateValid is left as it says).
bool IsBdDate(shell::AppContext& ctx, const QString& text);
// A report language text: 1 Ukrainian, 2 Russian, 3 English.
quint8 BdLangRep(shell::AppContext& ctx);

// The number fields of the bodies. A text that does not read as a number counts 0; so does an
// empty one, and the first empty one of a report run shows the conversion message, no later one.
class BdNumbers {
 public:
  explicit BdNumbers(shell::AppContext& ctx) : ctx_(ctx) {}
  QString Text(int slot, int pos) const;
  double Value(int slot, int pos) { return Of(Text(slot, pos)); }
  double Of(const QString& text);

 private:
  shell::AppContext& ctx_;
};

}  // namespace dbreports
