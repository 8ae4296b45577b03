/*
 * Feeds reply bytes to DecodeParamReply and checks the texts it leaves in ParamTable. ParamNum in
 * the link state says which parameter the next four bytes belong to: the decoder lays each field
 * out by that number, moves the number on and asks for the next block until the reading ends.
 * Tests therefore set ParamNum first and then pass a single field or blocks of 64 fields, while
 * the fixture's requests list shows what was asked for. Pressure unit, model flags and KeyReadMode
 * change the outcome and must be set before decoding. Small checks of the name and caption tables
 * close the set.
 */
#include "param_fixture.h"
#include "params/param_table.h"
#include "params/units.h"

namespace {

using namespace paramtest;
using params::DecodeParamReply;

// A 256-byte block whose fields carry a value fitting each parameter number from `start`.
QByteArray Block(int start) {
  QByteArray b;
  for (int n = start; n < start + 64; ++n) {
    if (n >= 32 && n <= 96 && n != 70)
      b += Single(float(n) + 0.5f);
    else if (n == 70)
      b += Bytes({0x60, 0x2A, 0x0C, 0x00});  // 0x0C2A60 minutes: 07.07.2001 16:00
    else if (n >= 97 && n <= 104)
      b += DWord(quint32(n) * 1000);
    else
      b += Bytes({n, n + 1, 'a', 'b'});
  }
  return b;
}

class Decoder : public ParamTest {
 protected:
  void ReadThreeBlocks() {
    link().ParamNum = 0;
    // Sends the first request, for block 0. The requests for 64 and 128 come from the decoder as
    // it finishes the blocks before them.
    params::RequestParam(ctx());
    for (int start : {0, 64, 128}) DecodeParamReply(ctx(), Block(start));
  }
};

TEST_F(Decoder, ClassicReadingFillsSlotsOneToHundredThirtySixInThreeRequests) {
  ps().ParamTable[0] = "keep0";
  ps().ParamTable[140] = "keep140";
  ReadThreeBlocks();
  EXPECT_EQ(requests, QList<int>({0, 64, 128}));
  // The third block carries fields up to 191, but the classic reading stops at 144. Slot 140 keeps
  // its text, as does slot 0 although the first block has a field for it.
  EXPECT_EQ(link().ParamNum, 144);
  EXPECT_EQ(ps().ParamTable[0], "keep0");
  EXPECT_EQ(ps().ParamTable[140], "keep140");
  for (int n = 1; n <= 136; ++n) EXPECT_FALSE(ps().ParamTable[n].isEmpty()) << n;
  EXPECT_EQ(ps().ParamTable[5], Bytes({5, 6, 'a', 'b'}));
  EXPECT_EQ(ps().ParamTable[33], "3.350000E+1");
  EXPECT_EQ(ps().ParamTable[51], "51.5");
  // 0x0C2A60 is 797280 minutes, which is 553 days and 16 hours after 01.01.2000 00:00.
  EXPECT_EQ(ps().ParamTable[70], "07.07.2001 16:00");
  EXPECT_EQ(ps().ParamTable[99], "99000");
  EXPECT_EQ(ps().ParamTable[120], Bytes({120, 121, 'a', 'b'}));
  // The low two bytes of field 70, 0x0C2A60, are kept here as a number besides the date text.
  EXPECT_EQ(ps().CalibHandshake, 0x2A60);
  for (const QByteArray& c : ps().CoefTabK300) EXPECT_TRUE(c.isEmpty());
}

TEST_F(Decoder, LongerAreaGoesToTheCoefficientTablesOfTheModel) {
  struct Case {
    int flag;
    int firstK300, firstJlr;  // first filled entry number (1-based), 0 = untouched
    int endNum;
  };
  // Flag 7 sends the fields from 145 on to CoefTabK300; flags 9 and 10 send those from 157 on to
  // CoefTabJLR. The other table has to stay empty.
  for (const Case& c : {Case{7, 1, 0, 185}, Case{9, 0, 1, 185}, Case{10, 0, 1, 185}}) {
    // Fresh state and profile for each case, otherwise a table filled by the case before would
    // look like a result of this one.
    ps() = params::ParamState{};
    prof() = params::ModelProfile{};
    prof().Set(c.flag, true);
    ps().ParamTable[140] = "keep";
    link().ParamNum = 0;
    requests.clear();
    params::RequestParam(ctx());
    DecodeParamReply(ctx(), Block(0));
    DecodeParamReply(ctx(), Block(64));
    QByteArray third = Block(128);
    // The block starts at parameter 128, so number 145 lies at byte 4 * 17 = 68. The number in the
    // first byte shows later which field landed in which entry.
    for (int n = 145; n <= 184; ++n) third.replace(4 * (n - 128), 4, Bytes({n, 0x11, 0x22, 0x33}));
    EXPECT_FALSE(DecodeParamReply(ctx(), third)) << "third block ends the reading";
    // The third block covers 128..191: the fields 185..191 decode as the stop number.
    EXPECT_EQ(link().ParamNum, c.endNum) << c.flag;
    EXPECT_EQ(requests, QList<int>({0, 64, 128})) << c.flag;
    EXPECT_EQ(ps().ParamTable[140], "keep") << c.flag;
    EXPECT_EQ(ps().CoefTabK300[0].isEmpty(), c.firstK300 == 0) << c.flag;
    EXPECT_EQ(ps().CoefTabJLR[0].isEmpty(), c.firstJlr == 0) << c.flag;
    if (c.firstK300) {
      EXPECT_EQ(ps().CoefTabK300[0], Bytes({145, 0x11, 0x22, 0x33}));
      // 145 to 184 are 40 fields, so the last index is 39; from 157 there are 28, ending at index
      // 27.
      EXPECT_EQ(ps().CoefTabK300[39], Bytes({184, 0x11, 0x22, 0x33}));
    }
    if (c.firstJlr) {
      EXPECT_EQ(ps().CoefTabJLR[0], Bytes({157, 0x11, 0x22, 0x33}));
      EXPECT_EQ(ps().CoefTabJLR[27], Bytes({184, 0x11, 0x22, 0x33}));
    }
  }
}

TEST_F(Decoder, IntegerFieldIsUnsigned) {
  link().ParamNum = 97;
  // The low byte comes first, giving 0x80000001. Read as a signed number it would come out
  // negative.
  DecodeParamReply(ctx(), Bytes({0x01, 0x00, 0x00, 0x80}));
  EXPECT_EQ(ps().ParamTable[97], "2147483649");
}

TEST_F(Decoder, NumberFieldsReplaceTheWholeSlot) {
  struct Case {
    int number;
    QByteArray field;
    const char* text;
  };
  // In these cases numbers 32 to 42 get an exponent and six decimals, 43 to 96 a plain number, and
  // 97 and 104 an integer. 12345665 lies exactly between two roundings, 1.234566 and 1.234567, and
  // must go up.
  const Case cases[] = {
      {32, Single(0.0f), "0.000000E+0"},          {33, Single(0.5f), "5.000000E-1"},
      {34, Single(-123.456f), "-1.234560E+2"},    {35, Single(1e-5f), "1.000000E-5"},
      {36, Single(12345665.0f), "1.234567E+7"},   {37, Single(3.4028235e38f), "3.402823E+38"},
      {42, Single(1024.0f), "1.024000E+3"},       {43, Single(1234.5f), "1234.5"},
      {50, Single(-0.25f), "-0.25"},              {96, Single(7.0f), "7"},
      {97, DWord(0), "0"},                        {104, DWord(4294967295u), "4294967295"},
  };
  for (const Case& c : cases) {
    // A long old text reveals a decoder that overwrites just the beginning of the slot.
    ps().ParamTable[c.number] = "a longer text than any number of a slot";
    link().ParamNum = quint16(c.number);
    DecodeParamReply(ctx(), c.field);
    EXPECT_EQ(ps().ParamTable[c.number], c.text) << c.number;
  }
}

TEST_F(Decoder, PressureDivisionAppliesToExactlyTheNamedParameters) {
  struct Case {
    int number;
    bool mpa;
    const char* text;
  };
  // With MPa, numbers 45, 46, 47, 55 and 64 are divided by about 10.19716, so the field becomes 1.
  // All but 55 show five significant digits, hence "1.0000" and "10.197". Number 66 is not
  // divided, but is shortened to 10.1972 under the other unit.
  const Case cases[] = {
      {45, true, "1.0000"},      {45, false, "10.197"},     {46, true, "1.0000"},   {47, true, "1.0000"},
      {64, true, "1.0000"},      {64, false, "10.197"},     {55, true, "1"}, {55, false, "10.19716"},
      {66, true, "10.19716"},    {66, false, "10.1972"},    {67, true, "10.19716"}, {48, true, "10.19716"},
      {56, true, "10.19716"},    {63, true, "10.19716"},
  };
  for (const Case& c : cases) {
    // The unit is set before the field is decoded because the division happens while the text is
    // made.
    params::SetPressUnit(ctx(), c.mpa ? QString::fromUtf8("МПа") : QString::fromUtf8("кгс/см2"));
    link().ParamNum = quint16(c.number);
    DecodeParamReply(ctx(), Single(10.19716f));
    EXPECT_EQ(QString(ps().ParamTable[c.number]), c.text) << c.number << (c.mpa ? " MPa" : " kgf");
  }
}

TEST_F(Decoder, NumberFieldReadAgainIsLaidOutForItsNumberBytesAndUnit) {
  // One context through the steps in order: a field's text depends on the parameter number,
  // the field's bytes and, for the pressures, the unit, whatever was read before.
  struct Step {
    int number;
    float value;
    bool mpa;
    const char* before;  // the slot's text before the field (nullptr: as left)
    const char* text;
  };
  // Repeated values with a changed unit, number or slot text would expose a stored result reused
  // wrongly. In the fourth step just the slot differs, and it must be written again. 20.5 divided
  // by 10.19716 is 2.01036, shown as 2.0104.
  const Step steps[] = {
      {45, 10.19716f, true, nullptr, "1.0000"},
      {45, 10.19716f, false, nullptr, "10.197"},
      {45, 10.19716f, true, nullptr, "1.0000"},
      {45, 10.19716f, true, "changed by another hand", "1.0000"},
      {45, 20.5f, true, nullptr, "2.0104"},
      {45, 10.19716f, true, nullptr, "1.0000"},
      {46, 10.19716f, false, nullptr, "10.197"},
      {33, 10.19716f, false, nullptr, "1.019716E+1"},
      {43, 10.19716f, false, nullptr, "10.19716"},
      {33, 0.5f, false, nullptr, "5.000000E-1"},
      {33, 10.19716f, true, nullptr, "1.019716E+1"},
  };
  for (const Step& s : steps) {
    params::SetPressUnit(ctx(), s.mpa ? QString::fromUtf8("МПа") : QString::fromUtf8("кгс/см2"));
    if (s.before) ps().ParamTable[s.number] = s.before;
    link().ParamNum = quint16(s.number);
    DecodeParamReply(ctx(), Single(s.value));
    EXPECT_EQ(QString(ps().ParamTable[s.number]), s.text) << s.number << " " << s.value << (s.mpa ? " MPa" : " kgf");
  }
}

TEST_F(Decoder, BadFieldsChangeNothingTheyShouldNot) {
  // Bad fields are treated differently: a refused time stamp leaves the old text standing, while a
  // NaN further down is written as 0.
  ps().ParamTable[70] = "old";
  link().ParamNum = 70;
  DecodeParamReply(ctx(), Bytes({0, 0, 0, 0x7F}));  // minute 0 is no time stamp
  EXPECT_EQ(ps().ParamTable[70], "old");
  link().ParamNum = 50;
  DecodeParamReply(ctx(), Bytes({0xFF, 0xFF, 0xFF, 0x7F}));  // NaN
  EXPECT_EQ(ps().ParamTable[50], "0");
  requests.clear();
  link().ParamNum = 64;
  // Three bytes do not make one field, so ParamNum stays at 64 and nothing is skipped.
  DecodeParamReply(ctx(), Bytes({1, 2, 3}));
  EXPECT_EQ(link().ParamNum, 64);
  EXPECT_EQ(requests, QList<int>({64})) << "the same block is asked for again";
}

TEST_F(Decoder, ConfigurationFieldRereadsTheVolumeDecimals) {
  // The file must exist before the decoding, since field 2 makes the decoder read it. The blank
  // line and the space before the 3 must not disturb the number.
  home().Write("Work/Qdel.000", "\r\n 3\r\n");
  link().ParamNum = 2;
  DecodeParamReply(ctx(), Bytes({0x02, 0, 0, 0}));
  EXPECT_EQ(ctx().shell.VolDecimals, 3);
  EXPECT_EQ(rec().Text(params::ComboBox5), QString::fromUtf8("МПа")) << "switches shown at once";
}

TEST_F(Decoder, KeyReadModeSendsNothing) {
  ps().KeyReadMode = 1;
  link().ParamNum = 0;
  // The block is still decoded and ParamNum moves on to 64, but no request for the next block goes
  // out.
  EXPECT_FALSE(DecodeParamReply(ctx(), Block(0)));
  EXPECT_TRUE(requests.isEmpty());
  EXPECT_EQ(link().ParamNum, 64);
}

TEST_F(Decoder, CorNumKnownNeedsANonBlankNumber) {
  // Four spaces are a filled slot but not a number, so testing the slot for emptiness would not be
  // enough.
  SlotText(99, "    ");
  EXPECT_FALSE(params::CorNumKnown(ctx()));
  SlotText(99, "0001");
  EXPECT_TRUE(params::CorNumKnown(ctx()));
  params::ClearParamTable(ctx());
  EXPECT_FALSE(params::CorNumKnown(ctx()));
}

TEST(ParNameTable, NamesFollowTheCorrectorNumbering) {
  EXPECT_EQ(params::ParNameTable(0), "eNull");
  EXPECT_EQ(params::ParNameTable(4), "ebPTt");
  EXPECT_EQ(params::ParNameTable(31), "ew2Vf");
  EXPECT_EQ(params::ParNameTable(42), QString::fromUtf8("уд.теплота_сгорания"));
  EXPECT_EQ(params::ParNameTable(99), QString::fromUtf8("завод.номер_корректора"));
  EXPECT_EQ(params::ParNameTable(105), QString::fromUtf8("Предприятие"));
  EXPECT_EQ(params::ParNameTable(112), "eNamC7");
  // Numbers without a name give an empty text, both in the gap after the classic range and past
  // the last coefficient at 184.
  EXPECT_EQ(params::ParNameTable(137), "");
  EXPECT_EQ(params::ParNameTable(144), QString::fromUtf8("ПОВ-ЛЬ"));
  EXPECT_EQ(params::ParNameTable(156), QString::fromUtf8("резерв"));
  EXPECT_EQ(params::ParNameTable(157), QString::fromUtf8("Коэф.Ref1"));
  EXPECT_EQ(params::ParNameTable(184), QString::fromUtf8("Коэф.Kq14"));
  EXPECT_EQ(params::ParNameTable(185), "");
  // The space at the end belongs to the caption and is compared too.
  EXPECT_EQ(params::EnergyCaps3(1, 2), QString::fromUtf8("E за день "));
  EXPECT_EQ(params::EnergyCaps3(3, 3), "Total volume energy");
}

}  // namespace
