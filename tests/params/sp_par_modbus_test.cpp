/*
 * Takes the Modbus parameter window through a plain read, a password entry that begins with a link
 * test, and a password that gets no answer. No form is built: a callback counts the closings. Each
 * test starts the object, lets the simulated replies in with Pump and fires the link timers
 * itself, in the order the exchange needs.
 */
#include <QRegularExpression>
#include "modbus_fixture.h"
#include "params/modbus_frames.h"
#include "params/sp_par_modbus.h"

namespace {

using namespace params;

class SpParFixture : public ModbusFixture {
 protected:
  void SetUp() override {
    ModbusFixture::SetUp();
    // Manual timers elapse just when a test calls Fire, so each stage can be checked before the
    // next one begins.
    for (devlink::LinkTimer* t : {&sp.tContrCom_MB, &sp.tPass, &sp.tSetPass, &sp.tContrVers}) t->SetManual(true);
    sp.closeWindow = [this] { ++closed; };
    ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
    settings.SetChecked(SR::CheckBox_ModemYes, true);
    settings.SetChecked(SR::cbModem_MB, true);
  }
  // The window opened for the operator-A password entry (id 48, register 1792).
  void StartOperatorAPassword() {
    dev.passwords[76] = 1234;
    ms.ModParId = 48;
    ms.ModParText = QStringLiteral("1234");
    ms.ParWrMode = 1;
    sp.Start();
  }
  SpParModbus sp{ctx};
  int closed = 0;
};

TEST_F(SpParFixture, ReadClosesOnceTheAnswerIsIn) {
  ms.ModParId = 33;
  ms.ParWrMode = 0;
  sp.Start();
  // Fired before Pump, while the reply is still outstanding: the timer has to stay armed, or the
  // second Fire below would return false.
  EXPECT_TRUE(sp.tContrCom_MB.Fire());
  EXPECT_EQ(closed, 0) << "no answer yet";
  Pump();
  EXPECT_TRUE(sp.tContrCom_MB.Fire());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(SpParFixture, PasswordAfterTheLinkTest) {
  StartOperatorAPassword();
  EXPECT_EQ(wire.last(), ModbusReadFrame(1, 64, 18)) << "the organisation name is read first";
  Pump();
  ASSERT_TRUE(sp.tContrVers.Fire());
  EXPECT_EQ(ms.ModParId, 48);
  EXPECT_TRUE(sp.tPass.IsActive());
  ASSERT_TRUE(sp.tSetPass.Fire());
  // Skips the address byte and compares function 0x10 and the register, high byte first: 1792 is
  // 0x0700, hence 07 00.
  EXPECT_EQ(wire.last().mid(1, 3), QByteArray::fromHex("100700")) << "the write of register 1792";
  EXPECT_TRUE(sp.tContrCom_MB.Fire());
  EXPECT_EQ(closed, 0) << "the window waits for the acknowledgement";
  Pump();
  EXPECT_EQ(levels, QList<int>{1});
  EXPECT_TRUE(sp.tContrCom_MB.Fire());
  EXPECT_EQ(closed, 1);
}

TEST_F(SpParFixture, PasswordWithoutAnswerEndsByTPass) {
  StartOperatorAPassword();
  Pump();
  sp.tContrVers.Fire();
  // Set after the link test has been answered, so that the dropped reply is the one to the
  // password write.
  dev.faults.noReply = 1;
  sp.tSetPass.Fire();
  Pump();
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive()) << "no repeats of a password";
  sp.tContrCom_MB.Fire();
  EXPECT_EQ(closed, 0);
  // The timeout shows the message but does not close the window; that takes one more tick of
  // tContrCom_MB.
  ASSERT_TRUE(sp.tPass.Fire());
  EXPECT_TRUE(home.ui().messages.last().startsWith(QStringLiteral("нет ответа от корректора!!!\nПорт COM")))
      << home.ui().messages.last().toStdString();
  sp.tContrCom_MB.Fire();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(levels.isEmpty());
}

}  // namespace
