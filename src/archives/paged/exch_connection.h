#pragma once
#include <QString>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace archives {

inline constexpr int kBlinkMs = 500;

// The exchange window's share of a modem connection: the connection line lTelemetry, which
// tBlink makes blink while the line is up, and the hold count-down in curEdit_Break ("XXX"
// while no line is up). Each call does nothing while the window is closed.
struct ExchConnection {
  explicit ExchConnection(shell::AppContext& ctx);
  devlink::LinkTimer tBlink;
};

// The line is up: lTelemetry shows the connection text and tBlink starts.
void ShowExchConnected(shell::AppContext& ctx, const QString& text);
// The line is down: curEdit_Break shows "XXX".
void ShowExchLineDown(shell::AppContext& ctx);
// The seconds the line is still held.
void ShowExchHoldSec(shell::AppContext& ctx, int seconds);
// tBlink: with no line up it stops and hides lTelemetry, else lTelemetry is enabled and
// disabled by turns.
void tBlinkTimer(shell::AppContext& ctx);

}  // namespace archives
