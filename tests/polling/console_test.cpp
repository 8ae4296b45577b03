/*
 * Drives the polling console through its own entry points, with no real window or device. A test
 * fills the shared parts of the context (device and group lists, edit texts, settings, poll state,
 * group files), makes the call a click or timer would make, and reads the outcome from the same
 * parts. Messages, questions and opened windows end up in the fixture's recording ui, so
 * confirmAnswer has to be set before the click that asks. Windows count as existing once their
 * opener is registered, and tests that go through timers or the hooks of other windows call
 * RegisterConsole first.
 */
#include <gtest/gtest.h>

#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "polling/charg_record.h"
#include "polling/console_actions.h"
#include "polling/console_controls.h"
#include "polling/console_hooks.h"
#include "polling/console_register.h"
#include "polling/console_timers.h"
#include "polling/cor_menu.h"
#include "polling/device_search.h"
#include "polling/group_index.h"
#include "polling/group_menu.h"
#include "polling/poll_hooks.h"
#include "polling_fixture.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/settings_record.h"
#include "archives/paged/exchange_window_hooks.h"
#include "database/bdmesk_hooks.h"
#include "database/bdmesk_state.h"
#include "link/classic_link.h"
#include "support/paged_sim_link.h"

namespace {

using namespace polling;
using pollingtest::DeviceItem;
using R = ChargRecord;
using S = shell::SettingsRecord;

class Console : public pollingtest::PollingTest {
 protected:
  // SetPollControls is bound to the real function, so code that reaches it through the shell hook
  // changes the very buttons the tests read. StopPolling only leaves a line such as "stop 1" in
  // calls, so a test sees which kind of stop was asked for without a stop being carried out.
  void SetUp() override {
    ctx().Part<shell::Hooks>().SetPollControls = [this](bool on) { SetPollControls(ctx(), on); };
    ctx().Part<ConsoleHooks>().StopPolling = [this](quint8 kind) { calls << QStringLiteral("stop %1").arg(kind); };
  }
  // Replaces the whole list, so the indexes a test expects are the positions in its argument.
  // Items arrive without a tick; a test that needs one sets it afterwards.
  void Devices(const QStringList& items) {
    auto& list = charg().CheckListBox_ChCor;
    list.Clear();
    for (const QString& item : items) list.Add(item);
  }
  // The opener does nothing. Its presence under the window's name is what the console looks at
  // when it decides whether a button has a window to open.
  void Register(const char* window) { ctx().Part<shell::MainHooks>().FormOpeners.insert(window, [](int) {}); }
  QStringList& messages() { return home.ui().messages; }
  // Gives -1 when no row is selected, which is also the state a failed search leaves behind.
  int Selected() { return charg().CheckListBox_ChCor.ItemIndex(); }

  QStringList calls;
};

const QString kOwner = QStringLiteral(u"Облгаз");
// The identifier is "t0" put before the serial as given, so 00123 becomes t000123. The serial is
// not padded or cut here.
QString Item(const char* serial, const QString& owner = kOwner) {
  return DeviceItem(QStringLiteral(u"ТАВО-1.01"), QString::fromLatin1(serial), owner, QStringLiteral("t0") + serial);
}

// The blanks in " 12 3" drop out and leave 123. That fits 00123 after two zeros, 12345 at once and
// 01234 after one zero, while in 23123 it stands behind digits other than zero. A click resumes
// behind the last hit, so the rows come as 0, 2, 3; the fourth click finds nothing, clears the
// selection and gives the one message.
TEST_F(Console, AShortSerialFindsEveryNumberItStartsAfterUpToFourZerosOneClickAtATime) {
  Devices({Item("00123"), Item("23123"), Item("12345"), Item("01234")});
  charg().SetText(R::Edit_SerNum, QStringLiteral(" 12 3"));
  QList<int> hits;
  for (int click = 0; click < 4; ++click) {
    LookClick(ctx());
    hits << Selected();
  }
  EXPECT_EQ(hits, (QList<int>{0, 2, 3, -1})) << "23123 never matches";
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"нет данных!!!")});
  LookClick(ctx());
  EXPECT_EQ(Selected(), 0) << "after a miss the search starts again from the top";
}

