/*
 * Checks JLR access, reading and writing on the newer link by comparing the frames sent with the
 * counters and registers of the simulator. Access and table transfer use Modbus frames, while the
 * permission is read as a flag block by a separate short request. The simulator counts the two
 * kinds apart, which lets a test tell a check from a table transfer.
 */
#include "cal_fixture.h"
#include "devices/calibration/cal_grids.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "params/modbus_frames.h"

using namespace devices;

namespace {

// The newer line: challenge, answer, flag block, the 28 values, flag block, then the check
// every 31 s; against the paged simulator with the simulators' rule.
class NewLineAccess : public caltest::NewLineCal {
 protected:
  NewLineAccess() {
    QObject::connect(&jlr, &JlrRecord::CloseRequested, [this] { ++closed; });
    // Registers 89 to 116 hold the 28 values: register 89 is 10, register 90 is 1.002, and
    // register 116 is 1.028.
    for (int k = 1; k <= 28; ++k) dev.SetRegisterValue(88 + k, shell::SingleToStr4(k % 2 ? 10.0f * k : 1.0f + k / 1000.0f));
  }
  // Both conditions are needed: the sequence has reached its last step and the periodic check is
  // running.
  bool Done() { return RunUntil([this] { return access.NewStep() == 6 && access.Tm_kVers.IsActive(); }); }
  int closed = 0;
};

TEST_F(NewLineAccess, AccessReadsTheTableAndChecksTheFlagBlock) {
  InstallRule();
  access.Open();
  ASSERT_TRUE(Done());
  const QList<QByteArray> sent = Requests();
  // Challenge, answer and flag block make 3, the value reads add 28, and the closing flag block
  // makes 32.
  ASSERT_EQ(sent.size(), 32);
  EXPECT_EQ(sent[0], caltest::Hex("010400200020f018"));
  // In Modbus terms the first frame reads input registers (function 4), and the second returns the
  // 16-bit answer as 16 coils (function 15).
  EXPECT_EQ(sent[1], devlink::AddCrc16(caltest::Hex("010f0300001002") +
                                       shell::WordToStr2(sim::JlrChallengeAnswer(dev.calibration.challenge2))));
  EXPECT_EQ(sent[2], caltest::Hex("00113e43"));
  EXPECT_EQ(sent[3], params::ModbusReadFrame(1, 2304, 4));
  EXPECT_EQ(sent.last(), caltest::Hex("00113e43"));
  EXPECT_EQ(dev.calibration.flagBlocks, 2);
  // Of the 32 requests, the two for the flag block are not counted here.
  EXPECT_EQ(dev.modbusFrames, 2 + 28);
  EXPECT_EQ(ps.CoefTabJLR[0], shell::SingleToStr4(10.0f));
  EXPECT_EQ(ps.CoefTabJLR[27], shell::SingleToStr4(1.028f));
  EXPECT_EQ(jlr.Grid("StringGrid2").Cell(2, 7), "1.028");
  EXPECT_TRUE(jlr.Visible(JlrRecord::pBaza));
  // N2 stays hidden on this link, whereas a grant on the classic link shows it.
  EXPECT_FALSE(jlr.Visible(JlrRecord::N2));
  EXPECT_EQ(jlr.chart.curves.size(), 1);
  RunFor(31000);
  EXPECT_EQ(dev.calibration.flagBlocks, 3);
  EXPECT_EQ(closed, 0);
  dev.calibration.withdrawn = true;
  // The extra 500 ms leaves time for the reply after the check goes out at 31 s.
  RunFor(31500);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ui.messages, QStringList{"Контроль флага допуск БРАК!!!"});
}

// A wrong answer gets an exception; the sequence waits, sends nothing more and reports nothing.
TEST_F(NewLineAccess, WrongAnswerIsNotGranted) {
  struct WrongRule : caltest::SimRule {
    // One more than the right answer is wrong for every challenge, also when 65535 wraps to 0.
    quint16 ChallengeAnswer(quint32 c) const override { return quint16(sim::JlrChallengeAnswer(c) + 1); }
  };
  ctx.Part<CalAccessRuleSlot>().rule = std::make_shared<WrongRule>();
  access.Open();
  RunFor(10000);
  EXPECT_FALSE(dev.calibration.granted);
  EXPECT_EQ(dev.calibration.flagBlocks, 0);
  EXPECT_EQ(access.NewStep(), 2);
  EXPECT_FALSE(jlr.Visible(JlrRecord::pBaza));
}

// A damaged flag block is not taken: neither the permission nor the block changes.
TEST_F(NewLineAccess, DamagedFlagBlockIsNotTaken) {
  dev.calibration.granted = true;
  dev.calibration.damagedBlock = true;
  auto& nl = ctx.Part<devlink::NewLink>();
  st.CalAllowJLR = 1;
  ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor4, caltest::Hex("0011"));
  // The marker is set after the send, so a change in it could come from the reply alone.
  nl.RxBlock = "before";
  RunFor(1000);
  EXPECT_EQ(nl.ReplyOkNewP, 0);
  EXPECT_EQ(nl.RxBlock, "before");
  EXPECT_EQ(st.CalAllowJLR, 1);
  dev.calibration.damagedBlock = false;
  ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeNewCor4, caltest::Hex("0011"));
  RunFor(1000);
  EXPECT_EQ(nl.ReplyOkNewP, 1);
  EXPECT_EQ(nl.RxBlock.size(), 258);
}

TEST_F(NewLineAccess, WriteSendsTheTwentyEightValues) {
  InstallRule();
  access.Open();
  ASSERT_TRUE(Done());
  // Row r of the first column goes to register 89 + 2 * (r - 1): row 7 lands in 101 with 35. Cells
  // left alone are written back unchanged, as register 116 shows.
  for (int r = 1; r <= 7; ++r) jlr.Grid("StringGrid1").SetCell(1, r, QString::number(r * 5));
  access.WriteClick();
  ASSERT_TRUE(RunUntil([this] { return access.NewWriteDone(); }));
  EXPECT_EQ(dev.RegisterValue(89), shell::SingleToStr4(5.0f));
  EXPECT_EQ(dev.RegisterValue(101), shell::SingleToStr4(35.0f));
  EXPECT_EQ(dev.RegisterValue(116), shell::SingleToStr4(1.028f));
  EXPECT_TRUE(access.Tm_kVers.IsActive());
  jlr.Grid("StringGrid1").SetCell(2, 4, "1.2.3");
  // The count must not move: a bad cell in row 4 stops the write before a single frame leaves, so
  // no half-written table remains.
  const int frames = dev.modbusFrames;
  access.WriteClick();
  RunFor(5000);
  EXPECT_EQ(dev.modbusFrames, frames);
  EXPECT_EQ(ui.messages, QStringList{"Ячейка Kq 4: не число, запись не выполнена"});
}

}  // namespace
