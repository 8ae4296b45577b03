/*
 * Runs page reads from the click handler or the progress window down to a simulated corrector,
 * inside a temporary home folder. The fixture stores two page files and fills the device lists; a
 * test then wires the replies or makes the simulator silent, points the window hook at the real
 * window and starts a read. Results are read back from the shared context: exchange state, list
 * selection, messages and the page numbers the simulator was asked for. Some tests skip the window
 * and drive the run object or the silence watchdog directly.
 */
#include <QRegularExpression>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/paged/exchange_register.h"
#include "link/handlers.h"
#include "link/new_link_hooks.h"
#include "link/new_receive.h"

#include "archives/paged/device_lists.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/last_poll_file.h"
#include "archives/common/last_poll_state.h"
#include "archives/paged/read_operations.h"
#include "archives/paged/data_set_selection.h"
#include "archives/paged/page_file_hooks.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/paged/ui/rs_newc_window.h"
#include "archives/paged/ui/wr_rd_eep_window.h"
#include "archives/paged/wr_rd_eep.h"
#include "link/classic_link.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"
#include "params/correct_record.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/screenshot.h"
#include "support/temp_home.h"

namespace {

using namespace archives;
using R = RsNewCRecord;

TEST(ProgressTexts, LineKindAndModeCaptions) {
  // The 9 errors passed here are left out of the text, while kinds 5 and 4 below print their error
  // count, even when it is 0.
  EXPECT_EQ(ProgressLine(2, 17, 3, 9, 2), QStringLiteral("Nстр.:17 /  сек.3"));
  EXPECT_EQ(ProgressLine(5, 100, 12, 2, 2), QStringLiteral("Nстр.:100 /  сек.12 /  err.2"));
  EXPECT_EQ(ProgressLine(4, 1, 1, 0, 3), QStringLiteral("Page N:1 / sec.1 /  err.0"));
  // A kind without a name still gives the caption, with nothing between the quotes.
  EXPECT_EQ(ReadKindCaption(0xFF, 2), QStringLiteral("чтение \"\""));
  EXPECT_EQ(ReadKindCaption(1, 2), QStringLiteral("чтение \"программируемые параметры\""));
  EXPECT_EQ(ReadKindCaption(9, 1), QStringLiteral("чтение \"архів втручань\""));
  EXPECT_EQ(ReadKindCaption(7, 2), QStringLiteral("чтение \"\""));
}

TEST(ProgressTexts, ModeCaptionWithAnEmptyListOnlyShowsTheLine) {
  testsupport::TempHome home;
  auto& rec = home.ctx().Part<RsNewCRecord>();
  // The label starts hidden with a known text, so the test can tell being shown apart from being
  // rewritten.
  rec.SetVisible(R::lTelemetry, false);
  rec.SetText(R::lTelemetry, QStringLiteral("x"));
  ShowModeCaption(home.ctx(), 0);
  EXPECT_TRUE(rec.Visible(R::lTelemetry));
  EXPECT_EQ(rec.Text(R::lTelemetry), QStringLiteral("x"));
}

class ProgressWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPagedLine(ctx());
    BindPageFileHooks(ctx());
    sim::IdentSpec id;
    // The number is padded to six digits in the file name: 815 becomes pb_Nt000815.prb. In the
    // lists 815 is then entry 0 and 4711 entry 1.
    for (quint32 n : {815u, 4711u}) {
      sim::PagedCorrector dev;
      id.serN = n;
      dev.SetIdent(id);
      ASSERT_TRUE(sim::WritePageFileImage(dev, home.Path(QStringLiteral("EEx_NewC\\pb_Nt%1.prb").arg(n, 6, 10, QChar(u'0')))));
    }
    ctx().Part<R>().RS_NewCReady = 1;
    FillDeviceLists(ctx());
  }
  shell::AppContext& ctx() { return home.ctx(); }
  // The exchange registered and the simulator's answers taken by the newer protocol.
  void WireReplies() {
    RegisterExchange(ctx());
    auto& h = ctx().Part<devlink::Handlers>();
    h.NewCorActive = [] { return true; };
    h.NewProtocolReceive = [this](const QByteArray& c) { devlink::NewProtocolReceive(ctx(), c); };
    // Stands in for the full reply handling. A block that fails the check returns before
    // ReplyOkNewP is set and leaves the time-out running; a good one sets the flag and stops the
    // time-out.
    ctx().Part<devlink::NewLinkHooks>().ReplyDispatch = [this] {
      auto& nl = ctx().Part<devlink::NewLink>();
      if (!devlink::CheckAnswerBlock(nl)) return false;
      nl.ReplyOkNewP = 1;
      ctx().Part<devlink::NewSender>().StopToutC();
      return true;
    };
  }
  // Declared before the link because the link is built on its context; members are destroyed in
  // reverse order, so the context outlives the link.
  testsupport::TempHome home;
  testsupport::PagedSimLink link{home.ctx()};
};