TEST_F(Console, SearchCriteriaAloneAndTogether) {
  Devices({DeviceItem(QStringLiteral(u"ТАВО-1.01"), "00123", QStringLiteral(u"Облгаз Юг"), "t000123"),
           DeviceItem(QStringLiteral(u"МЕСК-1.01"), "00123", QStringLiteral(u"Теплосеть"), "m000123"),
           DeviceItem(QStringLiteral(u"ТАВО-1.01"), "04711", QStringLiteral(u"Теплосеть"), "t004711"),
           DeviceItem(QStringLiteral(u"ТАВО-2.01"), "123456", QStringLiteral(u"Завод"), "t123456")});
  struct Case {
    const char* model;
    const char* serial;
    const char* owner;
    int found;
  };
  // Filled criteria must hold together for one row. The owner Теплосеть fits rows 1 and 2, so
  // alone it gives 1, and with the model ТАВО-1.01 it gives 2. An owner may be part of the name,
  // as Юг is in "Облгаз Юг". 4711 with Облгаз gives -1, because the row with that serial belongs
  // to another owner.
  const Case cases[] = {
      {"", "", "", -1},                        // no criterion matches nothing
      {"МЕСК-1.01", "", "", 1},
      {"", "000123", "", 0},                   // six characters: the padded serial alone
      {"", "00012", "", 0},
      {"", "", "Тепло сеть", 1},               // blanks of the criterion do not count
      {"", "", "   ", -1},                     // an owner of blanks is in use and matches nothing
      {"ТАВО-1.01", "", "Теплосеть", 2},
      {"ТАВО-1.01", "123", "Юг", 0},
      {"ТАВО-1.01", "4711", "Облгаз", -1},
      // A six-digit serial is read whole and moves the owner one place on.
      {"", "123456", "", 3},
      {"ТАВО-2.01", "1234", "Завод", 3},
  };
  for (const Case& c : cases) {
    // The search goes on from LookFoundIdx, so without this reset a case would start behind the
    // hit of the case before it and could miss its row.
    ctx().Part<ConsoleState>().LookFoundIdx = -1;
    charg().CheckListBox_ChCor.SetItemIndex(-1);
    charg().SetText(R::ComboBox_TypeMesk, QString::fromUtf8(c.model));
    charg().SetText(R::Edit_SerNum, QString::fromUtf8(c.serial));
    charg().SetText(R::Edit_Org, QString::fromUtf8(c.owner));
    EXPECT_EQ(FindCorInList(ctx()), c.found) << c.model << "/" << c.serial << "/" << c.owner;
  }
}

// LookFoundIdx stays at 4 although the list has no such row. It is a resume position and says
// nothing about the latest search; a caller has to go by the returned -1.
TEST_F(Console, AnEmptyListFindsNothingAndKeepsTheLastHit) {
  ctx().Part<ConsoleState>().LookFoundIdx = 4;
  charg().SetText(R::Edit_SerNum, QStringLiteral("1"));
  EXPECT_EQ(FindCorInList(ctx()), -1);
  EXPECT_EQ(ctx().Part<ConsoleState>().LookFoundIdx, 4);
}

