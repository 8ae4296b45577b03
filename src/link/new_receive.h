#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devlink {

// A received chunk of a newer-protocol corrector: logged, collected in RxBufNewP (the
// newest bytes kept up to the cap), then offered to the telemetry exchanges and the
// binary answer router.
void NewProtocolReceive(shell::AppContext& ctx, const QByteArray& chunk);

}  // namespace devlink
