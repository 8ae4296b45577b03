/*
 * Tests of how the executable's name selects the edition and what an edition changes in the
 * settings record, the menus and the window title. ChooseEditionByName compares the name it is
 * given only while IsNTFamily is 1, so the tests set that first. Changes to controls outside the
 * record go through hooks, which HookRecorder catches.
 */
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "shell/editions.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

TEST(Editions, TheExecutableNameChoosesTheEdition) {
  struct Case { const char* name; int edition; const char16_t* title; };
  const Case cases[] = {
      {"nTavo_B.exe", 0, u"Базовое ПО \"Tavo (b)\""},  {"nTavo_B", 0, u"Базовое ПО \"Tavo (b)\""},
      {"nTavo_D.exe", 1, u"Диспетчер ПО \"Tavo (d)\""}, {"nTavo_D", 1, u"Диспетчер ПО \"Tavo (d)\""},
      {"nTavo_V.exe", 2, u"Просмотрщик ПО \"Tavo (v)\""}, {"nTavo_V", 2, u"Просмотрщик ПО \"Tavo (v)\""},
      {"nTavo_T.exe", 3, u"ПО \"Tavo (t)\""},          {"nTavo_T", 3, u"ПО \"Tavo (t)\""},
      {"NTAVO_D.exe", 10, u"ПО uVor\""},              {"ntavo_d", 10, u"ПО uVor\""},
      {"nTavo_J.exe", 4, u"ПО uVor\""},               {"nTavo_W", 5, u"ПО uVor\""},
      {"nTavo_P.exe", 6, u"ПО uVor\""},               {"nTavo_C", 7, u"ПО uVor\""},
      {"nTavo_G.exe", 8, u"ПО uVor\""},               {"nTavo_M", 9, u"ПО uVor\""},
      {"nTavo_M.exe", 9, u"ПО uVor\""},               {"NTAVO_M", 10, u"ПО uVor\""},
      {"uVor", 10, u"ПО uVor\""},                     {"uVor.exe", 10, u"ПО uVor\""},
      {"nTavo_D.exe.exe", 10, u"ПО uVor\""},          {"", 10, u"ПО uVor\""},
  };
  // The match is case-sensitive and allows one ".exe": "nTavo_D.exe" gives 1, while "NTAVO_D.exe"
  // and "nTavo_D.exe.exe" fall back to 10. Editions 4 to 9 have numbers of their own but share the
  // title of 10. A fresh home per case keeps one edition's changes out of the next.
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.IsNTFamily = 1;
    shell::ChooseEditionByName(home.ctx(), c.name);
    EXPECT_EQ(home.ctx().shell.ProgEdition, c.edition) << c.name;
    EXPECT_EQ(home.ctx().shell.AppTitle, QString::fromUtf16(c.title)) << c.name;
  }
}

TEST(Editions, WithoutTheNtFamilyTheOwnNameIsComparedAndTheEditionStays) {
  testsupport::TempHome home;
  // With 0 the name passed in has no effect: "nTavo_D.exe", which would otherwise give 1, leaves
  // the edition at 10.
  home.ctx().shell.IsNTFamily = 0;
  shell::ChooseEditionByName(home.ctx(), "nTavo_D.exe");
  EXPECT_EQ(home.ctx().shell.ProgEdition, 10);
}

TEST(Editions, BaseAndPlhEditionsFixTheDatabaseOff) {
  for (const char* name : {"nTavo_B", "nTavo_T"}) {
    testsupport::TempHome home;
    home.ctx().shell.IsNTFamily = 1;
    R& rec = home.ctx().Part<R>();
    // Unchecked beforehand, so that the check below can pass only if choosing the edition ticks
    // the box. The box works in reverse: ticked means the database is off.
    rec.SetChecked(R::CheckBox_PermitBD, false);
    shell::ChooseEditionByName(home.ctx(), name);
    EXPECT_TRUE(rec.Checked(R::CheckBox_PermitBD)) << name;
    for (R::Id id : {R::CheckBox_PermitBD, R::CheckBox_SynchBD, R::CheckBox_Modify, R::Label_nBD})
      EXPECT_FALSE(rec.Visible(id)) << name << " " << rec.Name(id).toStdString();
    // A port panel stays visible, which shows that these editions hide the database controls and
    // not the whole form.
    EXPECT_TRUE(rec.Visible(R::pRS_Mod));
  }
}

