#pragma once
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "shell/app_context.h"
#include "sim/classic_corrector.h"
#include "sim/paced_server.h"

namespace benchsupport {

// The simulated corrector served on a pseudo-terminal paced at `baud`, and a context whose
// classic link has that terminal open at the same rate with the write wait 0. `error` is
// empty when both are ready.
class PacedPty {
 public:
  explicit PacedPty(int baud) : server_(corrector, baud), ctx(shell::ProgPaths(home_.path())) {
    if (!server_.OpenPty(&error)) return;
    serving_ = std::thread([this] { server_.Run(stop_); });
    auto& L = ctx.Part<devlink::ClassicLink>();
    L.eTM_WaitWr = 0;
    devlink::SetWaitWr(ctx, false);
    L.Timer1Interval = 5000;
    auto& port = ctx.Part<devlink::SerialFacade>();
    port.SetPortNameRS(server_.SlavePath());
    port.SetSpeedRS(QString::number(baud));
    if (!devlink::OpenPortCor(ctx, false)) error = QStringLiteral("cannot open the pseudo-terminal");
  }
  ~PacedPty() {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
    stop_ = true;
    if (serving_.joinable()) serving_.join();
  }
  // False, with the benchmark skipped, when the terminal or the port is not ready.
  bool Ready(benchmark::State& state) const {
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    return error.isEmpty();
  }
  PacedPty(const PacedPty&) = delete;
  PacedPty& operator=(const PacedPty&) = delete;

  sim::ClassicCorrector corrector;
  QString error;

 private:
  sim::PacedServer server_;
  QTemporaryDir home_;
  std::atomic<bool> stop_{false};
  std::thread serving_;

 public:
  shell::AppContext ctx;
};

}  // namespace benchsupport