// Two selective reads from the window in one session, against the simulator: each reads
// the device, and afterwards the list is refreshed and the device in hand reselected.
TEST_F(ProgressWindow, SelectiveReadsRefreshAndReselectTheList) {
  WireReplies();
  sim::IdentSpec id;
  id.serN = 4711;
  link.dev.SetIdent(id);
  auto& rec = ctx().Part<R>();
  rec.SetItemIndex(R::lbCorrDRN, 1);
  // Moving the list selection alone does not change the device in hand; this call takes over the
  // selected entry, 4711.
  LoadSelDevice(ctx());
  rec.SetItemIndex(R::lbCorrDRN, 0);  // the user moved on; the device in hand is still 4711
  rec.SetChecked(R::SelBoxes()[2], true);
  // Ticking the box is not enough: the choice has to be written to the flags before the click
  // handler looks for work to do.
  WriteSelFlags(ctx());
  ctx().Part<ExchWindowHooks>().ShowWrRdEEp = [this](int mode) { ShowWrRdEEp(ctx(), mode, nullptr); };
  // The second round shows that nothing left over from the first read, such as a stop or a result,
  // blocks a new one.
  for (int read = 1; read <= 2; ++read) {
    // Without clearing, requests from the first round would make the second look as if it had read
    // the device.
    link.dev.pageRequests.clear();
    RdSelCorrClick(ctx());
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join(u'|').toStdString();
    EXPECT_EQ(ctx().Part<ExchState>().ExchResult, kExchFinished) << read;
    ASSERT_FALSE(link.dev.pageRequests.isEmpty()) << "read " << read << " asked for nothing";
    EXPECT_EQ(link.dev.pageRequests.first(), 0) << read;
    EXPECT_EQ(ctx().Part<ExchState>().StopByUser, 0) << read;
    // Entry 0 was selected before the first round, so a 1 here means that the list was moved back
    // to the device in hand.
    EXPECT_EQ(rec.ItemIndex(R::lbCorrDRN), 1) << read;
    EXPECT_EQ(rec.ItemIndex(R::lbFileDRN), 1) << read;
    EXPECT_EQ(ctx().Part<params::CorrectRecord>().Text(params::StaticText1), QStringLiteral("004711"));
    EXPECT_EQ(ctx().Part<ExchWindowState>().DeviceRead, 1);
  }
}

TEST_F(ProgressWindow, NoDataSetSelectedStartsNothing) {
  int opened = 0;
  ctx().Part<ExchWindowHooks>().ShowWrRdEEp = [&](int) { ++opened; };
  RdSelCorrClick(ctx());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Нет заданий для опроса!")});
}

