/*
 * Checks how current-loop sensors are found, how their limits are packed into four-digit codes at
 * the end of the analog text, and how those codes are read back into the edit fields.
 * FindLoopSensors fills up to two slots in the shared LoopState from the sensor types. Building,
 * checking, decoding and showing then go by the slot types, so these must be set first. The editor
 * record carries the texts in and out.
 */
#include <gtest/gtest.h>

#include "devices/telemetry/current_loop.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_state.h"
#include "support/temp_home.h"

namespace {

using devices::LoopState;
using devices::TmRecord;
using R = TmRecord;

// Each value is the place of its letter in the alphabet. In the tests below kB, kE and kH are
// pressures with one limit, and kK is a temperature with an upper and a lower one.
constexpr int kB = 2, kE = 5, kH = 8, kK = 11;

class CurrentLoop : public ::testing::Test {
 protected:
  CurrentLoop() { home.ctx().shell.ProgEdition = 8; }
  LoopState& loop() { return home.ctx().Part<LoopState>(); }
  // Analog sensors at positions 1.. (type codes), then the loop sensors found.
  bool Sensors(std::initializer_list<int> codes) {
    auto& tm = home.ctx().Part<devices::TmState>();
    // Clears codes left by an earlier call in the same test. Positions count from 1, so element 0
    // stays zero.
    tm.AnTypeTM.fill(0);
    int i = 1;
    for (int code : codes) tm.AnTypeTM[size_t(i++)] = quint8(code);
    return devices::FindLoopSensors(home.ctx());
  }
  QString Build() {
    devices::BuildLoopText(home.ctx(), editor);
    return editor.Text(R::wrStrAn_G);
  }

