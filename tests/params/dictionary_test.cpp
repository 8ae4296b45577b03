/*
 * Pins down the parameter dictionary and what is built on it: row contents, access levels,
 * decoding codes to texts, encoding texts to four bytes, range checks and combo filling. Tests on
 * the Lists fixture share a context holding the model profile, program edition, language and
 * pressure unit, and decoders and encoders pick their list from that state. A test therefore sets
 * the state first and asks afterwards. Settings pile up within a test until a default ModelProfile
 * replaces them, so the order of lines matters.
 */
#include "param_fixture.h"
#include "params/dictionary.h"
#include "params/param_combos.h"
#include "params/range_check.h"
#include "params/units.h"
#include "params/value_lists.h"
#include "params/value_texts.h"

namespace {

using namespace paramtest;
using params::RangeResult;

TEST(Dictionary, EntriesCarryVariableTypeLimitsAccessSlotAndRegisterRow) {
  // The id is stored in the row as well, so a row inserted into or dropped from the table shows up
  // as a mismatch.
  for (int id = 1; id <= params::kDictIds; ++id) EXPECT_EQ(params::ParDefOf(id).id, id);
  struct Case {
    int id, devVar, type;
    float min, max;
    const char* control;
    int slot, byte, mask, regRow;
  };
  const Case cases[] = {
      {1, 130, 3, 0.54f, 1.051f, "LabeledEdit1", 51, 0, 0, 16},
      {8, 135, 5, 0, 0, "ComboBox_KgV", 6, 2, 0x02, 0},
      {14, 142, 2, 1, 1e8f, "LabeledEdit10", 100, 0, 0, 30},
      {16, 148, 4, 0, 0, "MaskEdit1", 0, 0, 0, 40},
      {17, 148, 4, 0, 0, "MaskEdit2", 0, 0, 0, 0},
      {21, 145, 0, -11, 28, "LabeledEdit17", 1, 4, 0, 37},
      {32, 172, 3, -60, 70, "LabeledEdit23", 49, 0, 0, 51},
      {33, 171, 3, -60, 70, "LabeledEdit22", 48, 0, 0, 50},
      {37, 240, 1, 0, 65535, "Edit_IzmAlarm", 26, 1, 0, 0},
      {38, 162, 5, 0, 0, "ComboBox5", 2, 1, 0x02, 70},
      {46, 250, 7, 0, 0, "ComboBox2", 105, 0, 0, 3},
      {52, 180, 8, 0, 0, "", 0, 0, 0, 0},
      {54, 182, 8, 0, 0, "", 0, 0, 0, 80},
      {61, 190, 2, 0, 9999, "", 0, 0, 0, 87},
      {65, 192, 6, 0, 0, "ComboBox13", 5, 1, 0, 0},
      {67, 136, 3, 499.9f, 30000.1f, "Edit_ImpRot", 57, 0, 0, 31},
      {82, 255, 7, 0, 0, "leEIC", 0, 0, 0, 11},
      {100, 255, 3, 0, 0, "", 0, 0, 0, 106},
  };
  for (const Case& c : cases) {
    const params::ParDef& d = params::ParDefOf(c.id);
    EXPECT_EQ(d.devVar, c.devVar) << c.id;
    EXPECT_EQ(d.type, c.type) << c.id;
    // EXPECT_FLOAT_EQ lets the values differ by up to 4 units in the last place, since limits such
    // as 0.54 are not exact in binary.
    EXPECT_FLOAT_EQ(d.min, c.min) << c.id;
    EXPECT_FLOAT_EQ(d.max, c.max) << c.id;
    // EXPECT_STREQ tells a null pointer from an empty string, so a row without a control must hold
    // an empty string.
    EXPECT_STREQ(d.control, c.control) << c.id;
    EXPECT_EQ(d.slot, c.slot) << c.id;
    EXPECT_EQ(d.byte, c.byte) << c.id;
    EXPECT_EQ(d.mask, c.mask) << c.id;
    EXPECT_EQ(d.regRow, c.regRow) << c.id;
  }
  EXPECT_STREQ(params::ParDefOf(65).control2, "ComboBox_TypeR");
  EXPECT_EQ(params::ParDefOf(37).byteCount, 2);
  EXPECT_EQ(params::ParDefOf(44).slotCount, 8);
  // Id 0 has no parameter, yet the lookup must still return a readable row, one whose id is 0.
  EXPECT_EQ(params::ParDefOf(0).id, 0);
}

TEST(Dictionary, AccessRowsByLevel) {
  struct Case {
    int row;
    const char* locked;  // levels 0..4
  };
  // A 1 at position n means the row is locked at level n. Access does not simply grow with the
  // level: 10110 is open at levels 1 and 4 but locked at 2 and 3, so one minimum level per row
  // could not replace this table.
  for (const Case& c : {Case{1, "10000"}, Case{68, "10000"}, Case{6, "11000"}, Case{100, "11000"},
                        Case{5, "11100"}, Case{62, "11100"}, Case{39, "11110"}, Case{54, "11110"},
                        Case{4, "11111"}, Case{21, "11111"}, Case{66, "11111"}, Case{55, "10110"},
                        Case{58, "10110"}, Case{59, "11010"}, Case{60, "11010"}}) {
    // Joining the five answers makes a failure show the row's whole pattern.
    QString got;
    for (int level = 0; level <= 4; ++level) got += params::AccessLocked(c.row, level) ? '1' : '0';
    EXPECT_EQ(got, c.locked) << c.row;
  }
}

// Googletest builds a new fixture object for each test, so tests must set up the profile and
// edition they need themselves.
class Lists : public ParamTest {};

TEST_F(Lists, ValueListsInTheThreeLanguages) {
  struct Case {
    const shell::Lang3Table& list;
    int code;
    const char *ua, *ru, *en;
  };
  const Case cases[] = {
      {params::lists::MassMode, 0, "по_об’єму(м.куб)", "по_объему(м.куб)", "by_volume (m.cube)"},
      {params::lists::Gas, 5, "повiтря сухе", "воздух сухой", "dry air"},
      {params::lists::SensorOff8, 7, "Вимк. Q+T+P", "Выкл. Q+T+P", "Off Q+T+P"},
      {params::lists::SensorOff4, 0, "Все_Увімк.", "Все_Вкл.", "All_On"},
      {params::lists::ComprMethod4, 3, "Фiксов.Kстис", "Фиксир. Kсжим", "Fixer Kcompr."},
      {params::lists::ComprMethod2, 0, "NX-19мод.", "NX-19мод.", "NX-19 mod."},
      {params::lists::MsgLang, 1, "українська", "украинский", "ukrainian"},
      {params::lists::HeatUnit, 1, "ГДж", "ГДж", "GJ"},
      {params::lists::ArcWrMode7, 0, "вимкнено", "выключено", "turned off"},
      {params::lists::ArcWrMode7, 6, "інтерв.зап.30хв.", "интер.зап.30мин.", "interv.write_30min."},
      {params::lists::ArcWrMode5, 0, "зап._по_змін.", "зап._по_измен.", "write_by_change"},
      {params::lists::ArcWrMode5, 4, "інтерв.зап.10хв.", "интер.зап.10мин.", "interv.write_10min."},
      {params::lists::MeterSizeR, 18, "G650-150-А", "G650-150-А", "G650-150-А"},
      {params::lists::BaudNew, 7, "921000", "921000", "921000"},
  };
  // The whole lists, asked for again in each language in turn, give the same rows.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases)
      for (int lang : {1, 2, 3}) {
        const QString text = QString::fromUtf8(lang == 1 ? c.ua : lang == 2 ? c.ru : c.en);
        EXPECT_EQ(c.list.Text(c.code, lang), text) << c.ru << " lang " << lang;
        const QStringList& all = params::ListTexts(c.list, lang);
        EXPECT_EQ(all.size(), c.list.Rows()) << c.ru << " lang " << lang;
        // value() gives an empty string for an index past the end, so a list that is too short
        // fails the check instead of crashing the run.
        EXPECT_EQ(all.value(c.code), text) << c.ru << " lang " << lang;
      }
  // The row count bounds the codes: 5 rows take codes 0 to 4, so code 6 of ArcWrMode7 has no
  // counterpart here.
  EXPECT_EQ(params::lists::ArcWrMode5.Rows(), 5);
  EXPECT_EQ(params::lists::MeterSize.Rows(), 12);
  EXPECT_EQ(params::lists::MeterSizeR.Rows(), 19);
}

TEST_F(Lists, DecodersFollowTheModel) {
  EXPECT_EQ(params::PulseWeightText(ctx(), 7), "1") << "outside the list";
  EXPECT_EQ(params::PulseWeightText(ctx(), 4), "0.01");
  // Flag 9 changes the meaning of a code: pulse weight 4 was 0.01 and is now 10000. It stays set
  // until the profile is replaced.
  prof().Set(9, true);
  EXPECT_EQ(params::PulseWeightText(ctx(), 4), "10000");
  EXPECT_EQ(params::PulseInputText(ctx(), 5), QString::fromUtf8("1имп/м.куб.стд"));
  // Unlisted codes have no common fallback: pulse weight gives 1, while pulse input, baud rate and
  // sensor texts come back empty.
  EXPECT_EQ(params::PulseInputText(ctx(), 6), "");
  prof().NewCorFlag = 1;
  EXPECT_EQ(params::PulseWeightText(ctx(), 0), "1000");
  EXPECT_EQ(params::BaudText(ctx(), 0), "9600");
  // Dropping all flags also changes the baud list: code 0 was 9600 under NewCorFlag and is 1200
  // now.
  prof() = params::ModelProfile{};
  EXPECT_EQ(params::BaudText(ctx(), 0), "1200");
  EXPECT_EQ(params::BaudText(ctx(), 8), "");
  EXPECT_EQ(params::ComprMethodText(ctx(), 3), QString::fromUtf8("Фиксир. Kсжим"));
  // Decoding has a side effect: FixedKsjFlag records whether the decoded method is the fixed one,
  // and decoding another method clears it.
  EXPECT_EQ(ps().FixedKsjFlag, 1);
  EXPECT_EQ(params::ComprMethodText(ctx(), 1), QString::fromUtf8("NX-19мод."));
  EXPECT_EQ(ps().FixedKsjFlag, 0);
  // With flag 10 the fixed method is code 1 instead of 3. FixedKsjFlag must follow the meaning of
  // the code, not its number.
  prof().Set(10, true);
  EXPECT_EQ(params::ComprMethodText(ctx(), 1), QString::fromUtf8("Фиксир. Kсжим"));
  EXPECT_EQ(ps().FixedKsjFlag, 1);
  EXPECT_EQ(params::SensorOffText(ctx(), 3), QString::fromUtf8("Выкл. Q+T"));
  EXPECT_EQ(params::SensorOffText(ctx(), 4), "");
  prof() = params::ModelProfile{};
  EXPECT_EQ(params::PulseInputText(ctx(), 1), QString::fromUtf8("ОПТРОН"));
  EXPECT_EQ(params::PulseInputText(ctx(), 2), QString::fromUtf8("ГЕРКОН"));
  // Under NewCorFlag the input code is masked with 3: 6 is binary 110, which leaves 2.
  prof().NewCorFlag = 1;
  EXPECT_EQ(params::PulseInputText(ctx(), 6), QString::fromUtf8("ОПТР.ВЧ")) << "two low bits";
  EXPECT_EQ(params::PulseOutText(ctx(), 3), "");
  prof().NewCorFlag = 0;
  // Code 0 means off in edition 8 but write on change in edition 10, so the edition has to be set
  // before the call.
  ctx().shell.ProgEdition = 8;
  EXPECT_EQ(params::ArcWrModeText(ctx(), 0), QString::fromUtf8("выключено"));
  ctx().shell.ProgEdition = 10;
  EXPECT_EQ(params::ArcWrModeText(ctx(), 0), QString::fromUtf8("зап._по_измен."));
  EXPECT_EQ(params::GasTextByCode(ctx(), 9), QString::fromUtf8("природный"));
  EXPECT_EQ(params::GasCodeOfText(ctx(), QString::fromUtf8("азот")), 4);
  EXPECT_EQ(params::EnergyUnitByCfg(ctx(), 0x10), QString::fromUtf8("ГДж"));
}

TEST_F(Lists, EncodersCompareWithoutBlanksLastMatchWinsUnknownIsBad) {
  // An encoded value is the list index in four bytes, low byte first. Four 0xFF bytes mean no
  // match, which cannot be mistaken for entry 0.
  const QByteArray bad = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
  // The list entry has a blank after the dot and this text has none. Both are compared without
  // blanks and meet at entry 3.
  EXPECT_EQ(params::EncComprMethod(ctx(), QString::fromUtf8("Фиксир.Kсжим")), Bytes({3, 0, 0, 0}));
  EXPECT_EQ(params::EncComprMethod(ctx(), "Fixer Kcompr."), bad) << "another language's list";
  prof().Set(10, true);
  EXPECT_EQ(params::EncComprMethod(ctx(), QString::fromUtf8("NX-19мод.")), Bytes({0, 0, 0, 0}));
  // The text that gave 3 above gives 1 under flag 10, in step with what ComprMethodText reads
  // back.
  EXPECT_EQ(params::EncComprMethod(ctx(), QString::fromUtf8("Фиксир. Kсжим")), Bytes({1, 0, 0, 0}));
  prof() = params::ModelProfile{};
  EXPECT_EQ(params::EncOnOff(ctx(), QString::fromUtf8("ВКЛ.")), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(params::EncOnOff(ctx(), QString::fromUtf8(" ВЫКЛ. ")), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(params::EncOnOff(ctx(), "ON"), bad);
  EXPECT_EQ(params::EncMeterSize(ctx(), "G16 - 40"), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(params::EncPressUnit(ctx(), QString::fromUtf8("МПа")), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(params::EncPressUnit(ctx(), QString::fromUtf8("кгс/см2")), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(params::EncBaud(ctx(), "115200"), Bytes({7, 0, 0, 0}));
  EXPECT_EQ(params::EncPulseWeight(ctx(), "0.01"), Bytes({4, 0, 0, 0}));
  EXPECT_EQ(params::EncEnergyUnit(ctx(), QString::fromUtf8("ГДж")), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(params::EncArcWrMode(ctx(), QString::fromUtf8("выключено")), Bytes({0, 0, 0, 0}));
  // The five-mode list has no entry for off, so the text encoded as 0 just above is refused here.
  EXPECT_EQ(params::EncArcWrMode5(ctx(), QString::fromUtf8("выключено")), bad);
  EXPECT_TRUE(params::IsBadValue(params::EncPipeDN(ctx(), "65")));
}

TEST(Encoders, LastEntryEqualWithoutBlanksWins) {
  // Without blanks the list reads ab, x, ab, y and the text is ab. Entries 0 and 2 both match, and
  // the later one gives 2.
  EXPECT_EQ(params::EncodeByList({"a b", "x", "ab", "y"}, " a b"), Bytes({2, 0, 0, 0}));
  EXPECT_EQ(params::EncodeByList({"a b", "x"}, "ab"), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(params::EncodeByList({"a b", "x"}, "z"), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(params::EncodeByList({}, ""), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(Lists, RangeChecks) {
  struct Case {
    const char* text;
    int id;
    bool mpa;
    RangeResult result;
  };
  // Both limits are inclusive. As a float 0.54 is about 0.54000002 and 1.051 lies just under
  // 1.051, so comparing float limits with text parsed as double would turn both ends away.
  const Case cases[] = {
      {"   ", 1, false, RangeResult::BadText},     {"-", 1, false, RangeResult::BadText},
      {"abc", 1, false, RangeResult::BadText},     {"0.54", 1, false, RangeResult::Accepted},
      {"1.051", 1, false, RangeResult::Accepted},  {"0.53", 1, false, RangeResult::BelowMin},
      {"1.06", 1, false, RangeResult::AboveMax},   {"6.3", 31, true, RangeResult::Accepted},
      {"6.4", 31, true, RangeResult::AboveMax},    {"6.4", 31, false, RangeResult::Accepted},
      {"1e12", 90, false, RangeResult::Accepted},  {"-1e12", 83, false, RangeResult::Accepted},
      {"anything", 5, false, RangeResult::Accepted},
  };
  for (const Case& c : cases) {
    // The upper limit of id 31 depends on the unit: 6.4 is too much in MPa but fits in kgf/cm2.
    // The unit stays in the context, so each case sets it anew.
    params::SetPressUnit(ctx(), QString::fromUtf8(c.mpa ? "МПа" : "кгс/см2"));
    EXPECT_EQ(params::CheckParamRange(ctx(), c.text, c.id), c.result) << c.text << " id " << c.id;
  }
  // Blanks are dropped before parsing, so this text counts as 10.
  EXPECT_EQ(params::CheckIntRange(ctx(), "1 0", 19), RangeResult::Accepted);
  EXPECT_EQ(params::CheckIntRange(ctx(), "4", 19), RangeResult::BelowMin);
  // The dictionary gives id 21 the range -11 to 28, so -12 is one step too low.
  EXPECT_EQ(params::CheckIntRange(ctx(), "-12", 21), RangeResult::BelowMin);
  EXPECT_EQ(params::CheckIntRange(ctx(), "1.5", 19), RangeResult::BadText);
  EXPECT_EQ(params::CheckIntRange(ctx(), "5-", 19), RangeResult::BadText);
  EXPECT_EQ(params::CheckIntRange(ctx(), "", 19), RangeResult::BadText);
}

TEST_F(Lists, RangeMessagesAndTextForms) {
  // True tells the caller to go on. Accepted adds no message, which the two-entry list below
  // confirms.
  EXPECT_TRUE(params::ShowRangeMsg(ctx(), RangeResult::Accepted, "0", "1"));
  EXPECT_FALSE(params::ShowRangeMsg(ctx(), RangeResult::AboveMax, "0.54", "1.051"));
  EXPECT_FALSE(params::ShowRangeMsg(ctx(), RangeResult::BadText, "", ""));
  EXPECT_EQ(home().ui().messages, QStringList({QString::fromUtf8("Переменная  больше допуска!!! 0.54..1.051"),
                                               QString::fromUtf8("Ошибка набора переменной !!!")}));
  EXPECT_TRUE(params::IsTimeText5(ctx(), "09:00"));
  EXPECT_FALSE(params::IsTimeText5(ctx(), "9:00"));
  EXPECT_TRUE(params::IsDateText10(ctx(), "01.02.2024"));
  EXPECT_FALSE(params::IsDateText10(ctx(), "01/02/2024"));
  EXPECT_TRUE(params::IsPass4Digits("0123"));
  EXPECT_FALSE(params::IsPass4Digits("12a4"));
  // The unit names the target and the text is in the other one: 1 MPa becomes 10.1972 kgf/cm2, and
  // 10.19716 kgf/cm2 becomes 1.000 MPa. The last argument is the number of decimals.
  EXPECT_EQ(params::ConvPressText(ctx(), QString::fromUtf8("кгс/см2"), "1", 4), "10.1972");
  EXPECT_EQ(params::ConvPressText(ctx(), QString::fromUtf8("МПа"), "10.19716", 3), "1.000");
}

TEST_F(Lists, FillParCombosInTheUiLanguage) {
  // 3 is English. It must be set before filling, because the texts are chosen at that moment.
  ctx().shell.LangUI = 3;
  params::FillParCombos(ctx());
  // ON comes first here, yet EncOnOff codes on as 1 and off as 0, so the item index is not the
  // value to send.
  EXPECT_EQ(rec().Items(params::ComboBox3), QStringList({"ON", "OFF"}));
  EXPECT_EQ(rec().Items(params::ComboBox4).size(), 5);
  EXPECT_EQ(rec().Items(params::ComboBox10).size(), 8);
  EXPECT_EQ(rec().Items(params::ComboBox_RS2).last(), "115200");
  prof().NewCorFlag = 1;
  // The combo does not follow the profile by itself in this test; it is refilled after NewCorFlag
  // changes, and its last item is then code 7 of BaudNew.
  params::FillBaudCombo(ctx());
  EXPECT_EQ(rec().Items(params::ComboBox6).last(), "921000");
}

}  // namespace
