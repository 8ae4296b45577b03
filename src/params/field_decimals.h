#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace shell {
class AppContext;
}

// Decimal places of archive fields, the archive column map, the edition fit of a
// paged-memory device and the newer-line flag by page file.
namespace params {

extern const std::array<quint8, 30> ArcDecTab;
// Columns of archive fields 0..29 in the hourly, daily and monthly grids, then three
// further columns; -1 where the field has no column.
extern const std::array<std::array<qint32, 6>, 30> ArcColMap;
// The short alarm names of the reports, in the order of the alarm texts.
const QStringList& AlarmShortNames();

int ArcFieldDecimals(shell::AppContext& ctx, int fieldId);
int ColMapRowStub(int column);

// The identification values DevFitsEdition reads.
struct DevIdentBits {
  int modelCode = 0;    // ModelCodeBits 0..7
  int subtype = 0;      // SubtypeCodeBits 0..15
  bool option4 = false; // OptionBits [4]
};
// Whether the device may be served by the running edition; `tmSubtype` receives the
// sub-type when option bit 4 decides.
bool DevFitsEdition(shell::AppContext& ctx, const DevIdentBits& ident, int* tmSubtype = nullptr);

// NewCorFlag := 1 (and thermal energy offered) when the page file of `stem` exists, else 0.
void SetNewProtByFile(shell::AppContext& ctx, const QString& stem);

}  // namespace params
