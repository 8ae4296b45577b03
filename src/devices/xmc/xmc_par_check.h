#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// CheckParSet_XMC: the fields of TfTavoTM_C a write run sends, each a whole number in its
// range (seCorTime -9..9, cbWinterSummer 0..1 where a text that is no number counts as 0, the
// four interval fields 0..6; lePass a 32-bit number). An empty text fails. Every failing field
// shows its own error box naming it; true when any failed (the run is cancelled then).
bool CheckParSet_XMC(shell::AppContext& ctx);

// The key-up check of the interval fields: for any key but Esc (27) and Enter (13), a text
// that is not a number 0..6 shows "допустимый набор 0..6!"; true when it was refused.
bool IntervalKeyUp_XMC(shell::AppContext& ctx, const QString& text, int key);

}  // namespace devices
