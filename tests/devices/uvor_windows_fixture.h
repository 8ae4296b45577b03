#pragma once
#include <QDir>

#include "devices/uvor/contr_mod_form.h"
#include "devices/uvor/diag_flags_form.h"
#include "devices/uvor/kron_form.h"
#include "devices/uvor/set_rs_form.h"
#include "devices/uvor/task_form.h"
#include "devices/uvor/uvor_toolbar.h"
#include "devices/uvor/uvor_windows_register.h"
#include "uvor_fixture.h"

namespace uvortest {

// The uVor fixture with the windows' work registered: their timers run on the virtual time,
// and a window asked for by name opens its form at once (not modally), as a window would.
class UvorWindowsFixture : public UvorFixture {
 public:
  UvorWindowsFixture() {
    devices::RegisterUvorWindows(ctx);
    for (devlink::LinkTimer* t : {&flags().tInit, &flags().tStartTask, &flags().tKontrPassWr,
                                  &flags().tContrRS_PassWrPP, &task().tInit, &task().tRdTaskF, &task().tContrTask,
                                  &monitor().tInit, &monitor().tStepContrMod, &monitor().tTM_Contr, &ports().tVers_uVor,
                                  &ports().tRdRS, &ports().tWrRS, &wait().tInit, &wait().tStepCom, &wait().tBar,
                                  &kron().tInit, &kron().tContrRS, &toolbar().tInit, &toolbar().tStartKronT,
                                  &toolbar().tStartCSD_GPRS, &poller})
      time.Watch(*t);
    poller.onTimeout = [this] {
      dev.Poll();
      poller.Start(kPollMs);
    };
    auto& open = ctx.Part<shell::MainHooks>().FormOpeners;
    open.insert(QStringLiteral("TfDiagFlags"), [this](int) { flags().Open(); });
    open.insert(QStringLiteral("TfTaskEEx"), [this](int) { task().Open(); });
    open.insert(QStringLiteral("TfContrMod"), [this](int) { monitor().Open(); });
    open.insert(QStringLiteral("TfSetRS"), [this](int) { ports().Open(); });
    open.insert(QStringLiteral("TfWrRd_uVor"), [this](int mode) { wait().Open(mode); });
    open.insert(QStringLiteral("TfKronT"), [this](int) { kron().Open(); });
    QDir().mkpath(home.Path(QStringLiteral("TaskEEx")));
  }

  devices::DiagFlagsForm& flags() { return ctx.Part<devices::DiagFlagsForm>(); }
  devices::TaskEExForm& task() { return ctx.Part<devices::TaskEExForm>(); }
  devices::ContrModForm& monitor() { return ctx.Part<devices::ContrModForm>(); }
  devices::SetRSForm& ports() { return ctx.Part<devices::SetRSForm>(); }
  devices::WrRdUvor& wait() { return ctx.Part<devices::WrRdUvor>(); }
  devices::KronTForm& kron() { return ctx.Part<devices::KronTForm>(); }
  devices::UvorToolbar& toolbar() { return ctx.Part<devices::UvorToolbar>(); }

  // Runs the virtual time until nothing is due or the condition holds.
  bool RunUntil(const std::function<bool()>& done, qint64 limitMs = 600000) { return time.Run(done, limitMs); }
  // The simulator's timed output (the modem dialogue) is looked at every 50 ms.
  void StartPolling() { poller.Start(kPollMs); }

  static constexpr int kPollMs = 50;
  devlink::LinkTimer poller;
};

}  // namespace uvortest