TEST(Editions, ViewerStartsWithTheDatabasePermittedAndThePortPanelsHidden) {
  testsupport::TempHome home;
  // Bound before the edition is chosen, because only calls made after this point are recorded.
  HookRecorder hooks(home.ctx());
  home.ctx().shell.IsNTFamily = 1;
  shell::ChooseEditionByName(home.ctx(), "nTavo_V");
  const R& rec = home.ctx().Part<R>();
  for (R::Id id : {R::pRS_Mod, R::pRS_DRN, R::pLPT, R::Panel7}) EXPECT_FALSE(rec.Visible(id));
  EXPECT_FALSE(rec.Checked(R::CheckBox_ModemYes));
  for (R::Id id : {R::CheckBox_EraseCOM, R::CheckBox_ErUSB, R::CheckBox_EraseLPT}) {
    EXPECT_TRUE(rec.Checked(id));
    EXPECT_FALSE(rec.Enabled(id));
  }
  // Unticked means the database is permitted, and disabled means the user cannot change that.
  // CheckBox_SynchBD is fixed the same way in the ticked state, while CheckBox_Modify stays free.
  EXPECT_FALSE(rec.Checked(R::CheckBox_PermitBD));
  EXPECT_FALSE(rec.Enabled(R::CheckBox_PermitBD));
  EXPECT_TRUE(rec.Checked(R::CheckBox_SynchBD));
  EXPECT_FALSE(rec.Enabled(R::CheckBox_SynchBD));
  EXPECT_TRUE(rec.Enabled(R::CheckBox_Modify));
  // The recorder reports a control nobody asked about as visible, so a false here proves an
  // explicit call to hide it.
  for (const char* item : {"N81", "N16", "N2", "rdRS_232", "rdLPT", "N30"})
    EXPECT_FALSE(hooks.Visible(QString("TCorrect.") + item)) << item;
  EXPECT_FALSE(hooks.Visible("TfChargBD.Panel_TimeJ"));
}

TEST(Editions, BaseLayoutsOfTheSettingsAndTheParametersMenu) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  R& rec = home.ctx().Part<R>();
  // Both boxes are ticked first: chStopMod to show that the base layout clears it, cbModem_MB
  // because it decides whether GroupBox_Modem is shown. The second call below repeats the layout
  // with cbModem_MB off and expects the group hidden.
  rec.SetChecked(R::chStopMod, true);
  rec.SetChecked(R::cbModem_MB, true);
  shell::SetInRS232Base(home.ctx());
  EXPECT_FALSE(rec.Checked(R::chStopMod));
  EXPECT_FALSE(rec.Visible(R::chStopMod));
  EXPECT_TRUE(rec.Checked(R::CheckBox_ErUSB));
  EXPECT_TRUE(rec.Checked(R::CheckBox_EraseLPT));
  for (R::Id id : {R::Panel2, R::pRS_Mod, R::pRS_DRN, R::pLPT, R::GroupBox_Synch, R::Panel7}) EXPECT_FALSE(rec.Visible(id));
  EXPECT_TRUE(rec.Visible(R::GroupBox_Modem));
  EXPECT_EQ(rec.FormSize(), QSize(460, 370));
  rec.SetChecked(R::cbModem_MB, false);
  shell::SetInRS232Base(home.ctx());
  EXPECT_FALSE(rec.Visible(R::GroupBox_Modem));

  shell::SetCorrectBaseMenus(home.ctx());
  for (const char* item : {"N20", "fBD", "N21", "N2", "rdRS_232", "rdLPT", "N81", "JLR", "K3001", "N30", "N110", "txt1"})
    EXPECT_FALSE(hooks.Visible(QString("TCorrect.") + item)) << item;
  // Asked tells "left alone" from "asked to be visible", which Visible cannot, as it gives true
  // for both.
  EXPECT_FALSE(hooks.Asked("TCorrect.N16"));
}

TEST(Editions, DatabaseEditionsAreOneTwoAndSeven) {
  testsupport::TempHome home;
  // Runs through 0 to 10, the range of numbers that the names above can select, so a database
  // edition added by mistake shows up as well.
  for (int e = 0; e <= 10; ++e) {
    home.ctx().shell.ProgEdition = quint8(e);
    EXPECT_EQ(shell::IsDbEdition(home.ctx()), e == 1 || e == 2 || e == 7) << e;
  }
}

TEST(Editions, MainMenuCaptionsByLanguage) {
  const auto en = shell::MainMenuCaptions(3);
  // An ASSERT, because the indexing below needs all six entries. Each entry pairs the name of a
  // menu item with its caption, and the order of the entries is part of what is tested.
  ASSERT_EQ(en.size(), 6);
  EXPECT_EQ(en[0], qMakePair(QString("noTuning"), QString("CORRECTOR")));
  EXPECT_EQ(en[3], qMakePair(QString("N1"), QString("EXIT")));
  EXPECT_EQ(shell::MainMenuCaptions(1)[1].second, QString::fromUtf16(u"НАЛАШТУВАННЯ"));
  EXPECT_EQ(shell::MainMenuCaptions(2)[5], qMakePair(QString("N2"), QString::fromUtf16(u"ИНСТРУКЦИЯ ПО")));
}

}  // namespace
