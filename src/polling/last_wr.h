#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace shell {
class AppContext;
}

namespace polling {

// The last-record window TfLastWr: when the last record of each archive of the console's
// selected corrector was written to the database, and the time it carries in the device.
inline constexpr int kLastWrRows = 10;
inline constexpr int kLastWrCols = 3;
struct LastWrState {
  QString LastWrCorId;
  QString Caption = QStringLiteral(u"ПОСЛЕДНИЕ ЗАПИСИ В АРХИВАХ");
  QString l_nCorr, l_nAdr;
  std::array<std::array<QString, kLastWrCols>, kLastWrRows> sgLastWR;  // [row][column]
};

// tmInit: the grid's labels and headers, then, for the console's selected corrector, the
// last record of every archive ("--" where a table holds none); every archive table is
// closed again. With no device in the console's list, "В БД нет данных!!!" and the rows
// stay empty.
void FillLastWr(shell::AppContext& ctx);
// The text line of grid row r: the three cells widened to 20, 23 and 23 between "|".
QString LastWrRowLine(shell::AppContext& ctx, int r);
// The saved file: title, caption, a dash line, then each grid row and a dash line.
QStringList LastWrFileLines(shell::AppContext& ctx);
// The name the save dialog proposes: today as YYMMDD, "_" and the identifier.
QString LastWrFileName(shell::AppContext& ctx);
// The save of the name chosen in the dialog, its extension made ".txt": an existing file only
// after Yes to the overwrite question; then "Файл "<name>" ЗАПИСАН". False when nothing was
// written.
bool SaveLastWr(shell::AppContext& ctx, const QString& chosen);

}  // namespace polling