// While the first-pages read waits for an answer that never comes, another key does
// nothing, F10 ends the loop and the window closes.
TEST_F(ProgressWindow, StopKeysEndTheLoopAndTheBarShowsTheProgress) {
  link.dev.faults.noReply = 100;
  bool saved = false, otherKeyIgnored = false;
  QTimer poke;
  // The window blocks the test while it is open, so the keys have to be sent from a timer that
  // fires inside its event loop.
  QObject::connect(&poke, &QTimer::timeout, [&] {
    auto* window = qobject_cast<TfWrRdEEp*>(QApplication::activeModalWidget());
    // Waits for both the window and the first bytes on the wire. Keys sent earlier would stop the
    // run before page 0 was requested, and the check on the requests would fail.
    if (!window || link.wire.isEmpty()) return;
    // Stopped before anything else, so that events handled during the screenshot cannot enter this
    // block again.
    poke.stop();
    window->Run().BarTick();
    saved = SaveScreenshot(*window, QStringLiteral("progress_window"));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(window, &other);
    // Noted before F10 is sent, since F10 sets the same flag and would hide what the other key
    // did.
    otherKeyIgnored = ctx().Part<PageFileState>().FileStepDone == 0;
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(window, &f10);
  });
  poke.start(5);
  // Returns only when the window has closed, so the results noted by the timer are checked after
  // this call.
  ShowWrRdEEp(ctx(), kReadFirstPages, nullptr);
  EXPECT_TRUE(otherKeyIgnored);
  EXPECT_EQ(ctx().Part<PageFileState>().FileStepDone, 1);
  EXPECT_EQ(ctx().Part<ExchState>().StopByUser, 1);
  EXPECT_EQ(link.dev.pageRequests, QList<int>{0}) << "stopped while the first page was awaited";
  EXPECT_TRUE(saved);
}

// The silence watchdog the exchange starts stops the read after the reply time-out; the
// window shows its text with the progress.
TEST_F(ProgressWindow, WatchdogStopsAfterTheReplyTimeOut) {
  WrRdEEpRun run(ctx(), 5);
  ctx().Part<shell::SettingsRecord>().SetText("pRSV_Tout", QStringLiteral("5000"));
  ctx().Part<shell::SettingsRecord>().SetChecked("cbModem_MB", true);
  // Read after both settings are in place, so the expected number of ticks comes from the same
  // time-out the watchdog uses.
  const int tout = ctx().Part<devlink::NewSender>().GetToutNewP();
  ctx().Part<PageFileState>().FileStepDone = 0;
  StartSilenceWatch(ctx());
  auto& watch = ctx().Part<ReadWindowState>().tprStartDirectAccessRS;
  int ticks = 0;
  // The limit of 100 ends the test with a failure instead of an endless loop if the watchdog does
  // not stop the read.
  while (ctx().Part<PageFileState>().FileStepDone == 0 && ticks < 100) {
    SilenceWatchTick(ctx());
    ++ticks;
  }
  // A tick counts as one second and the read stops on the first tick past the time-out: 5000 ms
  // would give 5000 / 1000 + 1 = 6 ticks.
  EXPECT_EQ(ticks, tout / 1000 + 1);
  EXPECT_EQ(ctx().Part<ExchState>().StopByUser, 1);
  EXPECT_FALSE(watch.IsActive());
  run.BarTick();
  EXPECT_EQ(run.Record().Text(WrRdEEpRecord::lDirectAccess), QStringLiteral("OFF / %1").arg(ticks));
  ASSERT_EQ(home.ui().messages.size(), 1);
}

// Closing clears the loading flags, and removes the last-poll file after a gap in the
// grids, only for a device in hand.
TEST_F(ProgressWindow, ClosingWithoutADeviceLeavesTheFlags) {
  // The serial number on display does not count as a device in hand; that takes a successful
  // LoadSelDevice.
  ctx().Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("815"));
  auto& w = ctx().Part<ReadWindowState>();
  auto& lp = ctx().Part<LastPollState>();
  w.CorPrbLoad = 1;
  lp.ArcGapFlag = 1;
  WrRdEEpRun run(ctx(), 2);
  run.Close();
  EXPECT_EQ(w.CorPrbLoad, 1);
  EXPECT_EQ(w.ReadWinClosed, 0);
  LoadSelDevice(ctx(), true);  // nothing selected: still no device
  ctx().Part<R>().SetItemIndex(R::lbCorrDRN, 0);
  LoadSelDevice(ctx());
  // The path is built from the device in hand, so it can be formed only after the device is
  // loaded.
  const QString lastPoll = LastQuizPath(ctx(), DeviceStem(ctx()));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(lastPoll).path()));
  QFile file(lastPoll);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // An empty file will do, since the test looks only at whether it still exists.
  file.close();
  // The same run is closed a second time. The gap flag set at the start is still up, because the
  // first close had no device and left it alone.
  run.Close();
  EXPECT_EQ(w.CorPrbLoad, 0);
  EXPECT_EQ(lp.ArcGapFlag, 0);
  EXPECT_EQ(w.ReadWinClosed, 1);
  EXPECT_FALSE(QFile::exists(lastPoll)) << "a gap in the grids drops the last-poll file";
}

}  // namespace