// A poll button is on when three things hold together: SetPollControls was called with true,
// CheckBox_PermitBD is off, and the button's window exists. The test breaks them one at a time.
// The windows are all registered at the start, since a missing one would keep its button off by
// itself and hide the effect of the other two.
TEST_F(Console, PollButtonsFollowThePollTheBanOnTheDatabaseAndTheWindowsThatExist) {
  for (const char* w : {"TPrint_ku", "TfEdCorBD", "TfEd_Gas", "TfMakeGrafMK", "TfMakeGrafGr", "TBDmesk"}) Register(w);
  auto& settings = ctx().Part<S>();
  settings.SetChecked(S::CheckBox_PermitBD, false);
  SetPollControls(ctx(), true);
  for (R::Id id : R::PollButtons()) EXPECT_TRUE(charg().Enabled(id)) << charg().Name(id).toStdString();
  SetPollControls(ctx(), false);
  for (R::Id id : R::PollButtons()) EXPECT_FALSE(charg().Enabled(id)) << charg().Name(id).toStdString();
  settings.SetChecked(S::CheckBox_PermitBD, true);
  SetPollControls(ctx(), true);
  for (R::Id id : R::PollButtons()) EXPECT_FALSE(charg().Enabled(id)) << "Запрет БД keeps them off";

  settings.SetChecked(S::CheckBox_PermitBD, false);
  // Without its window Print goes off, while SelCor, checked beside it, comes on in the same call.
  // A missing window therefore must not block the rest of the toolbar.
  ctx().Part<shell::MainHooks>().FormOpeners.remove("TPrint_ku");
  SetPollControls(ctx(), true);
  EXPECT_FALSE(charg().Enabled(R::ToolButton_Print)) << "no report window yet";
  EXPECT_TRUE(charg().Enabled(R::ToolButton_SelCor));
}

// SetPollControls also decides which menus of the parameters window are visible. With EraseCOM on
// and EraseLPT off, rdLPT shows and rdRS_232 does not. N29 follows ModemYes, and the call is
// repeated after that switch because it is what carries settings over to the menus.
TEST_F(Console, PollControlsShowTheParametersWindowsMenusBySettings) {
  auto& settings = ctx().Part<S>();
  auto& cor = ctx().Part<params::CorrectRecord>();
  settings.SetChecked(S::CheckBox_PermitBD, false);
  settings.SetChecked(S::CheckBox_EraseCOM, true);
  settings.SetChecked(S::CheckBox_EraseLPT, false);
  settings.SetChecked(S::CheckBox_ModemYes, false);
  SetPollControls(ctx(), true);
  const QStringList shown = {"N14", "rdLPT", "N81", "N30"}, hidden = {"rdRS_232", "N2", "N29"};
  for (const QString& m : shown) EXPECT_TRUE(cor.Visible(m)) << m.toStdString();
  for (const QString& m : hidden) EXPECT_FALSE(cor.Visible(m)) << m.toStdString();
  settings.SetChecked(S::CheckBox_ModemYes, true);
  SetPollControls(ctx(), true);
  EXPECT_TRUE(cor.Visible("N29"));
  // Switching off hides both groups whatever the settings say, so the lists are joined for the
  // check.
  SetPollControls(ctx(), false);
  for (const QString& m : shown + hidden) EXPECT_FALSE(cor.Visible(m)) << m.toStdString();
}

// The tick is called directly in place of waiting a second. While PollMode is 2 it leaves the
// buttons off and shows the mode highlighted. With PollMode back at 0 it shows the idle text in
// the normal colour and switches the buttons on, provided CheckBox_SynchBD is off.
TEST_F(Console, OneSecondAfterAPollTheButtonsComeBackUnlessSynchronising) {
  RegisterConsole(ctx());
  auto& settings = ctx().Part<S>();
  settings.SetChecked(S::CheckBox_PermitBD, false);
  poll().PollMode = 2;
  SetPollControls(ctx(), false);
  Timer_CiklTick(ctx());
  EXPECT_FALSE(charg().Enabled(R::ToolButton_SelCor));
  EXPECT_EQ(charg().Text(R::LabeledEdit_StateQ), QStringLiteral(u"выборочный опрос - группа"));
  EXPECT_EQ(charg().Colour(R::LabeledEdit_StateQ), shell::ColourRole::Highlight);
  poll().PollMode = 0;
  settings.SetChecked(S::CheckBox_SynchBD, true);
  Timer_CiklTick(ctx());
  EXPECT_FALSE(charg().Enabled(R::ToolButton_SelCor)) << "synchronisation keeps them off";
  settings.SetChecked(S::CheckBox_SynchBD, false);
  Timer_CiklTick(ctx());
  EXPECT_TRUE(charg().Enabled(R::ToolButton_SelCor));
  EXPECT_EQ(charg().Text(R::LabeledEdit_StateQ), QStringLiteral(u"опросы выключены"));
  EXPECT_EQ(charg().Colour(R::LabeledEdit_StateQ), shell::ColourRole::Normal);
}

