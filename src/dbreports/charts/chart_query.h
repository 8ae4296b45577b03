#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// What a chart kind 1..6 reads: its table kind, the GetFieldBD slot, the period field of the
// selection, the time field of a row and the title word.
struct ChartKindInfo {
  quint32 bit;
  int slot;
  int periodPos;
  int timePos;
  const char16_t* titleWord;
};
// nullptr for a kind outside 1..6.
const ChartKindInfo* FindChartKind(int chartKind);
// The "Справка" field of the hourly row, which holds the flow classes.
inline constexpr int kFlowClassPos = 17;

// OpenGrafQuery: the selected corrector's rows of ChartKind between the period texts (both
// included) on the kind's query, reading only the record number, the time and the ticked
// items' fields (the flow classes for kind 6); the query stands on its first row. True when
// the selection holds at least two rows. Without an identifier or with a kind outside 1..6
// nothing is touched.
bool OpenGrafQuery(shell::AppContext& ctx, const QString& from, const QString& to);
// CloseGrafTab: the table kind of ChartKind closed.
void CloseGrafTab(shell::AppContext& ctx);

}  // namespace dbreports
