#include <gtest/gtest.h>

#include "devices/uvor/contr_mod_form.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/uvor_caps.h"
#include "devices/uvor/uvor_windows_register.h"
#include "shell/main_hooks.h"
#include "support/opening_ui.h"
#include "uvor_pty_fixture.h"

namespace {

using uvortest::UvorPty;

// The modem monitor through the real QSerialPort path to `tavo-sim --uvor --log-script` on a
// socat pseudo-terminal pair: the dialogue of the script file is streamed after the
// send-telemetry task and ends in the orderly close.
TEST_F(UvorPty, TheModemMonitorReadsTheStreamedDialogue) {
  home.Write(QStringLiteral("modem.txt"), "+CPIN: READY\nAT+CSQ\n+CSQ: 23,0\nCONNECT OK\nCLOSE OK\n");
  Serve({"--log-script", home.Path(QStringLiteral("modem.txt"))});
  auto ui = std::make_unique<testsupport::OpeningUi>(ctx);
  auto* messages = &ui->messages;
  ctx.SetUi(std::move(ui));
  ctx.Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TfSetQZM"), [this](int mode) { engine().Open(mode); });
  devices::RegisterUvorWindows(ctx);
  auto& monitor = ctx.Part<devices::ContrModForm>();
  const QString norm = devices::CapTabContrMod.Text(2, 2);
  const auto logged = [&monitor](const QString& text) {
    for (const auto& l : monitor.Log().Lines())
      if (l.text.endsWith(text)) return true;
    return false;
  };
  monitor.Open();
  ASSERT_TRUE(WaitFor([&] { return logged(norm) && !engine().IsOpen() && qzm().LogStreamOn == 0; }, 20000))
      << messages->join("; ").toStdString();
  EXPECT_TRUE(logged(devices::CapTabContrMod.Text(6, 2) + "\"23\""));
  EXPECT_TRUE(logged(QStringLiteral("Модем ВКЛ")));
  EXPECT_TRUE(messages->isEmpty()) << messages->join("; ").toStdString();
  monitor.Close();
}

}  // namespace