// With the switch off SetSynchButtons leaves Stop enabled. With it on, Stop and the editing and
// selecting buttons go off, and Cycle takes the synchronisation hint.
TEST_F(Console, SynchronisationTurnsTheCycleButtonAndLocksTheEditingOnes) {
  ctx().Part<S>().SetChecked(S::CheckBox_SynchBD, false);
  SetSynchButtons(ctx());
  EXPECT_TRUE(charg().Enabled(R::ToolButton_Stop)) << "without the switch nothing changes";
  bool locked = false;
  // The edit buttons of the database window are reached through this hook and not through the
  // console's record, so a flag is enough to show that the lock was asked for.
  ctx().Part<ConsoleHooks>().LockBDmeskEdits = [&locked] { locked = true; };
  ctx().Part<S>().SetChecked(S::CheckBox_SynchBD, true);
  SetSynchButtons(ctx());
  for (R::Id id : {R::ToolButton_Sound, R::ToolButton_edCor, R::ToolButton_edGas, R::ToolButton_SelCor,
                   R::ToolButton_SelGr, R::ToolButton_ClearWin, R::ToolButton_Stop})
    EXPECT_FALSE(charg().Enabled(id)) << charg().Name(id).toStdString();
  EXPECT_TRUE(locked);
  EXPECT_EQ(charg().Hint(R::ToolButton_Cycle), QStringLiteral(u"Синхронизация"));
  EXPECT_FALSE(charg().Enabled(R::ToolButton_Cycle)) << "no synchronisation window yet";
}

// Switching off empties the hint texts themselves, so switching on has to put the full texts back.
// Sleep and Sound must come through the off call unchanged.
TEST_F(Console, HintsGoOffAndComeBackButSleepAndSoundKeepTheirs) {
  SetPollHints(ctx(), false);
  EXPECT_TRUE(charg().Hint(R::ToolButton_Stop).isEmpty());
  EXPECT_TRUE(charg().Hint(R::Label_ChCor).isEmpty());
  EXPECT_TRUE(charg().Hint(R::BitBtn_Look).isEmpty());
  EXPECT_EQ(charg().Hint(R::ToolButton_Sleep), QStringLiteral(u"Скрыть"));
  EXPECT_EQ(charg().Hint(R::ToolButton_Sound), QStringLiteral(u"Отключение звука"));
  SetPollHints(ctx(), true);
  EXPECT_EQ(charg().Hint(R::ToolButton_Stop), QStringLiteral(u"Останов опроса"));
  EXPECT_EQ(charg().Hint(R::Label_ChCor), QStringLiteral(u"Правая кнопка мышки вызывает выпадающее меню..."));
}

// No device or group is selected, no poll runs and no tasks exist, so these four buttons have
// nothing to act on. Each must answer with exactly one message and leave PollMode and the step
// timer alone; the list is cleared before a click so that a second message would show.
TEST_F(Console, RefusalsLeaveTheStateAsItWas) {
  const std::pair<R::Id, const char*> cases[] = {
      {R::ToolButton_SelCor, "Не выбран прибор!!!"},
      {R::ToolButton_SelGr, "Не выбрана группа!!!"},
      {R::ToolButton_Stop, "нет запущенных процессов"},
      {R::ToolButton_Cycle, "Нет заданий"},
  };
  for (const auto& [button, text] : cases) {
    messages().clear();
    ToolBar_Ch(ctx(), button);
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(text)}) << charg().Name(button).toStdString();
  }
  EXPECT_EQ(poll().PollMode, 0);
  EXPECT_FALSE(poll().StepTimerOn);
}

