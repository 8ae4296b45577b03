#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devlink {

// RsEventTexts: link debugger event texts, codes 1..6; empty for other codes.
QString RsEventText(int code);
// Hands event `code` to the link debugger while its option chB_Deb is on.
void LogEvent(shell::AppContext& ctx, int code);

}  // namespace devlink
