/*
 * Runs the valve window's core, without a widget, against a simulated telemetry module and checks
 * which frames it sends, when, and how the run ends. A button press goes through the menu command
 * to the hook that opens the core; the test then advances a virtual clock until the window closes
 * or a timer stops. The window's timers, the reply time-out and the valve's movement share that
 * clock, so minutes of polling need no real waiting. Each frame sent is logged with its time, and
 * most checks count or space those entries.
 */
#include "devices/uvor_fixture.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "shell/settings_record.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"
#include "valve_fixture.h"

namespace {

using devices::UpTapRecord;
using devices::ValveRunState;
using valvetest::ValveFrame;

const QString kTimeOut = QStringLiteral("Команда управления клапаном не выполнена - превышено время");

// The valve window against the paged simulator's telemetry module on a direct in-process link,
// on a clock of the test's: the window's timers and the reply time-out fire at their due
// times, the valve moves by that clock.
class ValveDirect : public ::testing::Test {
 protected:
  // SetUpValve comes first because it registers the hooks and handlers. The port is opened last,
  // when the peer is in place and the timers are on the virtual clock.
  void SetUp() override {
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    ctx.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::cbModem_MB, true);
    valvetest::SetUpValve(ctx, sim.dev, open);
    module.nowMs = [this] { return time.NowMs(); };
    // This peer stands between the link and the module: it logs the raw bytes, notes valve frames
    // with their time and only then feeds the device, so a frame is on record before the module
    // acts on it.
    sim.port->SetPeer([this](const QByteArray& b) {
      sim.wire << b;
      valvetest::NoteValveFrame(frames, b, time.NowMs());
      sim.dev.Feed(b);
    });
    for (auto* t : {&win.tStep, &win.tRdSostTap, &win.tWrUprTap, &win.tUprTapStop, &sender.tRSV_ToutC}) time.Watch(*t);
    ASSERT_TRUE(sender.InitPortNewP());
  }
  // The command counts as handled even when the button refuses to open the window, so a refusal
  // shows in open and in the messages, not here.
  void Press(const char* button) { ASSERT_TRUE(params::CorMenuCommand(ctx, QString::fromLatin1(button))); }
  // Runs until the window has closed; false when it is still open at the limit.
  bool RunToClose(qint64 limitMs = 400000) { return time.Run([this] { return !open; }, limitMs); }
  int Count(bool command) const {
    return int(std::count_if(frames.begin(), frames.end(), [command](const ValveFrame& f) { return f.command == command; }));
  }
  // Time of the first command in the log, or -1 without one. Tests that make several runs clear
  // frames between them, or this would give the time of an earlier run.
  qint64 CommandMs() const {
    for (const ValveFrame& f : frames)
      if (f.command) return f.ms;
    return -1;
  }
  QStringList& messages() { return home.ui().messages; }

  // Declaration order matters: ctx comes from home, the clock and the link are built on ctx, and
  // module refers into sim.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  uvortest::VirtualTime time{ctx};
  testsupport::PagedSimLink sim{ctx};
  sim::TelemetryModule& module = sim.dev.telemetry;
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devices::UpTapWindow& win = ctx.Part<devices::UpTapWindow>();
  ValveRunState& v = ctx.Part<ValveRunState>();
  QList<ValveFrame> frames;
  bool open = false;
};