// The button asks for a stop of kind 1 and the closing for kind 2, both through the same hook.
// ChargClose also resets ChargBDOpen. With ProgEdition 2 it must not ask for a stop, even though
// PollMode was set to 3 and the close is otherwise the same.
TEST_F(Console, TheStopButtonAndTheClosingStopARunningPoll) {
  poll().PollMode = 3;
  ToolBar_Ch(ctx(), R::ToolButton_Stop);
  ctx().shell.ProgEdition = 1;
  ctx().Part<shell::MainState>().ChargBDOpen = 1;
  ChargClose(ctx());
  EXPECT_EQ(calls, (QStringList{"stop 1", "stop 2"}));
  EXPECT_EQ(ctx().Part<shell::MainState>().ChargBDOpen, 0);
  calls.clear();
  ctx().shell.ProgEdition = 2;
  ChargClose(ctx());
  EXPECT_TRUE(calls.isEmpty()) << "the viewer only closes its tables";
}

TEST_F(Console, AGroupPollStartsOnlyWithTasksAndAYes) {
  // A line of name_G.000 holds tick, group file and group name. In a group file the number before
  // the first star tells the kind of line: 0 is the name, 3 a device with its tick. The 2* line of
  // g2 is all zeros and it has no 1* line, so it is refused as a group without tasks.
  WriteLines("Group\\name_G.000", {"1/g1/Юг", "0/g2/Пусто"});
  WriteLines("Group\\g1", {"0*Юг", "1*08:00-10:00-01:00", "2*001000000000", "3*1*" + Item("00123")});
  WriteLines("Group\\g2", {"0*Пусто", "2*000000000000", "3*1*" + Item("00123")});
  Devices({Item("00123"), Item("04711")});
  // Reads name_G.000, so the files have to be written before it; the groups then stand in file
  // order, Юг at 0 and Пусто at 1.
  LoadGrList(ctx());
  auto& groups = charg().CheckListBox_ChGroup;
  groups.SetItemIndex(1);
  ToolBar_Ch(ctx(), R::ToolButton_SelGr);
  EXPECT_EQ(messages().last(), QStringLiteral(u"группа \"Пусто\" нет заданий!!!"));
  groups.SetItemIndex(0);
  // The same click is made twice, first answered with No and then with Yes. After No both PollMode
  // and the step timer must still be as before, which shows that the question comes ahead of the
  // start.
  home.ui().confirmAnswer = false;
  ToolBar_Ch(ctx(), R::ToolButton_SelGr);
  EXPECT_EQ(home.ui().questions.last(), QStringLiteral(u"запустить опрос группы * Юг"));
  EXPECT_EQ(poll().PollMode, 0);
  EXPECT_FALSE(poll().StepTimerOn);
  home.ui().confirmAnswer = true;
  ToolBar_Ch(ctx(), R::ToolButton_SelGr);
  EXPECT_EQ(poll().PollMode, 2);
  EXPECT_EQ(poll().PollDevIdx, 0);
  EXPECT_TRUE(poll().StepTimerOn) << "the machine's step timer runs";
  EXPECT_EQ(charg().Text(R::LabeledEdit_curGroup), QStringLiteral(u"Юг"));
  EXPECT_TRUE(charg().CheckListBox_ChCor.Checked(0));
  EXPECT_FALSE(charg().Enabled(R::ToolButton_SelGr));
  EXPECT_TRUE(charg().RichEdit_StepQuest.LineCount() > 0) << "event 1 is logged";
}

// Row 1 is selected, so PollDevIdx has to take the list position. Its serial has six characters
// where the other row has five; cutting it to five would put №00471 into the question in place of
// №004711.
TEST_F(Console, TheSelectiveDevicePollAsksWithTheDevicesTypeAndWholeSerial) {
  Devices({Item("00123"), Item("004711")});
  charg().CheckListBox_ChCor.SetItemIndex(1);
  ToolBar_Ch(ctx(), R::ToolButton_SelCor);
  EXPECT_EQ(home.ui().questions.last(), QStringLiteral(u"запустить опрос корректора - ТАВО-1.01   №004711"));
  EXPECT_EQ(poll().PollMode, 1);
  EXPECT_EQ(poll().PollDevIdx, 1);
  EXPECT_TRUE(poll().StepTimerOn) << "the machine's step timer runs";
}

