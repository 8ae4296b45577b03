/*
 * Takes the link check, the permission table and the SIM window through a real serial path to the
 * simulator process. The openers registered in Serve stand in for modal windows: each opens its
 * part and processes events until that part is done, so the calls in the tests return with the
 * work finished. A passed link check leaves the engine open but hidden, and the table is opened
 * only in that state; a refused or failed one closes the engine and leaves a message.
 */
#include <gtest/gtest.h>

#include "devices/uvor/csd_gprs_form.h"
#include "devices/uvor/csd_gprs_link.h"
#include "devices/uvor/csd_gprs_progress.h"
#include "devices/uvor/csd_gprs_state.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/set_qzm_engine.h"
#include "devices/uvor/sim_caps.h"
#include "devices/uvor/uvor_caps.h"
#include "devices/uvor/uvor_register.h"
#include "devices/uvor/wr_sim_form.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/model_profile.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "support/opening_ui.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"
#include "uvor_pty_fixture.h"
#include "uvor_tables_fixture.h"

namespace {

// The SIM window and the permission table through the real QSerialPort path to
// `tavo-sim --uvor` on a socat pseudo-terminal pair, with real timers; the windows run
// modally through their openers.
class UvorTablesPty : public uvortest::UvorPty {
 protected:
  // Hides the base Serve and calls it first, since that starts the simulator and registers the
  // uVor parts used by the openers.
  void Serve(const QStringList& extra) {
    UvorPty::Serve(extra);
    ctx.Part<SR>().SetText(SR::pRSV_Repeat, QStringLiteral("2"));
    ui = new testsupport::OpeningUi(ctx);
    // The context owns the window port from here on; the raw pointer is kept only to read its
    // messages.
    ctx.SetUi(std::unique_ptr<shell::UiPort>(ui));
    auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
    openers.insert("TfSetQZM", [this](int mode) {
      engine().Open(mode);
      // Hidden counts as an end too: after a passed check the engine stays open, and waiting for
      // it to close would use up the 15 seconds.
      WaitFor([this] { return !engine().IsOpen() || engine().IsHidden(); }, 15000);
    });
    openers.insert("TfWrRd_CSD_GPRS", [this](int mode) {
      auto& p = ctx.Part<devices::WrRdCsdGprs>();
      p.Open(mode);
      WaitFor([&p] { return !p.IsOpen(); }, 30000);
    });
    openers.insert("TfCSD_GPRS", [this](int) {
      auto& t = ctx.Part<devices::CsdGprsForm>();
      t.Open();
      // Waits only for the start timer and not for the window to close, as the tests go on working
      // with the open table.
      WaitFor([&t] { return !t.tInit.IsActive(); }, 1000);
    });
  }
  void OpenTable() {
    devices::StartCsdGprsLinkCheck(ctx);
    if (ctx.Part<devices::SetQZMEngine>().IsHidden()) devices::ShowCSD_GPRS(ctx);
  }
  devices::CsdGprsForm& table() { return ctx.Part<devices::CsdGprsForm>(); }

  testsupport::OpeningUi* ui = nullptr;
};

TEST_F(UvorTablesPty, ARecentDevicePassesTheLinkCheck) {
  Serve({"--ident", "uVoU-52-07"});
  devices::StartCsdGprsLinkCheck(ctx);
  EXPECT_TRUE(ctx.Part<devices::SetQZMEngine>().IsHidden()) << ui->messages.join("; ").toStdString();
  EXPECT_TRUE(ui->messages.isEmpty());
  // The passed check left the engine open, so the test closes it itself.
  ctx.Part<devices::SetQZMEngine>().Close();
}

TEST_F(UvorTablesPty, AnOldDeviceIsRefused) {
  Serve({"--ident", "uVoU-01-62"});
  devices::StartCsdGprsLinkCheck(ctx);
  EXPECT_FALSE(ctx.Part<devices::SetQZMEngine>().IsOpen());
  EXPECT_EQ(ui->messages, QStringList{devices::CapTabCsdGprs.Text(19, 2)});
}

TEST_F(UvorTablesPty, ASilentDeviceIsAnExchangeError) {
  Serve({"--ident", "uVoU-52-07", "--no-reply", "100"});
  devices::StartCsdGprsLinkCheck(ctx);
  EXPECT_FALSE(ctx.Part<devices::SetQZMEngine>().IsOpen());
  EXPECT_EQ(ui->messages, QStringList{devices::CapTabQZM.Text(1, 2)});
}

TEST_F(UvorTablesPty, TheTableIsWrittenAndReadBack) {
  Serve({"--ident", "uVoU-01-87"});
  OpenTable();
  ASSERT_TRUE(ctx.Part<devices::SetQZMEngine>().IsHidden()) << ui->messages.join("; ").toStdString();
  EXPECT_EQ(table().Record().Text(devices::CsdGprsRecord::leTime_Out), QStringLiteral("48")) << "the page of zeros";
  // Cleared before each save, so the whole list can be compared with the one message that save
  // should give.
  ui->messages.clear();
  table().Save();
  EXPECT_EQ(ui->messages, QStringList{devices::CapTabCsdGprs.Text(21, 2)}) << "no rule, nothing written";
  // Save needs this rule to write. It adds up low-byte-first words modulo 65536 and places the
  // filler at the sum modulo 62: bytes 01 02 are the word 513, which gives position 17.
  ctx.Part<devices::CsdGprsState>().CodeRule = uvortest::UvorTablesFixture::TestRule();
  table().Record().Grid().SetRowTexts(2, {"2", "0501234567", "192.168.1.10", "5000"});
  table().Record().SetText(devices::CsdGprsRecord::leTime_Out, "90");
  ui->messages.clear();
  table().Save();
  EXPECT_EQ(ui->messages, QStringList{devices::CapTabCsdGprs.Text(18, 2)});
  // The grid is filled anew before the read, so the row compared below comes from the device and
  // not from the texts set above.
  devices::FillCsdGrid(table().Record().Grid(), 2);
  table().Read();
  EXPECT_EQ(table().Record().Grid().RowTexts(2).mid(1), (QStringList{"0501234567", "192.168.1.10", "5000"}));
  EXPECT_EQ(table().Record().Text(devices::CsdGprsRecord::leTime_Out), QStringLiteral("90"));
  table().Close();
}

TEST_F(UvorTablesPty, TheSimNumberEndToEnd) {
  Serve({"--sim-texts", "0:0501234567,8:OK"});
  auto& form = ctx.Part<devices::WrSimForm>();
  form.Open();
  ASSERT_TRUE(WaitFor([&form] { return !form.tInit.IsActive(); }, 1000));
  form.Start();
  // The start button being enabled is the sign that the run has ended.
  ASSERT_TRUE(WaitFor([&form] { return form.Record().Enabled(devices::WrSimRecord::bbStart); }, 10000))
      << ui->messages.join("; ").toStdString();
  ASSERT_EQ(form.Log().LineCount(), 5);
  EXPECT_TRUE(form.Log().Lines()[3].text.endsWith("На карту записан номер: 0501234567"));
  form.Close();
}

}  // namespace
