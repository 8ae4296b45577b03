/*
 * Checks how a corrector's version text, identification and parameters settle what the program
 * shows and how it counts. DecodeVersionString turns the version into model flags, name and
 * limits, and the other functions read those flags from the shared profile. Flags, parameters and
 * record texts persist between calls, so the tests reset what an earlier case could leave behind.
 * The last tests need no decoded version: field decimals, the match of device and program edition,
 * and a protocol flag that follows a file.
 */
#include <QFile>

#include "param_fixture.h"
#include "params/field_decimals.h"
#include "params/units.h"
#include "params/version_profile.h"

namespace {

using namespace paramtest;

class Profile : public ParamTest {};

TEST_F(Profile, VersionTextsGiveTheirProfiles) {
  struct Case {
    const char* version;
    const char* slot99;
    const char* flags;  // ModelFlags [0]..[10]
    const char* name;
    int servLimit, servBlocks;
  };
  const Case cases[] = {
      {"V44r", "4001", "00010000000", "МЕСК-1.01 ", 759, 23},
      {"V44s", "4001", "00000000000", "ТАВО-1.01  ", 751, 23},
      {"V46a", "4001", "00000010000", "ТАВО-1.01  ", 495, 15},
      {"V46a", "1", "00000010000", "МЕСК-1.02Р", 495, 15},
      {"V47a", "1", "01000010000", "МЕСК-1.02Р", 495, 15},
      {"V47b", "1", "00100010000", "МЕСК-1.02Р", 495, 15},
      {"V47c", "1", "01100010000", "МЕСК-1.02Р", 495, 15},
      {"T45a", "4001", "00000100000", "ТАВО-2.01  ", 495, 15},
      {"W46a", "4001", "00001011000", "ТАВО-1.02  ", 495, 15},
      {"W46a", "12", "00001011000", "МЕСК-1.02РВ", 495, 15},
      {"f47b", "1", "10100000001", "ТАВО-2.01ВЧ", 495, 15},
      {"F46a", "1", "10000000010", "ТАВО-1.01ВЧ", 495, 15},
      {"R46a", "1", "00000000010", "ЖЛР-1.01  ", 495, 15},
      {"r46a", "4001", "00000000001", "ТАВО-2.01  ", 495, 15},
      {"V4", "1", "00010000000", "МЕСК-1.01 ", 759, 23},
  };
  for (const Case& c : cases) {
    prof() = params::ModelProfile{};
    // Parameter 99 takes part in the name: V46a is a ТАВО with 4001 but a МЕСК with 1, while its
    // flags stay the same.
    SlotText(99, c.slot99);
    params::ClearVersionFlags(ctx());
    EXPECT_TRUE(params::DecodeVersionString(ctx(), c.version)) << c.version;
    QString flags;
    // The leftmost character is flag 0, so "00100010000" for V47b means flags 2 and 6. V44s has 23
    // blocks like V44r, but its limit is 751 instead of 759.
    for (quint8 f : prof().ModelFlags) flags += f ? '1' : '0';
    EXPECT_EQ(flags, c.flags) << c.version;
    EXPECT_EQ(prof().ModelName, QString::fromUtf8(c.name)) << c.version << " " << c.slot99;
    EXPECT_EQ(prof().ServLimit, c.servLimit) << c.version;
    EXPECT_EQ(prof().ServBlocks, c.servBlocks) << c.version;
  }
}

TEST_F(Profile, UnknownLetterChangesNothing) {
  prof().ModelName = "keep";
  prof().Set(3, true);
  // An unknown letter and an empty text are both refused before anything is touched, so the
  // earlier name and flag survive.
  for (const char* v : {"X47b", ""}) {
    EXPECT_FALSE(params::DecodeVersionString(ctx(), v));
    EXPECT_EQ(prof().ModelName, "keep");
    EXPECT_TRUE(prof().Flag(3));
  }
}

TEST_F(Profile, ControlsByProfile) {
  params::DecodeVersionString(ctx(), "V47b");
  EXPECT_TRUE(rec().Visible(params::LabeledEdit_EsAl));
  EXPECT_TRUE(rec().Visible(params::LabeledEdit_HvGc));
  EXPECT_FALSE(rec().Visible(params::ComboBox_KgV));
  // Flags of the previous version are cleared before the next is decoded. The record itself is
  // carried on, so the edit V47b made visible must really be hidden for V47c.
  params::ClearVersionFlags(ctx());
  params::DecodeVersionString(ctx(), "V47c");
  EXPECT_TRUE(rec().Visible(params::LabeledEdit_EsAl));
  EXPECT_FALSE(rec().Visible(params::LabeledEdit_HvGc)) << "odd version hides the heat edit again";
  EXPECT_TRUE(rec().Visible(params::ComboBox_KgV));
  params::ClearVersionFlags(ctx());
  params::DecodeVersionString(ctx(), "W46a");
  EXPECT_TRUE(rec().Visible(params::K3001));
  EXPECT_TRUE(rec().Visible(params::ComboBox13));
  EXPECT_FALSE(rec().Visible(params::ComboBox9));
  params::ClearVersionFlags(ctx());
  params::DecodeVersionString(ctx(), "T46a");
  EXPECT_TRUE(rec().Visible(params::Panel2));
  EXPECT_FALSE(rec().Visible(params::LabeledEdit20));
  EXPECT_EQ(rec().Items(params::ComboBox9), QStringList({"1", "10", "100"}));
  EXPECT_EQ(rec().Items(params::ComboBox10).size(), 4);
  EXPECT_EQ(rec().Items(params::ComboBox1).size(), 2);
}

TEST_F(Profile, VersCodeNumAndThresholds) {
  EXPECT_EQ(params::VersCodeNum(ctx(), "44s"), params::kVers44s);
  // The characters are packed one byte each, first one highest: '4', '4', 's' give 34 34 73. That
  // lets versions be compared as numbers, and the shorter "4" sorts below 44s.
  EXPECT_EQ(prof().VersCode, 0x343473);
  EXPECT_EQ(params::VersCodeNum(ctx(), "47b"), params::kVers47b);
  EXPECT_LT(params::VersCodeNum(ctx(), "4"), params::kVers44s);
  EXPECT_EQ(params::VersCodeNum(ctx(), QString::fromUtf8("47б")), 0x3437E1) << "a letter by its code-page byte";
}

TEST_F(Profile, DeviceTypeCodeLastApplyingStepDecides) {
  struct Case {
    std::initializer_list<int> flags;
    const char* ident;
    int newCor;
    const char* code;
  };
  // Later steps override earlier ones: flag 3 alone gives "o", with flag 5 it becomes "t". An
  // identification of R47b turns "R" into "S" only with flag 9, and r47b turns "r" into "s" only
  // with flag 10. NewCorFlag puts "N" in front of whatever results.
  const Case cases[] = {
      {{}, "", 0, ""},         {{3}, "", 0, "o"},         {{3, 5}, "", 0, "t"},
      {{7}, "", 0, "w"},       {{9}, "", 0, "R"},         {{10}, "", 0, "r"},
      {{9, 0}, "", 0, "F"},    {{9, 0}, "", 1, "NF"},     {{10, 0}, "", 0, "f"},
      {{9}, "R47b", 0, "S"},   {{10}, "r47b", 0, "s"},    {{10}, "R47b", 0, "r"},
      {{}, "", 1, "N"},        {{3}, "", 1, "No"},        {{10}, "r47b", 1, "Ns"},
      {{10}, "", 1, "Nr"},
  };
  for (const Case& c : cases) {
    prof() = params::ModelProfile{};
    for (int f : c.flags) prof().Set(f, true);
    prof().NewCorFlag = quint8(c.newCor);
    // The record is not reset with the profile, so the identification is written for each case,
    // empty ones included.
    rec().SetText(params::StaticText2, c.ident);
    EXPECT_EQ(params::DeviceTypeCode(ctx()), c.code) << c.code;
  }
}

TEST_F(Profile, SignedCorValueAndCorNumber) {
  // The two identifications differ only in the last digit of the 2263 group; that alone decides
  // whether 15 comes back with a minus sign.
  rec().SetText(params::StaticText2, "V47b-0123456789-2263 x");
  EXPECT_EQ(params::SignedCorValue(ctx(), 15), "-15");
  rec().SetText(params::StaticText2, "V47b-0123456789-2264 x");
  EXPECT_EQ(params::SignedCorValue(ctx(), 15), "15");
  // A leading space does not disturb the comparison, and a text that is no number counts as below
  // 4001.
  SlotText(99, " 4001");
  EXPECT_TRUE(params::Par99Ge4001(ctx()));
  SlotText(99, "abc");
  EXPECT_FALSE(params::Par99Ge4001(ctx()));
  // "X" and an empty text both mean there is no number, and each call reports it, hence two equal
  // messages below. Leading zeros are accepted.
  rec().SetText(params::StaticText1, "X");
  EXPECT_FALSE(params::HasCorNumber(ctx()));
  rec().SetText(params::StaticText1, "");
  EXPECT_FALSE(params::HasCorNumber(ctx()));
  EXPECT_EQ(home().ui().messages, QStringList({QString::fromUtf8("Нет данных !!!"), QString::fromUtf8("Нет данных !!!")}));
  rec().SetText(params::StaticText1, "004711");
  EXPECT_TRUE(params::HasCorNumber(ctx()));
}

TEST_F(Profile, VolToMassByGasAndSupport) {
  struct Case {
    bool support;
    quint8 massBit, gas;
    float expected;
  };
  // Mass needs three things together: model flag 1, bit 0x02 in the second byte of parameter 6 and
  // a known gas in the last byte of parameter 7. Gas 1 then turns 100 into 166.18 and gas 5 into
  // 120.445; with one of them missing the volume comes back unchanged.
  for (const Case& c : {Case{true, 0x02, 1, 166.18f}, Case{true, 0x02, 0, 100.0f}, Case{false, 0x02, 1, 100.0f},
                        Case{true, 0x00, 1, 100.0f}, Case{true, 0x02, 5, 120.445f}}) {
    prof() = params::ModelProfile{};
    ps() = params::ParamState{};
    prof().Set(1, c.support);
    Slot(6, Bytes({0, c.massBit, 0, 0}));
    Slot(7, Bytes({0, 0, 0, c.gas}));
    // Has to run after the parameters are set and before VolToMass, which relies on the mode
    // worked out here.
    params::UpdateMassMode(ctx());
    EXPECT_FLOAT_EQ(params::VolToMass(ctx(), 100.0), c.expected) << c.support << int(c.massBit) << int(c.gas);
    if (!c.support) {
      EXPECT_EQ(rec().Caption(params::Label21), QString::fromUtf8("Vстд. за тек. час(м.куб)"));
    }
  }
}

TEST_F(Profile, EnergyUnitGJStaysForTheRun) {
  EXPECT_EQ(params::EsUnitCaption(ctx()), QString::fromUtf8("(Гкал)"));
  params::SetEnergyUnitGJ(ctx());
  // The choice is kept in the parameter state, so later captions follow it, and the grids gain
  // their energy heading in column 14 at the same time.
  EXPECT_EQ(ps().EnergyGJFlag, 1);
  EXPECT_EQ(params::EsUnitCaption(ctx()), QString::fromUtf8("(ГДж)"));
  EXPECT_EQ(rec().Grid("StringGrid1").ColCount(), 16);
  EXPECT_EQ(rec().Grid("StringGrid3").Cell(14, 0), QString::fromUtf8("E (ГДж)"));
  EXPECT_EQ(rec().Grid("StringGrid3").ColWidth(14), 100);
}

TEST_F(Profile, PanelsByDeviceKindAndLevel) {
  ps().DpGroupOn = 1;
  rec().ShowDpGroup(true);
  rec().SetText(params::Fl_Pconst, "1");
  ps().CorAccessLevel = 1;
  // View 0 hides the constant-value edits and overwrites their text with "X", so the "1" set above
  // must be gone. At level 1 they are locked as well.
  rec().ApplyAccessNewC(0);
  EXPECT_FALSE(rec().Visible(params::e_dP)) << "view 0 clears the dP group";
  EXPECT_TRUE(rec().Visible(params::Button1));
  EXPECT_FALSE(rec().Visible(params::Fl_Pconst));
  EXPECT_EQ(rec().Text(params::Fl_Pconst), "X");
  for (params::Ctl c : {params::Fl_Pconst, params::Fl_Tconst, params::Fl_Qconst, params::Fl_dPconst, params::eQconst,
                        params::e_dPmin, params::e_dPmax, params::e_dP, params::leDlt_dP}) {
    EXPECT_TRUE(rec().ReadOnly(c)) << rec().Name(c);
    EXPECT_EQ(rec().Colour(c), shell::ColourRole::Inactive) << rec().Name(c);
  }
  ps().CorAccessLevel = 2;
  // Switched on again because the call with view 0 cleared it; without this the dP edit would have
  // no reason to appear in view 1.
  ps().DpGroupOn = 1;
  rec().ApplyAccessNewC(1);
  EXPECT_TRUE(rec().Visible(params::e_dP));
  EXPECT_FALSE(rec().Visible(params::Button1));
  EXPECT_TRUE(rec().Visible(params::eQconst));
  for (params::Ctl c : {params::Fl_Pconst, params::Fl_dPconst, params::eQconst, params::leDlt_dP})
    EXPECT_FALSE(rec().ReadOnly(c)) << rec().Name(c);
}

TEST(FieldDecimals, ByFieldIdAndVolumeSetting) {
  testsupport::TempHome home;
  EXPECT_EQ(params::ArcFieldDecimals(home.ctx(), 8), 2);
  EXPECT_EQ(params::ArcFieldDecimals(home.ctx(), 25), 6);
  // Unlike the fields above, this one takes its decimals from a setting; 2 is what a fresh home
  // gives.
  EXPECT_EQ(params::ArcFieldDecimals(home.ctx(), 4), 2) << "volume decimals setting";
  EXPECT_EQ(params::ArcFieldDecimals(home.ctx(), 16), 2);
  EXPECT_EQ(params::ArcColMap[9][0], 7);
  EXPECT_EQ(params::ArcColMap[15][1], 11);
  EXPECT_EQ(params::ColMapRowStub(1), 0);
  EXPECT_EQ(params::AlarmShortNames().size(), 21);
  EXPECT_EQ(params::AlarmShortNames()[20], "Magnet");
}

TEST(DevFitsEdition, ModelCodeSubtypeAndOptionBit) {
  testsupport::TempHome home;
  struct Case {
    int edition, model, subtype;
    bool option4, fits;
  };
  // Columns are edition, model, subtype, option bit, result. Model 0 fits several editions but not
  // 3 or 8. For edition 8 with model 6 the subtype counts only when the option bit is set: 5, 7
  // and 15 fit and 3 does not, yet 3 fits without the bit.
  const Case cases[] = {
      {0, 0, 0, false, true},  {1, 0, 0, false, true},  {2, 0, 0, false, true},  {7, 0, 0, false, true},
      {10, 0, 0, false, true}, {3, 0, 0, false, false}, {8, 0, 0, false, false}, {9, 0, 11, false, true},
      {9, 5, 10, true, false}, {3, 4, 0, false, true},  {0, 4, 0, false, false}, {0, 5, 0, false, true},
      {8, 6, 5, true, true},   {8, 6, 7, true, true},   {8, 6, 15, true, true},  {8, 6, 3, true, false},
      {8, 6, 3, false, true},  {6, 5, 3, true, true},   {5, 7, 0, false, true},  {0, 0, 3, true, true},
  };
  for (const Case& c : cases) {
    home.ctx().shell.ProgEdition = quint8(c.edition);
    // -1 is no subtype in the table, so the check below shows that the function really filled it
    // in. It is made only for a non-zero model with the option bit, outside edition 9.
    int sub = -1;
    EXPECT_EQ(params::DevFitsEdition(home.ctx(), {c.model, c.subtype, c.option4}, &sub), c.fits)
        << c.edition << "/" << c.model << "/" << c.subtype << "/" << c.option4;
    if (c.model != 0 && c.option4 && c.edition != 9) {
      EXPECT_EQ(sub, c.subtype);
    }
  }
}

TEST_F(Profile, SetNewProtByFileFollowsThePageFile) {
  ctx().Part<params::Hooks>().PageFilePath = [this](const QString& stem) {
    return home().Path("EEx_NewC/pb_" + stem + ".prb");
  };
  // Starts at 1 so that the first call, with no file there, has to clear it rather than just leave
  // it alone.
  prof().NewCorFlag = 1;
  params::SetNewProtByFile(ctx(), "N004711");
  EXPECT_EQ(prof().NewCorFlag, 0);
  EXPECT_FALSE(prof().Flag(2));
  // One letter of content is enough: the presence of the file decides, and flag 2 moves together
  // with NewCorFlag.
  home().Write("EEx_NewC/pb_N004711.prb", "x");
  params::SetNewProtByFile(ctx(), "N004711");
  EXPECT_EQ(prof().NewCorFlag, 1);
  EXPECT_TRUE(prof().Flag(2));
  // Asked again for the same file and for another one, each answer is the file's as it is now.
  params::SetNewProtByFile(ctx(), "N004712");
  EXPECT_EQ(prof().NewCorFlag, 0) << "another device";
  params::SetNewProtByFile(ctx(), "N004711");
  EXPECT_EQ(prof().NewCorFlag, 1);
  ASSERT_TRUE(QFile::remove(home().Path("EEx_NewC/pb_N004711.prb")));
  params::SetNewProtByFile(ctx(), "N004711");
  EXPECT_EQ(prof().NewCorFlag, 0) << "the file removed";
  home().Write("EEx_NewC/pb_N004711.prb", "x");
  params::SetNewProtByFile(ctx(), "N004711");
  EXPECT_EQ(prof().NewCorFlag, 1) << "the file made again";
}

}  // namespace