// The control has already changed its tick when the handler runs, so SetChecked comes first. In
// modes 0 and 1 the handler lets the tick stand without a word; in modes 2 and 3 it takes it back
// and gives one message. The tick is cleared at the end so that the next mode starts alike.
TEST_F(Console, ADeviceTickStaysPutDuringAGroupPoll) {
  Devices({Item("00123")});
  for (quint8 mode : {quint8(0), quint8(1), quint8(2), quint8(3)}) {
    messages().clear();
    poll().PollMode = mode;
    charg().CheckListBox_ChCor.SetChecked(0, true);  // the person's click
    DeviceTickClicked(ctx(), 0);
    EXPECT_EQ(charg().CheckListBox_ChCor.Checked(0), mode < 2) << int(mode);
    EXPECT_EQ(messages().size(), mode < 2 ? 0 : 1) << int(mode);
    charg().CheckListBox_ChCor.SetChecked(0, false);
  }
}

TEST_F(Console, AGroupTickCanBeClearedButNeverSet) {
  WriteLines("Group\\name_G.000", {"1/g1/Юг", "0/g2/Север"});
  LoadGrList(ctx());
  auto& groups = charg().CheckListBox_ChGroup;
  ASSERT_TRUE(groups.Checked(0));
  groups.SetChecked(1, true);  // the person ticks the second group
  GroupTickClicked(ctx(), 1);
  EXPECT_FALSE(groups.Checked(1));
  groups.SetChecked(0, false);  // and clears the first
  GroupTickClicked(ctx(), 0);
  EXPECT_EQ(Lines("Group\\name_G.000"), (QStringList{"0/g1/Юг", "0/g2/Север"}));
}

TEST_F(Console, AClickOnAGroupTicksItsDevicesOnly) {
  WriteLines("Group\\name_G.000", {"0/g1/Юг"});
  WriteLines("Group\\g1", {"0*Юг", "3*0*" + Item("00123"), "3*1*" + Item("04711")});
  Devices({Item("00123"), Item("04711")});
  // Device 0 is ticked beforehand to show that a click on the group replaces the ticks and does
  // not add to them. The group file has 0 for 00123 and 1 for 04711, so the ticks change places.
  charg().CheckListBox_ChCor.SetChecked(0, true);
  LoadGrList(ctx());
  GroupItemClicked(ctx(), 0);
  EXPECT_FALSE(charg().CheckListBox_ChCor.Checked(0));
  EXPECT_TRUE(charg().CheckListBox_ChCor.Checked(1));
}

// A refused menu must not reach the ui, so opened is checked empty before the mode goes back to 0.
// No opener is registered for the two windows; the ui records the request with the window's name
// and its number.
TEST_F(Console, MenusOfTheListsAreRefusedWhileAPollRuns) {
  poll().PollMode = 1;
  DeviceListMenu(ctx());
  GroupListMenu(ctx());
  EXPECT_EQ(messages(), (QStringList{QStringLiteral(u"Занято !!!"), QStringLiteral(u"Занято !!!")}));
  EXPECT_TRUE(home.ui().opened.isEmpty());
  poll().PollMode = 0;
  DeviceListMenu(ctx());
  GroupListMenu(ctx());
  EXPECT_EQ(home.ui().opened, (QStringList{"TfSelRegC:0", "TfSelRegG:0"}));
}

// A grid counts as filled from three rows on. StringGrid6 with 3 rows marks entry 2,
// StringGrid_Rez with 5 marks entry 9, and StringGrid4 with 2 rows leaves entry 5 at 0. The array
// is zeroed first so that an old mark cannot pass for a new one.
TEST_F(Console, FilledArchiveGridsMarkTheirKindsPresent) {
  auto& cor = ctx().Part<params::CorrectRecord>();
  auto& present = ctx().Part<devlink::ClassicLink>().ArcPresentCor;
  present.fill(0);
  cor.Grid("StringGrid6").SetRowCount(3);
  cor.Grid("StringGrid4").SetRowCount(2);
  cor.Grid("StringGrid_Rez").SetRowCount(5);
  MarkFilledArcGrids(ctx());
  EXPECT_EQ(present[2], 1);
  EXPECT_EQ(present[5], 0) << "two rows are only the head and an empty row";
  EXPECT_EQ(present[9], 1);
}

