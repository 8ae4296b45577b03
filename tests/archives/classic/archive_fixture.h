#pragma once
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/classic/archive_state.h"
#include "archives/common/archives_hooks.h"
#include "archives/classic/read_run.h"
#include "archives/classic/registration.h"
#include "archives/classic/version_check.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "shell/poll_flags.h"
#include "shell/settings_record.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"
#include "support/temp_home.h"

// The classic link wired to the in-process demo corrector, with this subsystem and the
// parameters registered. The reply time-out is in manual mode: the corrector always answers.
class ArchiveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::LoadDemoCorrector(dev);
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) { dev.Feed(b); });
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    L.Timer1.SetManual(true);
    L.chInitPort = false;
    L.WaitWrMs = 0;
    L.ComboBox_nRS232 = QStringLiteral("COM2");
    params::RegisterParams(ctx);
    archives::RegisterArchives(ctx);
    h.LogTxRS = [this](const QByteArray&) { kinds << L.ReqKind; };
    ctx.Part<archives::Hooks>().ApplyCfgCor = [this] { devlink::OpenPortCor(ctx, true); };
  }

  // Distinct kinds in the order they were first sent.
  static QList<int> Order(const QList<int>& kinds) {
    QList<int> out;
    for (int k : kinds)
      if (out.isEmpty() || out.back() != k) out << k;
    return out;
  }

  // Runs the event loop until the condition holds or the time is up.
  bool WaitFor(const std::function<bool()>& cond, int ms = 20000) { return QTest::qWaitFor(cond, ms); }

  // StartRdCor, the version check, then "ДА " in the reading window; waits for its end.
  bool ReadThroughWindow(int rdReqKind) {
    archives::StartRdCor(ctx, rdReqKind);
    if (!WaitFor([this] { return A.rdWr.open; })) return false;
    archives::RdWrYes(ctx);
    return WaitFor([this] { return !A.rdWr.open; });
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  archives::ArchiveState& A = ctx.Part<archives::ArchiveState>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  polling::PollFlags& poll = ctx.Part<polling::PollFlags>();
  sim::ClassicCorrector dev;
  QList<int> kinds;  // ReqKind of every frame sent
};
