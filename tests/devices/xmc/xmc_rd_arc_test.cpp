/*
 * Drives the archive reading window without its widgets: opening it, choosing archives and record
 * ranges, pressing start and closing. Opening creates or loads the archive file and the settings,
 * a start runs the ticked archives one after another, and closing releases the file and writes the
 * settings back. Tests set up the serial number and the settings file before RunWindow, then tick
 * boxes, set ranges and click. Kinds shortens the logged requests to one letter each, so order and
 * count show in a single string.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "archives/paged/page_file.h"
#include "devices/xmc/rd_arc_xm.h"
#include "devices/xmc/xmc_arc_file.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "xmc_fixture.h"

namespace {

using A = devices::RdArcXMRecord;

class XmcRdArc : public xmctest::XmcFixture {
 protected:
  void SetUp() override {
    rec().SetText(R::eSerNum, "4711");
    // Records 0 to 4 exist in archives 0 and 1, each beginning with its own number in two bytes.
    // Ranges in the tests stay within these five.
    for (int n = 0; n < 5; ++n) {
      dev.SetRecord(0, n, shell::WordToStr2(quint16(n)) + shell::DWordToStr4(762603330));
      dev.SetRecord(1, n, shell::WordToStr2(quint16(n)) + shell::DWordToStr4(762603330) + shell::WordToStr2(0x0220));
    }
  }
  // The window's own timers, and the engine runs they start, until nothing is left.
  void RunWindow() { RunOut(); }
  // СТАРТ pressed, and the window run until nothing is left.
  void Click() {
    // The click is deferred so that it runs inside RunOut, along with the timers it starts.
    ctx.Defer([this] { run.StartClick(); });
    RunOut();
  }
  void Tick(std::initializer_list<A::Id> boxes) {
    // Clears all three boxes first, so ticks loaded from the settings file or left by an earlier
    // step do not count.
    for (A::Id b : {A::cbArcCur, A::chArcChg, A::cbArcAlarm}) run.Record().SetChecked(b, false);
    for (A::Id b : boxes) run.Record().SetChecked(b, true);
  }
  // What went out, one letter a request: o operative, i interventions, p page.
  QString Kinds() const {
    QString k;
    for (const auto& r : Requests()) {
      const quint8 b0 = quint8(r.bytes[0]);
      // A set top bit in the first byte marks a page request, as in 88 6A. Otherwise the second
      // byte must be 0x42 and the third tells operative (0) from interventions. Anything else
      // becomes "?" and fails the comparison.
      k += b0 & 0x80 ? u'p' : r.bytes[1] == '\x42' ? (r.bytes[2] == 0 ? u'o' : u'i') : u'?';
    }
    return k;
  }
  void Ranges(const char* cur0, const char* cur1, const char* chg0, const char* chg1, const char* al0, const char* al1) {
    const A::Id edits[] = {A::eArcCur_Start, A::eArcCur_Stop, A::eArcChg_Start, A::eArcChg_Stop, A::eArcAl_Start, A::eArcAl_Stop};
    const char* texts[] = {cur0, cur1, chg0, chg1, al0, al1};
    for (int i = 0; i < 6; ++i) run.Record().SetText(edits[i], texts[i]);
  }

  // Built before SetUp runs, but its work waits for the timers, so a test can still change the
  // serial number or write the settings file before RunWindow.
  devices::RdArcXMRun run{ctx};
};

TEST_F(XmcRdArc, OpeningMakesTheFileAndLoadsIt) {
  RunWindow();
  EXPECT_TRUE(home.Exists("XMC\\004711.xmc"));
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 1);
  EXPECT_EQ(st().XmcDlgKind, devices::kXmcFile) << "the file went through the engine's file mode";
  EXPECT_TRUE(Requests().isEmpty());
  run.Close();
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0);
  // Nine lines: the three boxes, then start and stop for the operative, intervention and alarm
  // archives.
  EXPECT_EQ(home.Read("XMC\\ArcXMC.000"), QByteArray("0\r\n0\r\n0\r\n0\r\n100\r\n0\r\n100\r\n0\r\n127\r\n"));
}

TEST_F(XmcRdArc, WithoutASerialNumberTheWindowClosesAtOnce) {
  rec().SetText(R::eSerNum, "X");
  QSignalSpy closing(&run, &devices::RdArcXMRun::CloseRequested);
  RunWindow();
  EXPECT_EQ(closing.count(), 1);
  EXPECT_FALSE(home.Exists("XMC\\X.xmc"));
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0);
}

TEST_F(XmcRdArc, TheSettingsFileChoosesTheArchivesAndRanges) {
  // Has to exist before the window runs, since it is read on opening. The surplus tenth line must
  // do no harm.
  home.Write("XMC\\ArcXMC.000", shell::ToCp1251("1\r\n 0\r\n1\r\n1\r\n2 \r\n0\r\n5\r\n3\r\n4\r\nmore\r\n"));
  RunWindow();
  A& a = run.Record();
  EXPECT_TRUE(a.Checked(A::cbArcCur));
  EXPECT_FALSE(a.Checked(A::chArcChg));
  EXPECT_TRUE(a.Checked(A::cbArcAlarm));
  EXPECT_EQ(a.Text(A::eArcCur_Start), "1");
  EXPECT_EQ(a.Text(A::eArcCur_Stop), "2") << "blanks removed";
  EXPECT_EQ(a.Text(A::eArcAl_Stop), "4");
  Click();
  // Ranges include both ends: operative 1 to 2 and alarm 3 to 4 give two requests each.
  // Interventions 0 to 5 stay unread because their box is off.
  EXPECT_EQ(Kinds(), "oopp");
}

TEST_F(XmcRdArc, OnlyTheAlarmBoxRunsPhaseThreeAlone) {
  RunWindow();
  Tick({A::cbArcAlarm});
  Ranges("0", "4", "0", "4", "2", "3");
  Click();
  EXPECT_EQ(Kinds(), "pp");
  EXPECT_EQ(Requests()[0].bytes.left(2), QByteArray::fromHex("886A"));
  // The phase counter ends one past the third and last phase.
  EXPECT_EQ(run.Phase(), 4);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(XmcRdArc, NoBoxTickedIsNoTask) {
  RunWindow();
  Tick({});
  Click();
  EXPECT_EQ(messages(), QStringList{"нет заданий!"});
  EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(XmcRdArc, ThePhasesRunInTurnAndEachRecordIsStored) {
  RunWindow();
  Tick({A::cbArcCur, A::chArcChg, A::cbArcAlarm});
  Ranges("0", "2", "3", "4", "0", "1");
  Click();
  EXPECT_EQ(Kinds(), "oooiipp");
  run.Close();
  const QByteArray f = home.Read("XMC\\004711.xmc");
  EXPECT_TRUE(f.mid(devices::ArcFilePos(0, 2), 32).startsWith("yeI/Cu/00002/"));
  EXPECT_TRUE(f.mid(devices::ArcFilePos(1, 4), 32).startsWith("yeI/Ch/00004/"));
  // Record 2 lies outside the range 3 to 4, so its place in the file keeps the mark of an unread
  // record.
  EXPECT_TRUE(f.mid(devices::ArcFilePos(1, 2), 32).startsWith("nRd/"));
  EXPECT_TRUE(f.mid(devices::ArcFilePos(3, 1), 32).startsWith("yeI/Al/00001/"));
  EXPECT_EQ(home.Read("XMC\\ArcXMC.000"), QByteArray("1\r\n1\r\n1\r\n0\r\n2\r\n3\r\n4\r\n0\r\n1\r\n"));
}

TEST_F(XmcRdArc, AnExchangeErrorEndsOnlyItsPhaseAStopEndsThemAll) {
  RunWindow();
  Tick({A::cbArcCur, A::chArcChg});
  Ranges("0", "1", "0", "1", "0", "0");
  // Six missing replies use up all sends of record 0. Operative record 1 is then skipped, while
  // both intervention records are still read.
  dev.faults.noReply = 6;
  Click();
  EXPECT_EQ(Kinds(), "ooooooii") << "six sends of record 0, then the next phase";
  // Row 0 is the heading, so record 1 stands in row 2.
  EXPECT_EQ(rec().sgChgArc().Cell(0, 2), "1");

  sent.clear();
  // With no reply the request is still pending when the key arrives, so the stop hits a running
  // exchange. Neither a repeat nor the next phase may follow.
  dev.faults.silent = true;
  ui_->open = [this](const QString&, int) {
    clock_->Wait(60);  // the first request goes out at 50 ms
    engine().KeyDown(121);
  };
  Click();
  EXPECT_EQ(Kinds(), "o");
  EXPECT_EQ(st().XmcStopReq, 1);
}

}  // namespace