TEST_F(Console, TheGroupMenuWithoutAGroupOffersOnlyNewGasOpenAndCancel) {
  // The windows and the ShowWrRd_Gr hook are supplied so that a button found off is off for want
  // of a group and not for want of its window.
  for (const char* w : {"TPrint_ku", "TfEd_Gas", "TfMakeGrafGr"}) Register(w);
  ctx().Part<ConsoleHooks>().ShowWrRd_Gr = [](int, int) {};
  using G = SelRegGRecord;
  SelRegGInit(ctx());
  QStringList enabled;
  for (G::Id id : G::Buttons())
    if (ctx().Part<G>().Enabled(id)) enabled << ctx().Part<G>().Name(id);
  EXPECT_EQ(enabled, (QStringList{"BitBtn_NewG", "BitBtn_Gas", "BitBtn_rdGrFile", "BitBtn_Esc"}));
  ctx().Part<S>().SetChecked(S::CheckBox_SynchBD, true);
  SelRegGInit(ctx());
  EXPECT_FALSE(ctx().Part<G>().Enabled(G::BitBtn_Gas));
}

// The checks run in order: a device in the list, then a tick on one. Each failure gives its own
// message and success gives none, so three calls leave two messages.
TEST_F(Console, ANewGroupNeedsRegisteredAndTickedDevices) {
  EXPECT_FALSE(CanMakeGroup(ctx()));
  Devices({Item("00123")});
  EXPECT_FALSE(CanMakeGroup(ctx()));
  charg().CheckListBox_ChCor.SetChecked(0, true);
  EXPECT_TRUE(CanMakeGroup(ctx()));
  EXPECT_EQ(messages(), (QStringList{QStringLiteral(u"Нет зарегистрированных приборов!!!"),
                                     QStringLiteral(u"Нет отмеченных приборов!!!")}));
}

TEST_F(Console, TheCorrectorMenuWithoutADeviceOffersOnlyOpenAndCancel) {
  // Windows and file hooks are supplied so that the missing selection alone keeps the other
  // buttons off. The list does hold a device; it is the lack of a selected row that counts.
  for (const char* w : {"TPrint_ku", "TfEdCorBD", "TfMakeGrafMK", "TfLastWr"}) Register(w);
  ctx().Part<params::CorrectHooks>().ChooseQbdFile = [] {};
  ctx().Part<ConsoleHooks>().SaveQbdFile = [] {};
  using C = SelRegCRecord;
  Devices({Item("00123")});
  ASSERT_TRUE(SelRegCInit(ctx()));
  QStringList enabled;
  for (C::Id id : C::Buttons())
    if (ctx().Part<C>().Enabled(id)) enabled << ctx().Part<C>().Name(id);
  EXPECT_EQ(enabled, (QStringList{"BitBtn_rdFile", "BitBtn_Esc"}));

  // With a row selected, the start of the menu copies the device's identifier into CurCorId. The
  // report button then sets CorMenuChoice to 6 and opens the report window with 1.
  charg().CheckListBox_ChCor.SetItemIndex(0);
  ASSERT_TRUE(SelRegCInit(ctx()));
  EXPECT_EQ(ctx().Part<ConsoleState>().CurCorId, "t000123");
  EXPECT_TRUE(SelRegCClick(ctx(), C::BitBtn_Rep));
  EXPECT_EQ(ctx().Part<C>().CorMenuChoice, 6);
  EXPECT_EQ(home.ui().opened.last(), "TPrint_ku:1");

  ctx().Part<S>().SetChecked(S::CheckBox_SynchBD, true);
  charg().CheckListBox_ChCor.SetItemIndex(-1);
  EXPECT_FALSE(SelRegCInit(ctx())) << "synchronisation without a device closes the menu";
  EXPECT_EQ(messages().last(), QStringLiteral(u"Не выбран корректор!!!"));
}