TEST_F(ValveDirect, TheStateReadEndsAfterOneReplyWithTheStateShown) {
  for (const bool valveOpen : {true, false}) {
    frames.clear();
    module.valveOpen = valveOpen;
    Press("bSostTap");
    ASSERT_TRUE(open);
    EXPECT_EQ(v.ValveMode, 1);
    EXPECT_TRUE(time.Run([this] { return !win.tRdSostTap.IsActive(); }, 10000));
    EXPECT_EQ(win.Record().Text(UpTapRecord::stSostTap), valveOpen ? QStringLiteral("открыт") : QStringLiteral("закрыт"));
    EXPECT_EQ(Count(false), 1);
    EXPECT_EQ(Count(true), 0);
    EXPECT_FALSE(win.tStep.IsActive()) << "the run is over";
    EXPECT_FALSE(win.Record().Visible(UpTapRecord::prSptepUpr));
    EXPECT_EQ(ctx.Part<params::CorrectRecord>().Text(QStringLiteral("stSostTap")),
              valveOpen ? QStringLiteral("клапан открыт") : QStringLiteral("клапан закрыт"));
    // A state read leaves the window up, so the test closes it. Without the reset of open, the
    // check after the next press would pass even if the window had not opened again.
    win.Closed();
    open = false;
    EXPECT_EQ(v.ValveActive, 0);
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(ValveDirect, OpeningAnOpenValveAsksFirstAndNoSendsNothing) {
  module.valveOpen = true;
  home.ui().confirmAnswer = false;
  Press("bUpTap_On");
  EXPECT_TRUE(RunToClose(10000));
  EXPECT_EQ(home.ui().questions, QStringList{QStringLiteral("клапан - открыткоманду -> клапан открыть? продолжить?")});
  EXPECT_EQ(Count(true), 0);
  EXPECT_EQ(module.valveCommands, 0);
  EXPECT_EQ(v.ValveActive, 0);
}

TEST_F(ValveDirect, YesToTheQuestionPollsUntil180SecondsAfterTheAcknowledgement) {
  module.valveOpen = true;
  Press("bUpTap_On");
  ASSERT_TRUE(RunToClose());
  EXPECT_EQ(home.ui().questions.size(), 1);
  ASSERT_EQ(Count(true), 1);
  // The time the command was sent stands in for the acknowledgement, which follows it closely; the
  // 2 s of slack above 180 s cover the difference and the last step.
  const qint64 ack = CommandMs();
  const qint64 end = time.NowMs();
  EXPECT_GT(end - ack, 180000);
  EXPECT_LT(end - ack, 182000);
  // 180 / 5 gives 36 polls, and the first read before the command makes 37; one either way is
  // allowed, so 36 to 38 pass.
  EXPECT_GE(Count(false), 1 + 180 / 5 - 1) << "a read every 5 s";
  EXPECT_LE(Count(false), 1 + 180 / 5 + 1);
  // Only gaps between two neighbouring reads are measured. The first read and the command are left
  // out, since the command follows the first read without the 5 s wait.
  for (int i = 1; i + 1 < frames.size(); ++i)
    if (!frames[i].command && !frames[i + 1].command) {
      EXPECT_NEAR(frames[i + 1].ms - frames[i].ms, 5000, 200) << i;
    }
  EXPECT_EQ(messages(), QStringList{kTimeOut});
}

// A valve that moves 8 s after the command is seen at the second poll; the notice names the
// state reached.
TEST_F(ValveDirect, AValveThatMovesAfterEightSecondsEndsAtTheSecondPoll) {
  struct Case {
    const char* button;
    bool from;
    const char* notice;
  } cases[] = {{"bUpTap_On", false, "КЛАПАН - открыт"}, {"bUpTap_Off", true, "КЛАПАН - закрыт"}};
  for (const Case& c : cases) {
    frames.clear();
    messages().clear();
    // The valve starts in the state opposite to the one the button asks for, so the already-there
    // question does not come up.
    module.valveOpen = c.from;
    module.valveMoveMs = 8000;
    Press(c.button);
    ASSERT_TRUE(RunToClose()) << c.button;
    EXPECT_TRUE(home.ui().questions.isEmpty());
    EXPECT_EQ(Count(true), 1) << c.button;
    EXPECT_EQ(Count(false), 3) << "the first read and two polls";
    EXPECT_EQ(module.valveOpen, !c.from);
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.notice)});
    // Polls fall about 5 s and 10 s after the command. At 5 s the valve is still moving, at 10 s
    // it has arrived; a third poll at 15 s would break this limit.
    EXPECT_LT(time.NowMs() - CommandMs(), 12000);
  }
}

TEST_F(ValveDirect, AValveThatNeverMovesEndsWithTheTimeOut) {
  // With -1 the module accepts the command but the valve stays where it is.
  module.valveMoveMs = -1;
  Press("bUpTap_On");
  ASSERT_TRUE(RunToClose());
  EXPECT_EQ(Count(true), 1);
  EXPECT_GT(time.NowMs() - CommandMs(), 180000);
  EXPECT_EQ(messages(), QStringList{kTimeOut});
  EXPECT_FALSE(module.valveOpen);
}

// What refuses to open the window, with nothing sent.
TEST_F(ValveDirect, TheButtonsCheckTheValveAndThePasswordFirst) {
  struct Case {
    const char* discrete;
    int level;
    const char* button;
    const char* box;  // empty: the window opens
  } cases[] = {
      {"AB0000", 1, "bUpTap_On", "в конфигурации нет клапана!"},
      {"AB0000", 1, "bSostTap", "в конфигурации нет клапана!"},
      {"AS0000", 0, "bUpTap_Off", "Необходимо набрать пароль!"},
      {"AS0000", 0, "bSostTap", ""},
  };
  for (const Case& c : cases) {
    messages().clear();
    open = false;
    ctx.Part<params::CorrectRecord>().SetText(params::lDis_Sens, QString::fromLatin1(c.discrete));
    ctx.Part<params::ParamState>().CorAccessLevel = quint8(c.level);
    Press(c.button);
    const QString box = QString::fromUtf8(c.box);
    EXPECT_EQ(open, box.isEmpty()) << c.button;
    EXPECT_EQ(messages(), box.isEmpty() ? QStringList{} : QStringList{box}) << c.button;
    win.Closed();
  }
  // This covers the row that opens the window too: the clock is not run, and Closed() follows at
  // once.
  EXPECT_TRUE(frames.isEmpty());
}

