/*
 * Shows the state of a modem connection in the exchange window: a connection text that blinks and
 * a field with the remaining seconds. The Show functions get the record through OpenRecord and do
 * nothing when the window is not ready. ShowExchConnected starts tBlink, whose timeout runs
 * tBlinkTimer until ModemOnLine is no longer 1.
 */
#include "exch_connection.h"

#include "shell/poll_flags.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {
namespace {

using R = RsNewCRecord;

// The window's record while the window is open, else none.
R* OpenRecord(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  return rec.RS_NewCReady ? &rec : nullptr;
}

}  // namespace

ExchConnection::ExchConnection(shell::AppContext& ctx) : tBlink(ctx) {
  // The callback holds ctx by reference, so the context must outlive the timer.
  tBlink.onTimeout = [&ctx] { tBlinkTimer(ctx); };
}

void ShowExchConnected(shell::AppContext& ctx, const QString& text) {
  R* rec = OpenRecord(ctx);
  if (!rec) return;
  rec->SetText(R::lTelemetry, text);
  rec->SetVisible(R::lTelemetry, true);
  rec->SetEnabled(R::lTelemetry, true);
  ctx.Part<ExchConnection>().tBlink.Start(kBlinkMs);
}

void ShowExchLineDown(shell::AppContext& ctx) {
  if (R* rec = OpenRecord(ctx)) rec->SetText(R::curEdit_Break, QStringLiteral("XXX"));
}

void ShowExchHoldSec(shell::AppContext& ctx, int seconds) {
  if (R* rec = OpenRecord(ctx)) rec->SetText(R::curEdit_Break, QString::number(seconds));
}

void tBlinkTimer(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  // The line's end is noticed only here, so the text can stay visible for up to one blink period
  // after it.
  if (ctx.Part<polling::PollFlags>().ModemOnLine != 1) {
    ctx.Part<ExchConnection>().tBlink.Stop();
    rec.SetVisible(R::lTelemetry, false);
    return;
  }
  rec.SetEnabled(R::lTelemetry, !rec.Enabled(R::lTelemetry));
  ctx.Part<ExchConnection>().tBlink.Start(kBlinkMs);
}

}  // namespace archives
