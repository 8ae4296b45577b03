/*
 * Runs a JLR table exchange over a real operating-system serial port, so port opening and event
 * delivery take part. The order is pair, simulator, port, then registration of the parts, because
 * the simulator and the port both attach to ends the pair must already offer. An exchange is over
 * when JLRExchOn falls to 0, and the test polls for that for up to 30 s.
 */
#include "devices/calibration/cal_classic.h"
#include "devices/calibration/cal_grids.h"
#include "devices/calibration/cal_records.h"
#include "devices/calibration/cal_register.h"
#include "devices/calibration/cal_state.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/params_register.h"
#include "shell/byte_conv.h"
#include "sim/classic_corrector.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace devices;

// The real QSerialPort path: a socat pseudo-terminal pair, tavo-sim (classic corrector) on one
// end, the program's COM1 on the other. The JLR table is read, written and read back.
TEST(CalibrationPty, JlrTableReadWrittenAndReadBack) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  ServingProcess simulator;
  const QString simSide = home.Path("simside");
  ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), simSide)) << "socat made no pair";
  ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE, {"--tty", simSide, "--baud", "115200"}));
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.ComboBox_nRS232 = "COM1";
  L.Timer1Interval = 3000;
  L.WaitWrMs = 0;
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetPortNameRS("COM1");
  port.SetSpeedRS("115200");
  ASSERT_TRUE(devlink::OpenPortCor(ctx, true));
  params::RegisterParams(ctx);
  RegisterCalibration(ctx);
  auto& st = ctx.Part<CalState>();
  auto& classic = ctx.Part<CalClassic>();
  auto& rec = ctx.Part<JlrRecord>();
  auto& ps = ctx.Part<params::ParamState>();
  const sim::ClassicCorrector reference;  // tavo-sim serves the same default image

  classic.StartJlrRead();
  ASSERT_TRUE(WaitFor([&] { return !st.JLRExchOn; }, 30000));
  EXPECT_EQ(rec.Text(JlrRecord::Label_Inf1), "ЧТЕНИЕ НОРМА");
  // Entry i is parameter 208 + i at four bytes each: entry 0 starts at byte 832, entry 27 at byte
  // 940.
  for (int i = 0; i < 28; ++i) EXPECT_EQ(ps.CoefTabJLR[i], reference.paramArea.mid((208 + i) * 4, 4)) << i;

  // Eighths are exact in binary and short in decimal (1.125 up to 4.375), so the final read can be
  // compared byte for byte.
  for (int i = 0; i < 28; ++i) ps.CoefTabJLR[i] = shell::SingleToStr4(1.0f + i / 8.0f);
  FillGridJLR(ctx);
  const quint16 number = shell::Str2ToWord(reference.paramArea, 99 * 4);
  ctx.Part<params::CorrectRecord>().SetText("StaticText1", QString::number(number));
  ASSERT_TRUE(classic.PrepareJlrWrite());
  classic.StartJlrWrite();
  ASSERT_TRUE(WaitFor([&] { return !st.JLRExchOn; }, 30000));
  EXPECT_EQ(rec.Text(JlrRecord::Label_Inf1), "ЗАПИСЬ НОРМА");

  // Without this clearing the last comparison would pass on values left over from the write, even
  // if the read stored nothing.
  ps.CoefTabJLR = {};
  classic.StartJlrRead();
  ASSERT_TRUE(WaitFor([&] { return !st.JLRExchOn; }, 30000));
  for (int i = 0; i < 28; ++i) EXPECT_EQ(ps.CoefTabJLR[i], shell::SingleToStr4(1.0f + i / 8.0f)) << i;
  port.ClosePortRS();
}