TEST_F(Console, TheStartTimersOfTheShellAndTheUnattendedStart) {
  RegisterConsole(ctx());
  int hidden = 0;
  ctx().Part<ConsoleHooks>().HideToTray = [&hidden] { ++hidden; };
  auto& timers = ctx().Part<ConsoleTimers>();
  // The shell's hook starts Timer_Cikl, and Fire stands in for the elapsed time. The timer must
  // still be active after its tick, since the state line and the buttons are refreshed from there.
  shell::Call(ctx().Part<shell::MainHooks>().StartPollCycle);
  EXPECT_TRUE(timers.Timer_Cikl.IsActive());
  EXPECT_TRUE(timers.Timer_Cikl.Fire());
  EXPECT_TRUE(timers.Timer_Cikl.IsActive()) << "it goes on every second";
  shell::Call(ctx().Part<shell::MainHooks>().EnableTimerV);
  ASSERT_TRUE(timers.Timer_V.Fire());
  EXPECT_EQ(hidden, 0) << "without the $v start nothing hides";
  // StartFlagD has to be set before ChargShow. The tick of Timer_Init then starts the poll in mode
  // 3, hides the console once and sets the flag back to 0.
  ctx().Part<shell::MainState>().StartFlagD = 1;
  ChargShow(ctx());
  ASSERT_TRUE(timers.Timer_Init.Fire());
  EXPECT_EQ(poll().PollMode, 3);
  EXPECT_EQ(ctx().Part<shell::MainState>().StartFlagD, 0);
  EXPECT_EQ(hidden, 1);
  // The shell's hook also drops the search position, so the next search begins at the top of the
  // list.
  ctx().Part<ConsoleState>().LookFoundIdx = 3;
  shell::Call(ctx().Part<shell::Hooks>().ClearPollCycleFlag);
  EXPECT_EQ(ctx().Part<ConsoleState>().LookFoundIdx, -1);
}

// RegisterConsole fills the hooks of the database window, and the test calls them as that window
// would. SetPollHints is called without a value there and goes by HintsOn, so that is set first.
// PrepareBDmesk has to release a KeyLockBD left at 1.
TEST_F(Console, TheDatabaseWindowAndItsStartUpReachTheConsole) {
  RegisterConsole(ctx());
  auto& bd = ctx().Part<database::BDmeskHooks>();
  ctx().Part<ConsoleState>().HintsOn = false;
  shell::Call(bd.SetPollHints);
  EXPECT_TRUE(charg().Hint(R::ToolButton_BD).isEmpty()) << "the saved setting: hints off";
  shell::Call(bd.StartSleepTimer);
  EXPECT_TRUE(ctx().Part<ConsoleTimers>().Timer_Sleep.IsActive());
  WriteLines("Group\\name_G.000", {"0/g1/Юг"});
  shell::Call(bd.LoadPollSchedule);
  EXPECT_EQ(charg().CheckListBox_ChGroup.Count(), 1);
  ctx().Part<database::BDmeskRecord>().KeyLockBD = 1;
  shell::Call(ctx().Part<ConsoleHooks>().PrepareBDmesk, false);
  EXPECT_EQ(ctx().Part<database::BDmeskRecord>().KeyLockBD, 0);
}

TEST_F(Console, TheTuningReadStartsTheSelectiveReadOnlyWhenThePortMayBeUsed) {
  testsupport::PagedSimLink link(ctx());  // the in-process paged-memory simulator
  QList<int> modes;
  ctx().Part<archives::ExchWindowHooks>().ShowWrRdEEp = [&modes](int mode) { modes << mode; };
  // StepTimerOn alone refuses the read; PollMode is not touched here. Once the timer flag is off,
  // the same button asks the exchange window for mode 5.
  poll().StepTimerOn = true;
  ToolBar_Ch(ctx(), R::ToolButton_Tuning);
  EXPECT_TRUE(modes.isEmpty()) << "refused while a group poll runs";
  EXPECT_EQ(messages().size(), 1);
  poll().StepTimerOn = false;
  ToolBar_Ch(ctx(), R::ToolButton_Tuning);
  EXPECT_EQ(modes, QList<int>{5});
}

}  // namespace