  testsupport::TempHome home;
  TmRecord editor;
};

TEST_F(CurrentLoop, FindsTheLoopSensorsAmongTheFirstSix) {
  ASSERT_TRUE(Sensors({1, kB, 3, 4, kK}));
  EXPECT_EQ(loop().LoopTypeTM[1], kB);
  EXPECT_EQ(loop().LoopUnitTM[1], "МПа");
  EXPECT_EQ(loop().LoopTypeTM[2], kK);
  EXPECT_EQ(loop().LoopUnitTM[2], "гр.C");

  // Three loop sensors compete for two slots.
  ASSERT_TRUE(Sensors({kB, kE, kH}));
  EXPECT_EQ(loop().LoopTypeTM[1], kB) << "the first stays";
  EXPECT_EQ(loop().LoopTypeTM[2], kH) << "the third replaces the second";
  EXPECT_EQ(loop().LoopUnitTM[2], "KПа");

  // The only loop sensor stands at position 7, outside the six searched. Slot 1 still held kB from
  // the call before, so the zero also shows that a search empties the slots.
  EXPECT_FALSE(Sensors({1, 3, 4, 6, 7, 9, kB}));
  EXPECT_EQ(loop().LoopTypeTM[1], 0) << "position 7 is no loop sensor";
}

struct BuildCase {
  int type;
  QString upper, lower;
  QString code;
};

TEST_F(CurrentLoop, BuildsTheRangeCodesHalvesToEven) {
  // A pressure is stored in hundredths: 1.6 gives 0160. Halves go to the even neighbour, so 12.5
  // becomes 0012 and 37.5 becomes 0038. A temperature takes two digits per limit in steps of 5,
  // the lower one first and counted from -250: -40 gives (-40 + 250) / 5 = 42 and 60 gives 60 / 5
  // = 12, together 4212.
  const BuildCase cases[] = {
      {kK, "60", "-40", "4212"}, {kK, "40", "0", "5008"},   {kB, "1.6", "", "0160"},
      {kE, "0.125", "", "0012"}, {kH, "0.375", "", "0038"}, {kB, "99.99", "", "9999"},
      {kK, "495", "-250", "0099"},
  };
  // The first 24 characters must come through untouched, while the eight nines after them are
  // replaced by the two codes.
  editor.SetText(R::lAn_Sens, "AB" + QString(22, '1') + "99999999");
  for (const BuildCase& c : cases) {
    SCOPED_TRACE((c.upper + " " + c.lower).toStdString());
    // Element 0 is not a slot; the slots are 1 and 2.
    loop().LoopTypeTM = {0, quint8(c.type), 0};
    editor.SetText(R::lSens_1_0, c.upper);
    editor.SetText(R::lSens_1_1, c.lower);
    EXPECT_EQ(devices::ValidateLoopFields(home.ctx(), editor), "");
    EXPECT_EQ(Build(), "AB" + QString(22, '1') + c.code + "0000") << "an empty slot builds four zeros";
  }
}

// A text shorter than 24 characters is filled up with zeros, otherwise the codes would move
// forward and be read from the wrong place.
TEST_F(CurrentLoop, AShortAnalogTextKeepsTheCodesInTheirPositions) {
  loop().LoopTypeTM = {0, quint8(kB), quint8(kK)};
  editor.SetText(R::lAn_Sens, "AK");
  editor.SetText(R::lSens_1_0, "2.5");
  editor.SetText(R::lSens_2_0, "60");
  editor.SetText(R::lSens_2_1, "-40");
  EXPECT_EQ(Build(), "AK" + QString(22, '0') + "0250" "4212");
}

TEST_F(CurrentLoop, DecodesAndShowsTheCodes) {
  // The types must be known before the codes are taken: 0160 is one number for a pressure, but
  // 4212 splits into 42 * 5 - 250 = -40 and 12 * 5 = 60 for a temperature.
  ASSERT_TRUE(Sensors({kB, kK}));
  editor.SetText(R::lAn_Sens, "BK" + QString(22, '0') + "0160" "4212");
  devices::TakeLoopCodes(home.ctx(), editor);
  devices::ShowLoopFields(home.ctx(), editor);
  EXPECT_EQ(loop().LoopMaxTM[1], 160);
  EXPECT_EQ(loop().LoopMinTM[2], -40);
  EXPECT_EQ(loop().LoopMaxTM[2], 60);
  EXPECT_EQ(editor.Text(R::lSens_1_0), "1.60");
  EXPECT_TRUE(editor.Visible(R::lSens_1_0));
  EXPECT_FALSE(editor.Visible(R::lSens_1_1)) << "a pressure sensor has no lower limit";
  EXPECT_EQ(editor.Caption(R::lSens_1_0), "Pабс2 Max (МПа)");
  EXPECT_EQ(editor.Text(R::lSens_2_0), "60");
  EXPECT_EQ(editor.Text(R::lSens_2_1), "-40");
  EXPECT_EQ(editor.Caption(R::lSens_2_1), "T2 Min (гр.C)");
  EXPECT_EQ(Build(), editor.Text(R::lAn_Sens)) << "what was read builds back";
}

TEST_F(CurrentLoop, APressureCodeThatIsNoWholeNumberDecodesAsZero) {
  ASSERT_TRUE(Sensors({kE}));
  // One letter and 23 zeros make up the 24 leading characters, so 1.6A lies exactly where the
  // first code is read.
  editor.SetText(R::lAn_Sens, "E" + QString(23, '0') + "1.6A" "0000");
  devices::TakeLoopCodes(home.ctx(), editor);
  devices::ShowLoopFields(home.ctx(), editor);
  EXPECT_EQ(loop().LoopMaxTM[1], 0);
  EXPECT_EQ(editor.Text(R::lSens_1_0), "0.00");
}

struct BadCase {
  const char* what;
  int type1, type2;
  QString upper1, lower1, upper2, lower2;
  QString refused;
};

TEST_F(CurrentLoop, RefusesFieldsThatGiveNoCodeByTheTypeName) {
  // The refused values are those that do not fit the code: 100 would be 10000 hundredths, an upper
  // limit of 500 would be step 100, and a lower limit of -255 would be step -1. A lower 250 also
  // gives step 100, one more than two digits hold.
  const BadCase cases[] = {
      {"a pressure of 100 needs five digits", kB, 0, "100", "", "", "", "Pабс2"},
      {"a negative pressure", kE, 0, "-0.5", "", "", "", "Pизб2"},
      {"a pressure that is no number", kH, 0, "1,6", "", "", "", "Pдиф2"},
      {"an empty pressure", kB, 0, "", "", "", "", "Pабс2"},
      {"a temperature that is no whole number", kK, 0, "60.5", "0", "", "", "T2"},
      {"a lower temperature below -250", kK, 0, "60", "-255", "", "", "T2"},
      {"a lower temperature above 245", kK, 0, "60", "250", "", "", "T2"},
      {"an upper temperature above 495", kK, 0, "500", "0", "", "", "T2"},
      {"the first failing slot is named", kB, kK, "x", "", "y", "z", "Pабс2"},
      {"the second slot after a valid first", kB, kK, "1", "", "60", "", "T2"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The message list is compared as a whole below, so it has to start empty for each case.
    home.ui().messages.clear();
    loop().LoopTypeTM = {0, quint8(c.type1), quint8(c.type2)};
    const std::pair<R::Id, QString> fields[] = {
        {R::lSens_1_0, c.upper1}, {R::lSens_1_1, c.lower1}, {R::lSens_2_0, c.upper2}, {R::lSens_2_1, c.lower2}};
    for (const auto& [id, text] : fields) editor.SetText(id, text);
    // A marker text: if a refused check built the output anyway, it would be overwritten.
    editor.SetText(R::wrStrAn_G, "before");
    // ValidateLoopFields only returns the name of the failing type, while CheckLoopFields also
    // reports it to the user, which is why exactly one message is expected.
    EXPECT_EQ(devices::ValidateLoopFields(home.ctx(), editor), c.refused);
    EXPECT_FALSE(devices::CheckLoopFields(home.ctx(), editor));
    EXPECT_EQ(home.ui().messages, QStringList{"Ошибка набора параметра - " + c.refused});
    for (const auto& [id, text] : fields) EXPECT_EQ(editor.Text(id), text) << "nothing changes";
    EXPECT_EQ(editor.Text(R::wrStrAn_G), "before");
  }
}

TEST_F(CurrentLoop, SlotsWithoutASensorAreNotChecked) {
  loop().LoopTypeTM = {0, quint8(kB), 0};
  editor.SetText(R::lSens_1_0, "1.6");
  // Slot 2 has type 0, so leftover text in its field must not block the check.
  editor.SetText(R::lSens_2_0, "junk");
  EXPECT_TRUE(devices::CheckLoopFields(home.ctx(), editor));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

}  // namespace
