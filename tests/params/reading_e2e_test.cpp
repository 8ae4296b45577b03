/*
 * Runs a whole parameter reading against a simulated corrector and checks it at three points. The
 * fixture wires the simulator to the classic link and fills its parameter area, and Read() starts
 * the request and pumps Qt events until the display handler has run. The tests then compare the
 * block starts seen on the line, the slots in ParamTable and the texts shown in CorrectRecord. A
 * test that changes the device or the model does so before it calls Read().
 */
#include <QCoreApplication>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "param_fixture.h"
#include "sim_write_fixture.h"
#include "params/param_table.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "sim/classic_corrector.h"

namespace {

using namespace paramtest;

// The parameter area of the simulated corrector read over the in-process link into the
// table and, at the end of the reading, shown in the record.
class Reading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address of beforeReply is handed over, not its present value, so a test can still assign
    // the function after SetUp.
    ASSERT_TRUE(WireClassicSim(ctx, dev, &beforeReply));
    h.LogTxRS = [this](const QByteArray& f) {
      // Frames with bit 0x40 in the first byte count as block requests. The quint8 cast keeps a
      // start of 128 from turning negative.
      if (quint8(f[0]) & 0x40) starts << quint8(f[1]);
    };
    // The registered handler is wrapped, not replaced: the count tells Read() to stop, and the old
    // handler still fills the record.
    auto show = h.ShowParams;
    h.ShowParams = [this, show] {
      ++shown;
      show();
    };
    Field(1, Bytes({15, 0, 9, 5}));                // display time, contract hour 9, day 5
    Field(2, Bytes({0x80, 0, 1, 2}));              // kgf/cm2, W100 = 1.385, NX-19, 2 min
    Field(3, Bytes({0, 3, 1, 0}));                 // address 0, 9600 baud, computer
    Field(51, Single(0.6804f));                    // density
    Field(58, Single(160.0f));                     // Qmax
    Field(70, Bytes({0x83, 0x06, 0xC8, 0}));       // 03.12.2024 09:07
    Field(97, DWord(123456));                      // meter count
    Field(99, DWord(4711));                        // corrector number
    Field(100, DWord(1234));                       // meter number
    // Eleven letters in code page 1251, padded to 32 bytes and cut into eight slots, 113 to 120.
    // The padding must be gone again in the displayed text.
    const QByteArray enterprise = QByteArray("\xCF\xF0\xE5\xE4\xEF\xF0\xE8\xFF\xF2\xE8\xE5").leftJustified(32, ' ');
    for (int k = 0; k < 8; ++k) Field(113 + k, enterprise.mid(4 * k, 4));
  }

  // A slot is four bytes, so slot 51 begins at byte 204. The value must be exactly four bytes
  // long, or the replacement shifts all slots behind it.
  void Field(int n, const QByteArray& bytes) { dev.paramArea.replace(4 * n, 4, bytes); }

  // Starts the reading and lets every reply arrive.
  void Read() {
    L.ParamNum = 0;
    params::RequestParam(ctx);
    // The limit of 200 passes lets a stalled exchange end as a failed check of shown instead of a
    // hang.
    for (int i = 0; i < 200 && shown == 0; ++i) QCoreApplication::processEvents();
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  params::ParamState& ps = ctx.Part<params::ParamState>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  sim::ClassicCorrector dev;
  std::function<void()> beforeReply;
  QList<int> starts;
  int shown = 0;
};

TEST_F(Reading, ThreeBlocksLandInTheTableAndTheRecord) {
  Read();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(L.ParamNum, 144);
  // Blocks 0 and 64 are read until two readings agree; the block at 128 is always taken.
  EXPECT_EQ(starts, QList<int>({0, 0, 64, 64, 128}));
  EXPECT_EQ(ps.ParamTable[2], Bytes({0x80, 0, 1, 2}));
  EXPECT_EQ(ps.ParamTable[51], "0.6804");
  EXPECT_EQ(ps.ParamTable[70], "03.12.2024 09:07");
  EXPECT_EQ(ps.ParamTable[99], "4711");
  EXPECT_EQ(L.ReplyDone, 1);

  EXPECT_EQ(rec.Text(params::StaticText1), "004711");
  EXPECT_EQ(rec.Text(params::LabeledEdit10), "0001234");
  EXPECT_EQ(rec.Text(params::LabeledEdit1), "0.6804");
  // Slot 1 feeds three controls: byte 0 the display time 15, byte 2 the hour 09:00, byte 3 the day
  // 05.
  EXPECT_EQ(rec.Text(params::MaskEdit3), "09:00");
  EXPECT_EQ(rec.Text(params::LabeledEdit17), "05");
  EXPECT_EQ(rec.Text(params::LabeledEdit13), "15");
  EXPECT_EQ(rec.Text(params::ComboBox5), QString::fromUtf8("кгс/см2"));
  EXPECT_EQ(rec.ItemText(params::RadioGroup1), "W100 = 1.385");
  EXPECT_EQ(rec.Text(params::ComboBox1), QString::fromUtf8("NX-19мод."));
  EXPECT_EQ(rec.Text(params::ComboBox4), QString::fromUtf8("интерв.зап.2мин."));
  EXPECT_EQ(rec.Text(params::ComboBox6), "9600");
  EXPECT_EQ(rec.Text(params::SpinEdit2), "1");
  EXPECT_EQ(rec.Text(params::LabeledEdit7), "123456.00");
  EXPECT_EQ(rec.Text(params::StaticText37), "03.12.2024 09:07");
  EXPECT_EQ(rec.Text(params::LabeledEdit29), QString::fromUtf8("Предприятие"));
  EXPECT_FLOAT_EQ(ps.QmaxScale, 32768.0f / 160.0f);
}

TEST_F(Reading, ABlockThatChangesBetweenReadingsIsReadUntilTwoAgree) {
  int replies = 0;
  // Slot 51 lies in the block that starts at 0, so the change costs one more reading of that
  // block: the first and second differ, the second and third agree.
  beforeReply = [&] {
    if (++replies == 1) Field(51, Single(0.7f));  // after the first reading: the second differs
  };
  Read();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(starts, QList<int>({0, 0, 0, 64, 64, 128}));
  EXPECT_EQ(ps.ParamTable[51], "0.7");
  EXPECT_EQ(rec.Text(params::LabeledEdit1), "0.7");
}

TEST_F(Reading, LongerAreaOfTheModel102GoesToItsTable) {
  ctx.Part<params::ModelProfile>().Set(7, true);
  // The first byte repeats the slot number, so a value stored at the wrong index shows. Slot n
  // lands at n - 145, which puts 184 at index 39.
  for (int n = 145; n <= 184; ++n) Field(n, Bytes({n, 1, 2, 3}));
  Read();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(L.ParamNum, 185);
  EXPECT_EQ(ps.CoefTabK300[0], Bytes({145, 1, 2, 3}));
  EXPECT_EQ(ps.CoefTabK300[39], Bytes({184, 1, 2, 3}));
}

}  // namespace
