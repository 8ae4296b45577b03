#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace dbreports {

// The period of the report window's pickers: date "dd.MM.yyyy" and time "HH:mm".
QString ProtPeriodFrom(shell::AppContext& ctx);
QString ProtPeriodTo(shell::AppContext& ctx);

// The protocol title: "**ПРОТОКОЛ  - /" + the protocol kind by "Дата" and the poll choice
// (Ukrainian and Russian; empty for English) + "/".
QString ProtTitleText(shell::AppContext& ctx);
void PrProtTitle(shell::AppContext& ctx);

// With "Коррект" and any registry filter ticked: the selection heading and one line per
// ticked filter with its text; nothing in English.
QStringList ProtSelectionLines(shell::AppContext& ctx);
void PrProtSelection(shell::AppContext& ctx);

}  // namespace dbreports
