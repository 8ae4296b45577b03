#pragma once
#include "devices/xmc/ppar_xmc.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_frames.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "xmc_fixture.h"

namespace xmctest {

// A controller with its version, a bus of sensors 0..3 (addresses 0, 5, 0, 7, states 0) and
// values for every read; the parameter-set run is made as its window opens.
class XmcParSet : public XmcFixture {
 protected:
  XmcParSet() {
    dev.SetInput(0x0004, shell::ToCp1251(QStringLiteral("TavoLA-TM-C v1.2")));
    SetPool(QByteArray::fromHex("00050007"));
    SetStates(QByteArray(24, '\0'));
    dev.SetHoldingValue(0x0230, shell::DWordToStr4(3));
    dev.SetHoldingValue(0x0270, shell::DWordToStr4(8));
  }
  void SetPool(const QByteArray& pool) { dev.SetHoldingValue(0x0020, pool.leftJustified(32, '\0')); }
  void SetStates(const QByteArray& states) { dev.SetInput(0x0118, states.leftJustified(24, '\0')); }

  // Opens the run of the kind as the menu would and runs it until its window closes.
  void RunParSet(quint8 kind) {
    st().XmcStopReq = 0;
    st().XmcDlgKind = kind;
    run = std::make_unique<devices::PParXMCRun>(ctx);
    clock_->RunUntil([this] { return run->Closed(); }, clock_->Elapsed() + 3600000);
    EXPECT_TRUE(run->Closed()) << "the run does not end";
    RunOut();
  }

  // The read commands sent, one entry per request: "n" for command n, "17:s" for sensor s;
  // "?" for anything else.
  QStringList ReadCommands() const {
    QStringList out;
    for (const Sent& s : Requests()) {
      QString name = QStringLiteral("?");
      for (int n = 1; n <= devices::kXmcReadCmds; ++n)
        for (int sensor = 0; sensor < (n == 17 ? 24 : 1); ++sensor)
          if (s.bytes == devices::XmcReadFrame(n, sensor)) name = n == 17 ? QStringLiteral("17:%1").arg(sensor) : QString::number(n);
      out << name;
    }
    return out;
  }

  // Trailer slot n of the archive file, without its "$" and zero bytes.
  QString TrailerSlot(int n) {
    const QByteArray file = home.Read("XMC\\004711.xmc");
    QByteArray slot = file.mid(int(devices::XmcTrailerPos(n)), 64);
    if (!slot.startsWith('$')) return QStringLiteral("(empty)");
    return shell::FromCp1251(slot.mid(1, slot.indexOf('\0') - 1));
  }

  std::unique_ptr<devices::PParXMCRun> run;
};

}  // namespace xmctest
