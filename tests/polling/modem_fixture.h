#pragma once
#include <QCoreApplication>

#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "polling/dial_layer.h"
#include "polling_fixture.h"
#include "sim/classic_corrector.h"
#include "sim/hayes_modem.h"

namespace pollingtest {

// A program folder whose serial port reaches the simulated modem in process, with the
// simulated classic corrector behind the modem's far end; the modem runs on the context's
// set clock, and Step() is one 50 ms tick of the console's step timer.
class ModemHome : public PollingHome {
 public:
  ModemHome() {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    port = extended.get();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) {
        sentBytes += b;
        modem.Feed(b);
      });
    modem.nowMs = [this] { return clock->Now().toMSecsSinceEpoch(); };
    modem.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx().Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    modem.toFar = [this](const QByteArray& b) {
      farBytes += b;
      corrector.Feed(b);
    };
    corrector.output = [this](const QByteArray& b) { modem.FromFar(b); };
    modem.numbers.insert(QStringLiteral("5551234"), sim::HayesCall{sim::HayesCall::Connect, 4000, QStringLiteral("9600")});
    ctx().Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    auto& L = ctx().Part<devlink::ClassicLink>();
    L.WaitWrMs = 0;
    L.chInitPort = false;
    L.Timer1.SetManual(true);
    devlink::OpenPortCor(ctx(), false);
    polling::RegisterDialLayer(ctx());
    dial().ReadDialCfg = [this] { return cfg; };
    poll().PollDevName = QStringLiteral("ГРП-1");
  }

  polling::DialLayer& dial() { return ctx().Part<polling::DialLayer>(); }
  static void Pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // One tick: the clock moves 50 ms, the modem does what is due, its bytes arrive, the layer steps.
  void Step() {
    clock->Set(clock->Now().addMSecs(50));
    modem.Tick();
    Pump();
    polling::DialTick(ctx());
  }
  // Ticks until the layer is idle or `ms` pass; the milliseconds it took.
  int RunUntilIdle(int ms) {
    int t = 0;
    do {
      Step();
      t += 50;
    } while (!polling::DialIdle(dial()) && t < ms);
    return t;
  }
  // How many step-log lines of the colour hold the text.
  int Logged(const QString& part, polling::LogColour colour = polling::LogColour::Black) {
    int n = 0;
    for (const auto& l : charg().RichEdit_WinCh.Lines()) n += l.colour == colour && l.text.contains(part);
    return n;
  }

  sim::HayesModem modem;
  sim::ClassicCorrector corrector;
  platform::InProcessSerial* port = nullptr;
  polling::DialLinkCfg cfg{QStringLiteral("5551234"), QStringLiteral("AT&FE0S0=0"), 60};
  QByteArray sentBytes, farBytes;
};

}  // namespace pollingtest
