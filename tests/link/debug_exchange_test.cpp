/*
 * Sends one read request from the classic link through an in-process serial port to a simulated
 * corrector and checks that both directions appear in the debug logs. Two callbacks join the port
 * and the corrector, the debug hooks are bound before the request goes out, and the event loop is
 * then run so that the reply can arrive.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/debug_dump.h"
#include "link/debug_log.h"
#include "link/link_settings.h"
#include "link/request.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "sim/classic_corrector.h"
#include "support/temp_home.h"

namespace {

using D = devlink::DebugLog;

// The debugger fed by the classic link talking to the simulated corrector.
TEST(DebugExchange, FramesSentAndRepliesReceivedReachTheLogs) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  sim::ClassicCorrector dev;
  auto comp = std::make_unique<platform::InProcessSerial>();
  // The plain pointer is taken before the port moves into the facade, because both callbacks still
  // need it.
  platform::InProcessSerial* port = comp.get();
  port->SetPeer([&dev](const QByteArray& b) { dev.Feed(b); });
  dev.output = [port](const QByteArray& b) { port->Deliver(b); };
  ctx.Part<devlink::SerialFacade>().SetComponents(std::make_unique<platform::InProcessSerial>(), std::move(comp));
  devlink::BindDebugHooks(ctx);
  D& log = ctx.Part<D>();
  for (D::Id off : {D::CheckBox3, D::CheckBox6, D::CheckBox5}) log.SetChecked(off, false);
  ASSERT_TRUE(devlink::ApplyCfgCor(ctx));
  ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
  ctx.Part<devlink::ClassicLink>().Timer1.SetManual(true);

  devlink::SendRdReq(ctx, 0x00, 0, 32, 1, 0);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();

  const QStringList tx = log.Lines(D::Memo1);
  ASSERT_EQ(tx.size(), 2);
  EXPECT_EQ(tx[0], QString::fromUtf16(u"кол.б-т=4 :: "));
  // Each byte takes two digits and a space, so 4 bytes give 4 * 3 = 12 characters.
  EXPECT_EQ(tx[1].size(), 12);
  const QStringList rx = log.Lines(D::Memo2);
  ASSERT_GE(rx.size(), 2);
  EXPECT_EQ(rx[0], QString::fromUtf16(u"кол.б-т=34 :: "));
  EXPECT_TRUE(rx[1].startsWith("00 ")) << "the status byte of an accepted reply";
}

}  // namespace
