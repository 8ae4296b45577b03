#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "devices/calibration/cal_access_rule.h"
#include "devices/calibration/cal_classic.h"
#include "devices/calibration/cal_records.h"
#include "devices/calibration/cal_register.h"
#include "devices/calibration/cal_state.h"
#include "devices/calibration/jlr_access.h"
#include "link/classic_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "sim/classic_corrector.h"
#include "sim/jlr_rule.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"
#include "support/virtual_clock.h"

inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toHex(' ').toStdString() << '"'; }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace caltest {

inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The simulators' access rules as the program's rule.
struct SimRule : devices::CalAccessRule {
  quint16 CalCodeJLR(quint16 w) const override { return sim::JlrCalCode(w); }
  quint16 ChallengeAnswer(quint32 c) const override { return sim::JlrChallengeAnswer(c); }
};

// A fresh context in edition 0 on a clock that moves only while the program waits, its
// corrector port an in-process link to `peer`; every frame sent is kept in `wire`.
class CalFixture : public ::testing::Test {
 protected:
  CalFixture() {
    auto clock = std::make_unique<testsupport::VirtualClock>();
    clock_ = clock.get();
    ctx.SetClock(std::move(clock));
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    for (auto* p : {standard.get(), extended.get()})
      p->SetPeer([this](const QByteArray& b) {
        wire << b;
        if (peer) peer(b);
      });
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    params::RegisterParams(ctx);
    devices::RegisterCalibration(ctx);
    L.WaitWrMs = 0;
    L.chInitPort = false;
    ctx.shell.RepeatRS = 2;
    ctx.shell.LangUI = 2;
    ctx.Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), QStringLiteral("004711"));
    ctx.Part<params::CorrectHooks>().StartRdCor = [this](int kind) { started << kind; };
  }

  // Bytes of the device arrive at the program.
  void Deliver(const QByteArray& b) {
    static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
  }
  // Runs the event loop until done() holds, at most ms of the clock from now.
  bool RunUntil(const std::function<bool()>& done, qint64 ms = 600000) {
    return clock_->RunUntil(done, clock_->Elapsed() + ms);
  }
  void RunFor(qint64 ms) {
    const qint64 until = clock_->Elapsed() + ms;
    clock_->RunUntil([this, until] { return clock_->Elapsed() >= until; }, until);
  }
  // The frames sent, without the wake-up preambles.
  QList<QByteArray> Requests() const {
    QList<QByteArray> out;
    for (const QByteArray& f : wire)
      if (f.count('U') != f.size()) out << f;
    return out;
  }
  void InstallRule() { ctx.Part<devices::CalAccessRuleSlot>().rule = std::make_shared<SimRule>(); }
  QList<QByteArray> Frames(quint8 head) const {
    QList<QByteArray> out;
    for (const QByteArray& f : wire)
      if (!f.isEmpty() && quint8(f[0]) == head) out << f;
    return out;
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  shell::RecordingUiPort& ui = home.ui();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  params::ParamState& ps = ctx.Part<params::ParamState>();
  devices::CalState& st = ctx.Part<devices::CalState>();
  devices::CalClassic& classic = ctx.Part<devices::CalClassic>();
  devices::JlrAccess& access = ctx.Part<devices::JlrAccess>();
  devices::JlrRecord& jlr = ctx.Part<devices::JlrRecord>();
  devices::K300Record& k300 = ctx.Part<devices::K300Record>();
  std::function<void(const QByteArray&)> peer;
  QList<QByteArray> wire;
  QList<int> started;
  testsupport::VirtualClock* clock_ = nullptr;
};

// The classic simulator (corrector number 4711) behind the port.
class ClassicCal : public CalFixture {
 protected:
  ClassicCal() {
    dev.paramArea.replace(99 * 4, 4, shell::DWordToStr4(4711));
    peer = [this](const QByteArray& b) { dev.Feed(b); };
    dev.output = [this](const QByteArray& b) { Deliver(b); };
    EXPECT_TRUE(devlink::OpenPortCor(ctx, true));
  }
  // Parameter p of the simulator holds the single v.
  void Coef(int p, float v) { dev.paramArea.replace(p * 4, 4, shell::SingleToStr4(v)); }
  float CoefOf(int p) const { return shell::Str4ToSingle(dev.paramArea, p * 4); }
  sim::ClassicCorrector dev;
};

// The paged simulator (corrector number 4711) on the newer line; a single-parameter request
// goes out at once, as the single-parameter window would send it.
class NewLineCal : public CalFixture {
 protected:
  NewLineCal() {
    dev.corNum = 4711;
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    params::RegisterModbusHandlers(ctx);
    ctx.Part<devlink::NewSender>().tRSV_ToutC.SetManual(true);
    peer = [this](const QByteArray& b) { dev.Feed(b); };
    dev.output = [this](const QByteArray& b) { Deliver(b); };
    ctx.Part<params::ModbusHooks>().ShowWrRdSpP = [this] {
      auto& ms = ctx.Part<params::ModbusParState>();
      if (ms.ParWrMode == 1)
        params::BuildParamWriteRequest(ctx, ms.ModParId, ms.ModParText);
      else
        params::SendModbusRdPar(ctx, ms.ModParId);
    };
  }
  sim::PagedCorrector dev;
};

}  // namespace caltest
