/*
 * Checks how the settings record is carried into the working state: access level, port options,
 * the full reset and the closing of the report file. A test builds a TempHome, fills record and
 * state fields, calls one function and compares the state, the record and, where control calls
 * matter, the log of a HookRecorder. The recorder has to be attached before the call, because the
 * visibility of the TCorrect controls and the order of the steps are read back from it.
 */
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "shell/apply_settings.h"
#include "shell/report_file.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

// Without a codes file two built-in codes give levels 1 and 5. A codes file replaces both: its
// first line gives level 1, its second level 5, and the built-in ones then give 0. The match is
// exact, so a leading or trailing space refuses the code, and an empty field stays at 0 even when
// the lines of the file are empty too.
TEST(ApplySettings, AccessCodeGivesTheConfiguredLevels) {
  struct Case { const char* codesFile; const char* field; int level; };
  const Case cases[] = {
      {nullptr, "579", 1},  {nullptr, "642", 5},  {nullptr, "642 ", 0}, {nullptr, " 579", 0},
      {nullptr, "", 0},     {nullptr, "6420", 0}, {"111\r\n222\r\n", "579", 0},
      {"111\r\n222\r\n", "111", 1}, {"111\r\n222\r\n", "222", 5}, {"\r\n\r\n", "", 0},
  };
  for (const Case& c : cases) {
    // A new home for each case keeps the codes file of one case from reaching the next.
    testsupport::TempHome home;
    HookRecorder hooks(home.ctx());
    if (c.codesFile) home.Write("Work\\AccCodes.000", c.codesFile);
    R& rec = home.ctx().Part<R>();
    rec.SetText(R::LabeledEdit1, c.field);
    shell::CheckAccessCode(home.ctx());
    EXPECT_EQ(home.ctx().shell.AccessLevel, c.level) << c.field;
    EXPECT_EQ(rec.Checked(R::chB_Deb), c.level == 5) << c.field;
    EXPECT_EQ(rec.Visible(R::chB_Deb), c.level == 5) << c.field;
    // At level 5 the item must have been both addressed and shown; at the lower levels it is
    // enough that either is missing.
    EXPECT_EQ(hooks.Asked("TCorrect.N15") && hooks.Visible("TCorrect.N15"), c.level == 5);
    EXPECT_EQ(hooks.Asked("TCorrect.N_WrProgParam") && hooks.Visible("TCorrect.N_WrProgParam"), c.level == 5);
  }
}

// The call text holds the SpinEdit6 value, the base address in hex and the device index. The three
// fixed radios give 378, 278 and 3bc with devices 0, 1 and 2. The free-address radio reads the
// edit field and uses device 0; an empty or unreadable text such as "x12" falls back to 378.
TEST(ApplySettings, ParallelPortBaseAndDevice) {
  struct Case { R::Id radio; const char* address; const char* call; };
  const Case cases[] = {
      {R::RadioButton7, "", "SetLptOptions:7,378,0"},
      {R::RadioButton8, "", "SetLptOptions:7,278,1"},
      {R::RadioButton9, "", "SetLptOptions:7,3bc,2"},
      {R::RadioButton_adrLPT, "3bc", "SetLptOptions:7,3bc,0"},
      {R::RadioButton_adrLPT, "x12", "SetLptOptions:7,378,0"},
      {R::RadioButton_adrLPT, "", "SetLptOptions:7,378,0"},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    HookRecorder hooks(home.ctx());
    home.ctx().shell.ProgEdition = 0;
    R& rec = home.ctx().Part<R>();
    rec.SetChecked(c.radio, true);
    // Switched off by hand, so that the first radio is not on together with the one under test.
    if (c.radio != R::RadioButton7) rec.SetChecked(R::RadioButton7, false);
    rec.SetText(R::Edit_AdrLPT, c.address);
    rec.SetText(R::SpinEdit6, "7");
    shell::ApplyPortOptions(home.ctx());
    EXPECT_EQ(hooks.log, QStringList({c.call})) << c.address;
    EXPECT_TRUE(home.ui().messages.isEmpty());
  }
}