// A refused command (the module's exception), no answer to the state read, and a reply with
// a wrong CRC that the repeat mends: each run ends.
TEST_F(ValveDirect, LinkFaultsEndTheRun) {
  sim.dev.writeNeedsAccess = true;
  Press("bUpTap_On");
  ASSERT_TRUE(RunToClose(20000));
  EXPECT_EQ(Count(true), 1);
  EXPECT_EQ(Count(false), 1);
  EXPECT_EQ(module.valveCommands, 0);
  EXPECT_TRUE(messages().isEmpty()) << "no notice of a state reached";

  sim.dev.writeNeedsAccess = false;
  ctx.Part<params::ParamState>().CorAccessLevel = 1;  // the exception took the level away
  frames.clear();
  // Has to exceed the link's number of tries; otherwise a later try would be answered and the
  // command would go out.
  sim.dev.faults.noReply = 100;
  Press("bUpTap_On");
  ASSERT_TRUE(RunToClose(120000));
  EXPECT_EQ(Count(false), sender.TriesInAll()) << "the link's repeats";
  EXPECT_EQ(Count(true), 0);
  EXPECT_EQ(messages().size(), 1) << "the missing answer";

  messages().clear();
  frames.clear();
  sim.dev.faults.noReply = 0;
  // One spoiled reply costs one repeat, which is why two reads are counted below.
  sim.dev.faults.badCrc = 1;
  module.valveOpen = true;
  Press("bSostTap");
  EXPECT_TRUE(time.Run([this] { return !win.tRdSostTap.IsActive(); }, 60000));
  EXPECT_EQ(Count(false), 2);
  EXPECT_EQ(win.Record().Text(UpTapRecord::stSostTap), QStringLiteral("открыт"));
}

TEST_F(ValveDirect, F10AsksAndYesStopsTheRun) {
  module.valveMoveMs = -1;
  Press("bUpTap_On");
  // The valve never moves, so the run cannot finish by itself before the keys are pressed.
  ASSERT_TRUE(time.Run([this] { return v.ValveStep == 7; }, 10000));
  home.ui().confirmAnswer = false;
  // The key is handled, but with the answer no the run goes on; the same question answered yes
  // closes the window.
  EXPECT_TRUE(win.KeyDown(121));
  EXPECT_TRUE(open);
  home.ui().confirmAnswer = true;
  EXPECT_TRUE(win.KeyDown(32));
  EXPECT_FALSE(open);
  EXPECT_EQ(v.ValveActive, 0);
  EXPECT_EQ(home.ui().questions, (QStringList{QStringLiteral(" остановить?"), QStringLiteral(" остановить?")}));
  EXPECT_FALSE(win.KeyDown(27));
}

// The person presses F10 while the already-there question is open and says yes to the stop:
// the window closes, and the answer to the question that comes after sends nothing.
TEST_F(ValveDirect, StoppedWhileTheQuestionIsOpenSendsNothing) {
  struct StopDuringQuestion : shell::RecordingUiPort {
    explicit StopDuringQuestion(devices::UpTapWindow& w) : win(w) {}
    bool Confirm(const QString& text) override {
      // The stop question raised by this key press enters Confirm again. Its text does not begin
      // with the valve prefix, so the nesting ends there, and it is recorded before the outer
      // question.
      if (text.startsWith(QStringLiteral("клапан - "))) win.KeyDown(121);
      return RecordingUiPort::Confirm(text);
    }
    devices::UpTapWindow& win;
  };
  auto ui = std::make_unique<StopDuringQuestion>(win);
  StopDuringQuestion& person = *ui;
  // The context takes over ownership here; person stays valid because moving the pointer does not
  // move the object.
  ctx.SetUi(std::move(ui));
  module.valveOpen = true;
  Press("bUpTap_On");
  ASSERT_TRUE(RunToClose(10000));
  // The condition is never true, so the clock runs on to its limit and a timer left running would
  // get the chance to send a late command.
  time.Run([] { return false; }, time.NowMs() + 30000);
  EXPECT_EQ(person.questions.size(), 2) << person.questions.join("; ").toStdString();
  EXPECT_EQ(Count(true), 0) << "no command after the stop";
  EXPECT_FALSE(win.tWrUprTap.IsActive());
  EXPECT_FALSE(win.tUprTapStop.IsActive());
}

}  // namespace
