/*
 * Checks what RegisterUvor connects in a bare context: received bytes go to the uVor reply check,
 * the main window's slots clear the uVor flags, and the exchange window's slots read the modem
 * countdown and set a label. Each test registers first, then drives a hook or the dispatcher and
 * looks at the shared QzmState, ExchState or window record.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/rs_newc_record.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/uvor_register.h"
#include "link/crc16.h"
#include "link/receive_dispatcher.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "support/temp_home.h"

namespace {

// The shortest reply: a 32-byte header with the code in byte 31, plus two CRC bytes, hence the
// length 34 in byte 4.
QByteArray BareReply() {
  QByteArray f(32, '\0');
  f[0] = char(0x96);
  f.replace(1, 3, "QZM");
  f[4] = 34;
  f[31] = char(200);
  return devlink::AddCrc16(f);
}

TEST(UvorRegister, ReceivedBytesReachTheReplyCheckWhileAUvorWindowIsOpen) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  devices::RegisterUvor(ctx);
  auto& s = ctx.Part<devices::QzmState>();
  devlink::ReceiveDispatch(ctx, BareReply());
  EXPECT_EQ(s.ReplyOkQZM, 0) << "no uVor window is open";
  s.FlagsOpenQZM = 1;
  devlink::ReceiveDispatch(ctx, BareReply());
  EXPECT_EQ(s.ReplyOkQZM, 1);
}

TEST(UvorRegister, MainWindowSlots) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& main = ctx.Part<shell::MainHooks>();
  int before = 0;
  // Set before the registration on purpose: RegisterUvor has to chain to an earlier handler, not
  // replace it.
  main.ClearTransientState = [&] { ++before; };
  devices::RegisterUvor(ctx);
  auto& s = ctx.Part<devices::QzmState>();
  s.TaskOpen = s.KronOpen = s.PageWaitQZM = s.LogStreamRx = 1;
  shell::Call(main.ClearTransientState);
  EXPECT_EQ(before, 1) << "what the slot did before still runs";
  EXPECT_EQ(s.TaskOpen + s.KronOpen + s.PageWaitQZM + s.LogStreamRx, 0);
  s.SetRSOpen = 1;
  shell::Call(main.PrepareDeviceWindows);
  EXPECT_EQ(s.SetRSOpen, 0);
  shell::Call(main.StopModemWhilePolling);
  EXPECT_EQ(ctx.Part<archives::ExchState>().StopModWhilePoll, 1);
}

TEST(UvorRegister, ExchangeWindowSlots) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  devices::RegisterUvor(ctx);
  auto& h = ctx.Part<archives::ExchWindowHooks>();
  ctx.Part<archives::ExchState>().ModemSecLeft = 17;
  ASSERT_TRUE(h.ModemSecLeft && h.StopModem && h.LabelRS_NewC);
  EXPECT_EQ(h.ModemSecLeft(), 17);
  // Changed after the registration, so the caption must be chosen when the slot is called.
  ctx.shell.LangUI = 3;
  h.LabelRS_NewC();
  EXPECT_EQ(ctx.Part<archives::RsNewCRecord>().Caption(archives::RsNewCRecord::lViewCor), shell::MsgTab3.Text(19, 3));
}

}  // namespace