// In editions 0, 1 and 2 a missing port library ends the work with one message, before anything is
// logged and before the serial part. Editions 3 and 10 go on silently and still pass their
// parallel-port values.
TEST(ApplySettings, MissingPortLibraryStopsThePortOptionsInTheBaseEditions) {
  for (int edition : {0, 1, 2, 3, 10}) {
    testsupport::TempHome home;
    HookRecorder hooks(home.ctx());
    hooks.parPortPresent = false;
    home.ctx().shell.ProgEdition = quint8(edition);
    R& rec = home.ctx().Part<R>();
    rec.CheckLptRadio(1);
    // Set so that CheckBox_ModemYes can tell whether the serial part ran: it follows this box only
    // when that part is reached.
    rec.SetChecked(R::cbModem_MB, true);
    shell::ApplyPortOptions(home.ctx());
    if (edition <= 2) {
      ASSERT_EQ(home.ui().messages,
                QStringList({QString::fromUtf16(u"Нет файла для работы LPT порта - /dev/parport1 (no ppdev interface)")}));
      EXPECT_TRUE(hooks.log.isEmpty());
      EXPECT_FALSE(hooks.Asked("TCorrect.rdRS_232")) << "the serial part is not applied";
      EXPECT_FALSE(rec.Checked(R::CheckBox_ModemYes));
    } else {
      EXPECT_TRUE(home.ui().messages.isEmpty()) << edition;
      EXPECT_EQ(hooks.log.size(), 1);
      EXPECT_TRUE(rec.Checked(R::CheckBox_ModemYes));
    }
  }
}

// One context goes through three calls, so commands hidden by the first must be shown again by the
// second. The last call switches only the modem off, which hides N29 and leaves N30 visible.
TEST(ApplySettings, SwitchedOffPortsHideTheirCommands) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  R& rec = home.ctx().Part<R>();
  rec.SetChecked(R::CheckBox_EraseLPT, true);
  rec.SetChecked(R::CheckBox_EraseCOM, true);
  // The modem is wanted here while the serial port is switched off; the port wins, and
  // CheckBox_ModemYes stays clear.
  rec.SetChecked(R::cbModem_MB, true);
  shell::ApplyPortOptions(home.ctx());
  EXPECT_TRUE(hooks.log.isEmpty()) << "no parallel-port values";
  for (const char* c : {"rdLPT", "rdRS_232", "SpeedButton_ContrFunc", "Button1", "N2", "N3", "N4", "N6", "N8", "N10",
                        "N11", "N12", "N13", "N17", "N18", "N22", "N26", "N29", "N30"})
    EXPECT_FALSE(hooks.Visible(QString("TCorrect.") + c)) << c;
  EXPECT_FALSE(rec.Checked(R::CheckBox_ModemYes));

  rec.SetChecked(R::CheckBox_EraseCOM, false);
  shell::ApplyPortOptions(home.ctx());
  EXPECT_TRUE(rec.Checked(R::CheckBox_ModemYes)) << "the modem box follows cbModem_MB";
  for (const char* c : {"rdRS_232", "N2", "N29", "N30"}) EXPECT_TRUE(hooks.Visible(QString("TCorrect.") + c)) << c;
  rec.SetChecked(R::cbModem_MB, false);
  shell::ApplyPortOptions(home.ctx());
  EXPECT_FALSE(hooks.Visible("TCorrect.N29"));
  EXPECT_TRUE(hooks.Visible("TCorrect.N30"));
}