namespace {

// The programmable-parameter read through the progress window against the simulator: the
// five pages land in the device's page file, the parameters are shown from it, and the
// list is refreshed with the device selected.
TEST_F(ProgressWindow, ParameterReadFromTheSimulator) {
  WireReplies();
  sim::IdentSpec id;
  // No page file exists for 2024 yet, so the read has to create one, and the list grows from two
  // entries to three. The new entry sorts between 815 and 4711, at index 1.
  id.serN = 2024;
  link.dev.SetIdent(id);
  sim::PutEic(link.dev, QByteArray("EIC-TEST"));
  ctx().Part<ExchWindowHooks>().ShowWrRdEEp = [this](int mode) { ShowWrRdEEp(ctx(), mode, nullptr); };
  RdPParClick(ctx());
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join(u'|').toStdString();
  // Five requests in rising order also mean that no page was asked for twice.
  EXPECT_EQ(link.dev.pageRequests, (QList<int>{0, 1, 2, 3, 4}));
  const QByteArray stored = home.Read(QStringLiteral("EEx_NewC\\pb_Nt002024.prb"));
  const QByteArray image = sim::PageFileImage(link.dev);
  ASSERT_EQ(stored.size(), image.size());
  // The file has its full size although only five pages were read, so just the first 5 * 528 =
  // 2640 bytes are compared with the device.
  EXPECT_EQ(stored.left(5 * 528), image.left(5 * 528));
  EXPECT_EQ(ctx().Part<ExchState>().ParsReadNewC, 1);
  auto& rec = ctx().Part<R>();
  ASSERT_EQ(rec.Items(R::lbCorrDRN).size(), 3);
  EXPECT_EQ(rec.ItemIndex(R::lbCorrDRN), 1);
  EXPECT_TRUE(ListSerialNo(rec.ItemText(R::lbCorrDRN)).endsWith(QStringLiteral("002024")));
  EXPECT_EQ(ctx().Part<params::CorrectRecord>().Text(params::StaticText1), QStringLiteral("002024"));
}

TEST_F(ProgressWindow, ParameterReadWithoutAnswerEndsWithTheExchangeError) {
  RegisterExchange(ctx());
  link.dev.faults.noReply = 100;
  // With the timer off manual it can expire by itself, and the short time-out set next keeps the
  // wait for the silent device brief.
  ctx().Part<devlink::NewSender>().tRSV_ToutC.SetManual(false);
  ctx().Part<shell::SettingsRecord>().SetText("pRSV_Tout", QStringLiteral("20"));
  ctx().Part<ExchWindowHooks>().ShowWrRdEEp = [this](int mode) { ShowWrRdEEp(ctx(), mode, nullptr); };
  RdPParClick(ctx());
  ASSERT_FALSE(home.ui().messages.isEmpty());
  const QStringList lines = home.ui().messages.last().split('\n');
  ASSERT_EQ(lines.size(), 2) << home.ui().messages.last().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("ОШИБКА ОБМЕНА"));
  EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral(u"^Порт COM\\d+ \\(.+\\), \\d+ бод$")))) << "the port, its device and the speed: " << lines[1].toStdString();
  EXPECT_EQ(ctx().Part<ExchState>().StopByUser, 1);
  EXPECT_FALSE(home.Exists(QStringLiteral("EEx_NewC\\pb_Nt000001.prb")));
}

}  // namespace
