#pragma once
#include <QChar>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace shell {
class AppContext;
}

namespace dbreports {

// The automatic CSV file of polled archives, open between OpenQuesCsv and CloseQuesCsv of
// one archive kind of one corrector.
struct QuesCsvState {
  std::unique_ptr<QFile> QuesCsvFile;
  bool QuesCsvOpen = false;
};

// Ques_CSV\ + kind + YYMMDD + HHmm + "_" + name + ".csv" from the context's clock.
QString QuesCsvName(shell::AppContext& ctx, QChar kind, const QString& name);
// When the kind's CSV switch is on: opens the file of this kind, name and minute, adding to
// what an earlier run of the same minute wrote.
void OpenQuesCsv(shell::AppContext& ctx, QChar kind, const QString& name);
// One line of every cell of the grid row of the table slot (2 StringGrid6, 3 StringGrid1,
// 4 StringGrid3, 5 StringGrid2, 6 and 19 StringGrid4, 7 StringGrid5, 20 strGr_AlHour), each
// followed by the delimiter; any other slot writes nothing.
void WrQuesCsvRow(shell::AppContext& ctx, int slot, int row);
// One line of the values, each followed by the delimiter (the instantaneous values).
void WrQuesCsvValues(shell::AppContext& ctx, const QStringList& values);
void CloseQuesCsv(shell::AppContext& ctx);

}  // namespace dbreports