// BDEnabled starts at 1. With CheckBox_PermitBD clear, editions 1, 2 and 7 keep it and editions 0
// and 10 drop it to 0; with the box ticked, edition 1 drops it as well. The poll controls are
// switched on only in the edition 1 cases without CheckBox_SynchBD, whatever BDEnabled becomes.
TEST(ApplySettings, ResetTakesTheWorkingStateFromTheSettings) {
  struct Case { int edition; bool permitOff; bool synch; int bd; bool pollControls; };
  const Case cases[] = {{2, true, false, 1, false}, {1, true, false, 1, true}, {1, true, true, 1, false},
                        {7, true, false, 1, false}, {10, true, false, 0, false}, {0, true, false, 0, false},
                        {1, false, false, 0, true}};
  for (const Case& c : cases) {
    testsupport::TempHome home;
    HookRecorder hooks(home.ctx());
    shell::State& s = home.ctx().shell;
    s.ProgEdition = quint8(c.edition);
    s.BDEnabled = 1;
    s.LangUI = 3;
    R& rec = home.ctx().Part<R>();
    rec.SetChecked(R::CheckBox_PermitBD, !c.permitOff);
    rec.SetChecked(R::CheckBox_SynchBD, c.synch);
    rec.SetChecked(R::CheckBox_EraseLPT, true);
    rec.SetText(R::SpinEdit1, "9");
    // Not a number, so ModemHoldSec has to come out as 0.
    rec.SetText(R::Edit_Break, "abc");
    EXPECT_TRUE(shell::ResetWorkState(home.ctx()));
    EXPECT_EQ(s.BDEnabled, c.bd) << c.edition;
    EXPECT_EQ(hooks.log.contains("SetPollControls:1"), c.pollControls) << c.edition;
    EXPECT_EQ(s.RepeatRS, 9);
    EXPECT_EQ(s.ModemHoldSec, 0);
    EXPECT_EQ(s.VolUnitCaption, "m.cube");
    EXPECT_EQ(s.VolDecimals, 2);
    EXPECT_EQ(s.AccessLevel, 0);
    EXPECT_FALSE(hooks.Visible("TCorrect.Label_ConnectModem"));
  }
}

// The complete log is compared, so an added, missing or moved step fails here. A new step in
// ResetWorkState needs its entry at the matching place.
TEST(ApplySettings, ResetRunsTheStepsInOrder) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  home.ctx().shell.ProgEdition = 10;
  home.ctx().Part<R>().SetText(R::Edit_Break, "120");
  home.ctx().Part<R>().SetText(R::SpinEdit1, "400");
  // The 3 in this file comes back as VolDecimals; the test above writes no such file and expects
  // 2.
  home.Write("Work\\Qdel.000", "3\r\n");
  shell::ResetWorkState(home.ctx());
  EXPECT_EQ(hooks.log, QStringList({"RdPutSetFile", "ResetLinkState", "ResetKeyStates", "ResetDeviceStates",
                                    "ResetAddressDialog", "ClearParamTable", "ClearPasswordFlags",
                                    "SetLptOptions:0,378,0", "ApplyAccessLevel:0", "SetArcGridHeads",
                                    "ClearRdKindFlags", "ResetPollMode"}));
  EXPECT_EQ(home.ctx().shell.ModemHoldSec, 120);
  EXPECT_EQ(home.ctx().shell.RepeatRS, 250) << "the tries keep to the spin edit's range";
  EXPECT_EQ(home.ctx().shell.VolDecimals, 3);
}

// RepFileOpen decides, not the state of the QFile: with 0 an open file is left alone, with 1 it is
// closed and the flag goes back to 0.
TEST(ApplySettings, CloseRepFileOnlyWhenOpen) {
  testsupport::TempHome home;
  shell::State& s = home.ctx().shell;
  s.RepTextFile = std::make_unique<QFile>(home.Path("Text\\rep.txt"));
  // QFile does not create folders when it opens a file, so the folder has to exist before the open
  // below.
  QDir().mkpath(home.Path("Text"));
  ASSERT_TRUE(s.RepTextFile->open(QIODevice::WriteOnly));
  s.RepFileOpen = 0;
  shell::CloseRepFile(home.ctx());
  EXPECT_TRUE(s.RepTextFile->isOpen());
  s.RepFileOpen = 1;
  shell::CloseRepFile(home.ctx());
  EXPECT_FALSE(s.RepTextFile->isOpen());
  EXPECT_EQ(s.RepFileOpen, 0);
}

}  // namespace
