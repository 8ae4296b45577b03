#pragma once
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "bench_checks.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/app_context.h"
#include "sim/classic_corrector.h"
#include "sim/paced_server.h"
#include "sim/socket_serial.h"

namespace benchsupport {

// How the paced simulator is reached: through a pseudo-terminal and QSerialPort (the real
// serial path, with the terminal driver's latency of this machine), or through a socket
// pair (the same wire and link without the terminal driver: the link's own time).
enum class Transport { Pty = 0, Socket = 1 };

// Arguments of a paced benchmark: 9600 and 115200 baud, each over the socket and the
// pseudo-terminal.
inline void PacedRatesAndTransports(benchmark::internal::Benchmark* b) {
  b->ArgNames({"baud", "socket"})->ArgsProduct({{9600, 115200}, {1, 0}});
}

// Serves `feed`/`output` (a simulated device) paced at `baud` and puts the context's serial
// facade on it: for the socket, the facade's components are replaced (the socket in the
// role in use). `error` is empty
// when the line is up; the port name to open is PortName().
class PacedServing {
 public:
  template <class Device>
  PacedServing(Device& device, int baud, Transport transport, shell::AppContext& ctx)
      : PacedServing([&device](const QByteArray& b) { device.Feed(b); }, device.output, baud, transport, ctx) {}
  // `onIdle` runs on the serving thread on every turn of its loop (a device's own clock).
  PacedServing(sim::PacedServer::Bytes feed, sim::PacedServer::Bytes& output, int baud, Transport transport,
               shell::AppContext& ctx, std::function<void()> onIdle = {})
      : server_(std::move(feed), output, baud) {
    server_.onIdle = std::move(onIdle);
    if (transport == Transport::Pty) {
      if (!server_.OpenPty(&error)) return;
      portName_ = server_.SlavePath();
    } else {
      int fd = -1;
      if (!server_.OpenSocketPair(&fd, &error)) return;
      // The socket takes the role of the component in use.
      std::unique_ptr<platform::SerialComponent> socket = std::make_unique<sim::SocketSerial>(fd);
      std::unique_ptr<platform::SerialComponent> idle = std::make_unique<platform::InProcessSerial>();
      if (ctx.Part<devlink::ClassicLink>().chSpRS_On)
        ctx.Part<devlink::SerialFacade>().SetComponents(std::move(socket), std::move(idle));
      else
        ctx.Part<devlink::SerialFacade>().SetComponents(std::move(idle), std::move(socket));
      portName_ = QStringLiteral("COM1");
    }
    serving_ = std::thread([this] { server_.Run(stop_); });
  }
  ~PacedServing() { Stop(); }
  void Stop() {
    stop_ = true;
    if (serving_.joinable()) serving_.join();
  }
  const QString& PortName() const { return portName_; }
  PacedServing(const PacedServing&) = delete;
  PacedServing& operator=(const PacedServing&) = delete;

  QString error;

 private:
  sim::PacedServer server_;
  QString portName_;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

// The simulated classic corrector paced at `baud`, and a context whose classic link has it
// open at the same rate with the write wait 0.
class PacedLine {
 public:
  PacedLine(int baud, Transport transport)
      : ctx(shell::ProgPaths(home_.path())), serving_(corrector, baud, transport, ctx), error(serving_.error) {
    if (!error.isEmpty()) return;
    auto& L = ctx.Part<devlink::ClassicLink>();
    L.eTM_WaitWr = 0;
    devlink::SetWaitWr(ctx, false);
    L.Timer1Interval = 5000;
    auto& port = ctx.Part<devlink::SerialFacade>();
    port.SetPortNameRS(serving_.PortName());
    port.SetSpeedRS(QString::number(baud));
    if (!devlink::OpenPortCor(ctx, false)) error = QStringLiteral("cannot open the port");
  }
  ~PacedLine() {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
    serving_.Stop();
  }
  // False, with the benchmark failed and idled through its iterations, when the line or the
  // port is not ready.
  bool Ready(benchmark::State& state) const {
    if (!error.isEmpty()) bench::FailIdle(state, error.toStdString());
    return error.isEmpty();
  }
  PacedLine(const PacedLine&) = delete;
  PacedLine& operator=(const PacedLine&) = delete;

 private:
  QTemporaryDir home_;

 public:
  sim::ClassicCorrector corrector;
  shell::AppContext ctx;

 private:
  PacedServing serving_;

 public:
  QString error;
};

}  // namespace benchsupport
