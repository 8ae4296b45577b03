#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace reports {

inline constexpr int kDiagCodes = 21;

// Per-situation totals of the diagnostic table (index code - 1), cleared before every report
// run; the code of the record in hand; the width of the table's rule lines.
struct DiagState {
  struct Sums {
    std::array<quint8, kDiagCodes> present{};
    std::array<qint32, kDiagCodes> repeats{};
    std::array<qint64, kDiagCodes> seconds{}, milliVol{}, milliVolStd{};
  } DiagSums;
  quint8 DiagSitCode = 0;
  quint8 AlarmTabWidth = 0;
};

// The short name of situation code 1..21; the number itself for any other code.
QString DiagShortName(int code);
void ClearRepTotals(shell::AppContext& ctx);

// Cells of StringGrid4 (Diag...) and strGr_AlHour (DiagHour...) as a 64-bit integer, and as
// thousandths of a volume (MilliValue).
qint64 DiagCellInt(shell::AppContext& ctx, int col, int row);
qint64 DiagHourCellInt(shell::AppContext& ctx, int col, int row);
qint64 DiagCellMilli(shell::AppContext& ctx, int col, int row);
qint64 DiagHourCellMilli(shell::AppContext& ctx, int col, int row);

// The diagnostic messages table of the newer correctors: header; rows of the chosen day,
// month or period with the per-situation totals of a month or period. Edition 3 leaves out
// the standard-volume column.
void PrDiagHead(shell::AppContext& ctx);
void PrDiagRows(shell::AppContext& ctx);
// One record of the daily or of the hourly grid as two lines and a rule.
void PrDiagRow(shell::AppContext& ctx, int code, int row);
void PrDiagHourRow(shell::AppContext& ctx, int code, int row);
void PrDiagTotals(shell::AppContext& ctx);

}  // namespace reports
