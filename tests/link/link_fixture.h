#pragma once
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/poll_flags.h"
#include "shell/hooks.h"
#include "sim/classic_corrector.h"
#include "support/temp_home.h"

// A classic link wired to the in-process simulated corrector, timers in manual mode, and
// the link's slots recording what they were asked.
class LinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    standardPort = standard.get();
    port = extended.get();
    for (auto* p : {standardPort, port}) p->SetPeer([this](const QByteArray& b) { dev.Feed(b); });
    dev.output = [this](const QByteArray& b) {
      received << b;
      if (!holdReplies) static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    L.Timer1.SetManual(true);
    L.Timer3.SetManual(true);
    L.chInitPort = false;
    L.WaitWrMs = 0;
    h.LogRsEvent = [this](int code) { events << code; };
    h.LogTxRS = [this](const QByteArray& f) { sent << f; };
    h.LogRxRS = [this](const QByteArray& r) { accepted << r; };
    h.ShowLabel49 = [this](bool on) {
      label49 = on;
      if (on) ++label49Shown;
    };
    ctx.Part<shell::Hooks>().ApplyAccessLevel = [this](int level) { levels << level; };
    h.CloseWrRdSpP = [this] { ++spClosed; };
    ASSERT_TRUE(devlink::OpenPortCor(ctx, true));
  }

  // Lets queued chunks arrive.
  static void Pump() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // Fires the reply time-out until the request ends; the number of time-outs.
  int RunOutTimeouts(int limit = 300) {
    int n = 0;
    for (Pump(); n < limit && L.Timer1.Fire(); Pump()) ++n;
    return n;
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  polling::PollFlags& poll = ctx.Part<polling::PollFlags>();
  sim::ClassicCorrector dev;
  platform::InProcessSerial* port = nullptr;          // the Extended component (chSpRS_On off)
  platform::InProcessSerial* standardPort = nullptr;  // the Standard component
  bool holdReplies = false;  // keep the simulator's chunks in `received` only
  QList<QByteArray> received, sent, accepted;
  QList<int> events, levels;
  bool label49 = false;
  int label49Shown = 0, spClosed = 0;
};
