/*
 * Checks how the slots of the parameter table become texts, captions and visibility in the record
 * of the parameters window. The fixture fills a base set of slots; a test then changes slots or
 * profile flags, calls the display and reads the controls back. Some tables start each case from a
 * fresh state, while others run their steps on one record on purpose, because a repeated display
 * may reuse earlier work and must still follow changed slots, units and controls. The remaining
 * tests cover slot conversion, saving and restoring, the order of hooks in a form reset, and the
 * lookup of controls by name and id.
 */
#include <functional>

#include "param_fixture.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "params/units.h"
#include "shell/hooks.h"

namespace {

using namespace paramtest;
using params::Ctl;

class ShowParams : public ParamTest {
 public:
  ShowParams() { Defaults(); }
  // Kept apart from the constructor because EdgeCases calls it again after replacing the whole
  // state.
  void Defaults() {
    // Byte 0 is the display time, byte 2 the contract hour and byte 3 the contract day.
    Slot(1, Bytes({10, 0, 9, 5}));
    Slot(2, Bytes({0x00, 0, 0, 0}));
    // Byte 0 is the address, stored one lower than shown, so 0 appears as 1. Byte 1 is the speed
    // code, 3 for 9600, and byte 2 the interface kind.
    Slot(3, Bytes({0, 3, 1, 0}));
    Slot(6, Bytes({0, 0, 0, 0}));
    SlotText(99, "4711");
    SlotText(100, "1234");
  }
};

TEST_F(ShowParams, EdgeCases) {
  struct Case {
    const char* what;
    // Runs after Defaults(), so a case states just what differs from the base slots; an empty
    // function tests the base itself.
    std::function<void(ShowParams&)> setup;
    Ctl control;
    const char* text;
  };
  // In byte 0 of slot 2, bit 0x02 selects MPa instead of kgf/cm2 and bit 0x01 switches summer time
  // on. The alarm mask in slot 26 has its low byte first, so 2F 01 reads 012F. The contract day is
  // a signed byte, which makes 0xFB show as -5.
  const Case cases[] = {
      {"contract hour 9", [](ShowParams&) {}, params::MaskEdit3, "09:00"},
      {"contract day", [](ShowParams&) {}, params::LabeledEdit17, "05"},
      {"display time", [](ShowParams&) {}, params::LabeledEdit13, "10"},
      {"MPa unit", [](ShowParams& t) { t.Slot(2, Bytes({0x82, 0, 0, 0})); }, params::ComboBox5, "МПа"},
      {"kgf unit", [](ShowParams& t) { t.Slot(2, Bytes({0x80, 0, 0, 0})); }, params::ComboBox5, "кгс/см2"},
      {"summer time off", [](ShowParams& t) { t.Slot(2, Bytes({0x82, 0, 0, 0})); }, params::ComboBox3, "ВЫКЛ."},
      {"terminator off", [](ShowParams& t) { t.Slot(2, Bytes({0x82, 0, 0, 0})); }, params::ComboBox7, "ВЫКЛ."},
      {"Qmin rule off", [](ShowParams& t) { t.Slot(2, Bytes({0x82, 0, 0, 0})); }, params::ComboBox8, "ВЫКЛ."},
      {"terminator 2 off",
       [](ShowParams& t) {
         t.prof().Set(4, true);
         t.Slot(2, Bytes({0x82, 0, 0, 0}));
       },
       params::ComboBox_Term2, "ВЫКЛ."},
      {"summer time on", [](ShowParams& t) { t.Slot(2, Bytes({0x01, 0, 0, 0})); }, params::ComboBox3, "ВКЛ."},
      {"battery half",
       [](ShowParams& t) { t.SlotText(101, "14400000"); }, params::StaticText10, "0.5"},
      {"battery capacity 2",
       [](ShowParams& t) {
         // Byte 2 of slot 6 is the battery capacity code. With code 2 the result 0.5 is reached at
         // 1800000, an eighth of the 14400000 that gives 0.5 with code 0.
         t.Slot(6, Bytes({0, 0, 2, 0}));
         t.SlotText(101, "1800000");
       },
       params::StaticText10, "0.5"},
      {"corrector number padded", [](ShowParams&) {}, params::StaticText1, "004711"},
      {"meter number padded", [](ShowParams&) {}, params::LabeledEdit10, "0001234"},
      {"JLR complex number", [](ShowParams& t) { t.prof().Set(9, true); }, params::StaticText_JLR,
       "0001234/004711"},
      {"control characters dropped",
       [](ShowParams& t) {
         // Bytes 0x01, 0x14 and 0x0D vanish while 0x15 stays, so the limit of dropped control
         // characters lies between 0x14 and 0x15. The leading blank is trimmed.
         t.Slot(113, Bytes({' ', 0x01, 'A', 0x14}));
         t.Slot(114, Bytes({'B', 0x15, 0x0D, 'C'}));
         // The name is joined from slots 113 to 120; blanks in the other six leave nothing behind
         // the last letter.
         for (int s = 115; s <= 120; ++s) t.Slot(s, "    ");
       },
       params::LabeledEdit29, "AB\x15""C"},
      {"blank meter name",
       [](ShowParams& t) {
         // The meter name spans these eight slots. All blanks must give an empty text, not a run
         // of blanks.
         for (int s = 105; s <= 112; ++s) t.Slot(s, "    ");
       },
       params::ComboBox2, ""},
      {"cp1251 text",
       [](ShowParams& t) { t.Slot(121, Bytes({0xC2, 0xE5, 0xF2, 0xEA})); }, params::LabeledEdit28, "Ветк"},
      {"blanks cut at the ends only, a no-break space kept",
       [](ShowParams& t) {
         // The zero byte after A is dropped, but the blank before B is inside the text and stays.
         // 0xA0 is the no-break space and survives, although it stands at the end once the rest is
         // cut.
         t.Slot(129, Bytes({' ', ' ', 'A', 0x00}));
         t.Slot(130, Bytes({' ', 'B', 0xA0, ' '}));
         // The last slot of the run holds a tab and blanks, none of which may reach the text.
         t.Slot(136, Bytes({0x09, ' ', ' ', ' '}));
       },
       params::LabeledEdit12, "A B\u00A0"},
      {"pulse weight 0.1 divides", [](ShowParams& t) {
         // Byte 1 of slot 2 holds the pulse weight code, here 3 for 0.1. The count is divided by
         // the weight: 100 / 0.1 = 1000.00.
         t.Slot(2, Bytes({0, 3, 0, 0}));
         t.SlotText(97, "100");
       },
       params::LabeledEdit7, "1000.00"},
      {"heat of combustion from the scientific slot",
       [](ShowParams& t) {
         t.prof().Set(2, true);
         // The slot text is in exponent form and is shown a thousand times larger: 0.00825 becomes
         // 8.2500.
         t.SlotText(42, "8.250000E-3");
       },
       params::LabeledEdit_HvGc, "8.2500"},
      {"total energy in thousandths",
       [](ShowParams& t) {
         t.prof().Set(2, true);
         // 1234567 thousandths are 1234.567, laid out with four places.
         t.SlotText(104, "1234567");
       },
       params::LabeledEdit_EsAl, "1234.5670"},
      {"speed code", [](ShowParams&) {}, params::ComboBox6, "9600"},
      {"address plus one", [](ShowParams&) {}, params::SpinEdit2, "1"},
      {"interface kind", [](ShowParams&) {}, params::StaticText_TypeInt, "КОМПЬЮТЕР"},
      {"alarm mask hex", [](ShowParams& t) { t.Slot(26, Bytes({0x2F, 0x01, 0, 0})); }, params::Edit_IzmAlarm, "012F"},
      {"alarm mask upper-case", [](ShowParams& t) { t.Slot(26, Bytes({0xCD, 0xAB, 0, 0})); }, params::Edit_IzmAlarm,
       "ABCD"},
      {"contract day signed", [](ShowParams& t) { t.Slot(1, Bytes({10, 0, 9, 0xFB})); }, params::LabeledEdit17, "-5"},
      {"contract hour of three digits", [](ShowParams& t) { t.Slot(1, Bytes({10, 0, 123, 5})); }, params::MaskEdit3,
       "123:00"},
      {"working volume of the day adds the hour",
       [](ShowParams& t) {
         // Slot 73 holds the volume of the hour and slot 81 that of the day: 1.5 + 10 = 11.50.
         t.SlotText(73, "1.5");
         t.SlotText(81, "10");
       },
       params::StaticText19, "11.50"},
  };
  for (const Case& c : cases) {
    // Table and profile start afresh for each case, since a flag such as the 9 of the JLR case
    // would otherwise change the controls of later ones. The order matters: fresh state, then the
    // base slots, then the changes of the case.
    ps() = params::ParamState{};
    prof() = params::ModelProfile{};
    Defaults();
    c.setup(*this);
    rec().ShowParams();
    EXPECT_EQ(rec().Text(c.control), QString::fromUtf8(c.text)) << c.what;
  }
}

TEST_F(ShowParams, TextOfEightSlotsFollowsEveryChangeOfTheirBytes) {
  // One record through the steps in order: each step's text is the run of the eight slots'
  // bytes as they stand, whatever the texts shown before were made of.
  struct Step {
    const char* what;
    std::function<void(ShowParams&)> change;
    const char* text;
  };
  const Step steps[] = {
      {"first reading",
       [](ShowParams& t) {
         t.Slot(113, "ABCD");
         // The loop also blanks slot 120, so the assignment after it has to come last. The text
         // then has 24 + 2 = 26 blanks between ABCD and XY.
         for (int s = 114; s <= 120; ++s) t.Slot(s, "    ");
         t.Slot(120, "  XY");
       },
       "ABCD                          XY"},
      {"a byte of the last slot", [](ShowParams& t) { t.Slot(120, "  XZ"); }, "ABCD                          XZ"},
      {"the last slot shorter", [](ShowParams& t) { t.Slot(120, "  X"); }, "ABCD                          X"},
      {"the run as at first", [](ShowParams& t) { t.Slot(120, "  XY"); }, "ABCD                          XY"},
      {"the same run split otherwise",
       [](ShowParams& t) {
         // Slots may hold other lengths than four bytes. Here 2 + 6 bytes replace 4 + 4, and the
         // joined run is the same as before.
         t.Slot(113, "AB");
         t.Slot(114, "CD    ");
       },
       "ABCD                          XY"},
      {"the control set by another hand, the bytes as they were",
       [](ShowParams& t) { t.rec().SetText(params::LabeledEdit29, "other"); }, "ABCD                          XY"},
      {"all slots empty",
       [](ShowParams& t) {
         // Empty slots, unlike blank ones, add no bytes at all, so the following step shows the
         // single letter from slot 117 without padding.
         for (int s = 113; s <= 120; ++s) t.Slot(s, QByteArray());
       },
       ""},
      {"a code-page letter", [](ShowParams& t) { t.Slot(117, Bytes({0xC2})); }, "В"},
  };
  // Nothing is reset between the steps; each one starts from the slots and the displayed text that
  // the step before left.
  for (const Step& step : steps) {
    step.change(*this);
    rec().ShowParams();
    EXPECT_EQ(rec().Text(params::LabeledEdit29), QString::fromUtf8(step.text)) << step.what;
  }
}

TEST_F(ShowParams, ThermometerTypeAndModelName) {
  // With flag 6 set the model name depends on the corrector number, and the two numbers used, 4001
  // and 4000, stand on either side of the limit.
  prof().Set(6, true);
  Slot(2, Bytes({0x82, 0, 0, 0}));
  SlotText(99, "4001");
  rec().ShowParams();
  EXPECT_EQ(rec().ItemText(params::RadioGroup1), "W100 = 1.385");
  EXPECT_EQ(prof().ModelName, QString::fromUtf8("ТАВО-1.01  "));
  SlotText(99, "4000");
  rec().ShowParams();
  EXPECT_EQ(prof().ModelName, QString::fromUtf8("МЕСК-1.02Р "));
  // Compared with 0x82 only bit 0x80 is cleared, and that bit alone decides between W100 = 1.385
  // and 1.391.
  Slot(2, Bytes({0x02, 0, 0, 0}));
  rec().ShowParams();
  EXPECT_EQ(rec().ItemText(params::RadioGroup1), "W100 = 1.391");
}

TEST_F(ShowParams, JlrModelShowsTheComplexInsteadOfTheCorrector) {
  // Flag 9 replaces the separate corrector and meter numbers by one combined number, so both of
  // their controls must be hidden.
  prof().Set(9, true);
  rec().ShowParams();
  EXPECT_FALSE(rec().Visible(params::StaticText1));
  EXPECT_TRUE(rec().Visible(params::StaticText_JLR));
  EXPECT_FALSE(rec().Visible(params::LabeledEdit10));
  EXPECT_EQ(rec().Caption(params::Label1), QString::fromUtf8("Номер комплекса"));
  EXPECT_TRUE(rec().Visible(params::Edit_ImpRot));
  EXPECT_FALSE(rec().Visible(params::ComboBox9));
  prof().Set(0, true);  // the high-frequency variant keeps the corrector number
  // The first display has hidden StaticText1, so this one must actively show it again; visibility
  // has to be set in both directions.
  rec().ShowParams();
  EXPECT_TRUE(rec().Visible(params::StaticText1));
  EXPECT_FALSE(rec().Visible(params::StaticText_JLR));
}

TEST_F(ShowParams, ArgonMassAccountingConvertsStandardVolumes) {
  prof().Set(1, true);                // mass accounting offered
  Slot(6, Bytes({0, 0x02, 0, 0}));    // mass bit
  Slot(7, Bytes({0, 0, 0, 1}));       // argon
  // Both volumes are 100, so a difference in the results can come only from the conversion: the
  // standard volume is multiplied by 1.6618 for argon, the working volume is not.
  SlotText(74, "100");
  SlotText(73, "100");
  rec().ShowParams();
  EXPECT_EQ(rec().Text(params::StaticText4), "166.18") << "standard volume as mass";
  EXPECT_EQ(rec().Text(params::StaticText5), "100.00") << "working volume unchanged";
  EXPECT_EQ(rec().Text(params::ComboBox_TypeGas), QString::fromUtf8("аргон"));
  EXPECT_EQ(rec().Caption(params::Label21), QString::fromUtf8("Vстд. за тек. час(кг)"));
  EXPECT_FALSE(rec().Visible(params::LabeledEdit2)) << "CO2 only for natural gas";
}

// The unit captions and grid heads follow each change of unit, and a call with the unit
// shown puts back a head that was changed since.
TEST_F(ShowParams, UnitCaptionsAndGridHeadsFollowTheUnit) {
  struct Case {
    const char* what;
    const char* volUnit;
    const char* pressUnit;
    // When set, some heads and one caption are overwritten before the call. Together with
    // unchanged units this shows that the heads are written again even though the unit is the
    // same.
    bool headChangedBefore;
  };
  const Case cases[] = {
      {"first units", "м.куб", "кгс/см2", false},
      {"mass and MPa", "кг", "МПа", false},
      {"the same units again", "кг", "МПа", false},
      {"the same units over changed heads", "кг", "МПа", true},
      {"back to the volume", "м.куб", "кгс/см2", true},
  };
  // The heads checked below reach column 7, so the grids are given enough columns before the first
  // call.
  for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid4", "StringGrid5"})
    rec().Grid(g).SetColCount(16);
  for (const Case& c : cases) {
    if (c.headChangedBefore) {
      for (const char* g : {"StringGrid6", "StringGrid4"}) rec().Grid(g).SetCell(6, 0, "x");
      rec().Grid("StringGrid5").SetCell(3, 0, "x");
      rec().SetCaption(params::Label21, "x");
    }
    const QString vol = QString::fromUtf8(c.volUnit), press = QString::fromUtf8(c.pressUnit);
    // The two calls share the grid heads between them: the first writes the volume columns, the
    // second the pressure columns.
    params::SetVolUnitCaps(ctx(), vol);
    params::SetPressUnit(ctx(), press);
    EXPECT_EQ(rec().Caption(params::LabeledEdit16), QString::fromUtf8("Vстд. ОБЩИЙ (") + vol + ")  ") << c.what;
    EXPECT_EQ(rec().Caption(params::Label21), QString::fromUtf8("Vстд. за тек. час(") + vol + ")") << c.what;
    EXPECT_EQ(rec().Caption(params::Label44), QString::fromUtf8("Vвн.с. за тек. мес.(") + vol + ")") << c.what;
    // These three grids have the same layout, with volumes in columns 4 and 6 and the pressure in
    // 7. StringGrid4 and StringGrid5 are checked separately, the latter with its pressure in
    // column 3.
    for (const char* g : {"StringGrid6", "StringGrid1", "StringGrid3"}) {
      EXPECT_EQ(rec().Grid(g).Cell(4, 0), QString::fromUtf8("Vстд(") + vol + ")") << c.what << " " << g;
      EXPECT_EQ(rec().Grid(g).Cell(6, 0), QString::fromUtf8("Vст.авр(") + vol + ")") << c.what << " " << g;
      EXPECT_EQ(rec().Grid(g).Cell(7, 0), "P(" + press + ")") << c.what << " " << g;
    }
    EXPECT_EQ(rec().Grid("StringGrid4").Cell(6, 0), QString::fromUtf8("Vст.авр(") + vol + ")") << c.what;
    EXPECT_EQ(rec().Grid("StringGrid5").Cell(3, 0), "P(" + press + ")") << c.what;
    EXPECT_EQ(rec().Caption(params::Label31), press) << c.what;
    EXPECT_EQ(ps().PressUnitText, press) << c.what;
  }
}

// A slot read as text and as a number: each byte one character of code page 1251; an empty
// slot is 0 without the conversion error, a text that is no number 0 as well, and a real
// with a blank after it 0 with the error.
TEST_F(ShowParams, SlotsReadAsTextAndNumbers) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString text;
    double real;
    // Not the rounded real: "12.5" is no whole number and gives 0, and eighty nines exceed the
    // range of qint64 and give 0 as well. "4711 " is the reverse case, a valid whole number but no
    // valid real.
    qint64 whole;
    bool error;
  };
  const Case cases[] = {
      {"a real", "12.5", "12.5", 12.5, 0, false},
      {"a whole number after a blank", " 4711", " 4711", 4711, 4711, false},
      {"a blank after the number", "4711 ", "4711 ", 0, 4711, true},
      {"a negative number", "-3", "-3", -3, -3, false},
      {"code page 1251", Bytes({0xC0, '1'}), QString::fromUtf8("А1"), 0, 0, false},
      {"control bytes", Bytes({'7', 0x00}), QString(u'7') + QChar(0), 0, 0, false},
      {"empty", QByteArray(), QString(), 0, 0, false},
      {"longer than the stack buffer", QByteArray(80, '9'), QString(80, u'9'), 1e80 - 1, 0, false},
  };
  for (const Case& c : cases) {
    Slot(140, c.bytes);
    // The number of messages is taken before the conversions, so the difference is the error of
    // this case alone: 1 for the trailing blank, otherwise 0.
    const qsizetype boxes = home().ui().messages.size();
    EXPECT_EQ(params::SlotChars(ps(), 140).View(), c.text) << c.what;
    EXPECT_EQ(params::SlotChars(ps(), 140).Borrowed(), ps().SlotText(140)) << c.what;
    EXPECT_DOUBLE_EQ(params::SlotReal(ctx(), 140), c.real) << c.what;
    EXPECT_EQ(params::SlotInt(ps(), 140), c.whole) << c.what;
    EXPECT_EQ(home().ui().messages.size() - boxes, c.error ? 1 : 0) << c.what;
  }
}

// A second display puts back a control changed since and follows a changed slot, and a
// display of the same values says no change.
TEST_F(ShowParams, ASecondDisplayPutsBackAndFollowsTheSlots) {
  // The three slots are shown in three ways: slot 54 as it stands, slot 50 as a number with two
  // places, and slot 121 as text with the blanks at its ends cut.
  SlotText(54, "1.5");
  SlotText(50, "3.14159");
  Slot(121, " Ab ");
  rec().ShowParams();
  ASSERT_EQ(rec().Text(params::LabeledEdit25), "1.5");
  ASSERT_EQ(rec().Text(params::LabeledEdit27), "3.14");
  ASSERT_EQ(rec().Text(params::LabeledEdit28), "Ab");
  QList<int> changed;
  // Connected after the first display, so the list holds what the second one reports.
  QObject::connect(&rec(), &shell::ControlRecord::Changed, [&](int id) { changed << id; });
  rec().ShowParams();
  EXPECT_FALSE(changed.contains(params::LabeledEdit25));
  EXPECT_FALSE(changed.contains(params::LabeledEdit27));
  EXPECT_FALSE(changed.contains(params::LabeledEdit28));
  // The controls change while the slots stay the same. A display that compared slots alone would
  // leave the "x" in place.
  rec().SetText(params::LabeledEdit25, "x");
  rec().SetText(params::LabeledEdit27, "x");
  rec().SetText(params::LabeledEdit28, "x");
  rec().ShowParams();
  EXPECT_EQ(rec().Text(params::LabeledEdit25), "1.5");
  EXPECT_EQ(rec().Text(params::LabeledEdit27), "3.14");
  EXPECT_EQ(rec().Text(params::LabeledEdit28), "Ab");
  // Now the slots change while the controls still show the old values. "2" must come out as
  // "2.00", laid out anew.
  SlotText(54, "2.5");
  SlotText(50, "2");
  rec().ShowParams();
  EXPECT_EQ(rec().Text(params::LabeledEdit25), "2.5");
  EXPECT_EQ(rec().Text(params::LabeledEdit27), "2.00");
}

// A number shown again in a control takes the text laid out before only for the same value
// and places; a text changed since is put back.
TEST_F(ShowParams, ANumberShownAgainFollowsItsValueAndPlaces) {
  struct Step {
    Ctl control;
    int places;
    double value;
    const char* text;
  };
  // Neighbouring steps differ in one respect: the places, the control or the value. Negative zero
  // must show no minus sign, although it compares equal to the 0.0 that follows it.
  const Step steps[] = {
      {params::LabeledEdit27, 2, 3.14159, "3.14"}, {params::LabeledEdit27, 3, 3.14159, "3.142"},
      {params::LabeledEdit26, 3, 3.14159, "3.142"}, {params::LabeledEdit27, 3, -0.0, "0.000"},
      {params::LabeledEdit27, 3, 0.0, "0.000"},    {params::LabeledEdit27, 3, 2.0, "2.000"},
      {params::LabeledEdit27, 1, 2.0, "2.0"},
  };
  for (const Step& s : steps) {
    rec().ShowNumber(s.control, 9, s.places, s.value);
    EXPECT_EQ(rec().Text(s.control), s.text) << s.value << " " << s.places;
    rec().SetText(s.control, "x");
    // The same arguments a second time, now over a foreign text: the remembered layout may be
    // used, but it still has to be written to the control.
    rec().ShowNumber(s.control, 9, s.places, s.value);
    EXPECT_EQ(rec().Text(s.control), s.text) << "put back: " << s.value << " " << s.places;
  }
}

// A control shown again after its text or caption was put back takes the text asked for, whether
// a text, a number or a caption of the same control was shown in between.
TEST_F(ShowParams, ATextShownAfterAPutBackIsTheTextAskedFor) {
  const Ctl c = params::LabeledEdit27;
  auto text = [&](const char* t) { rec().ShowText(c, QString::fromUtf8(t)); };
  auto number = [&](double v) { rec().ShowNumber(c, 9, 2, v); };
  // The caption is given in pieces, with the unit between two fixed parts: "ГДж" gives "E (ГДж)".
  auto caption = [&](const char* unit) { rec().ShowCaption(c, {u"E (", QString::fromUtf8(unit), u")"}); };
  struct Step {
    std::function<void()> show;
    const char* text;
    const char* caption;
  };
  // The order is the point of the table. A text is repeated, shown again after a number, and then
  // equals the text the number had produced; a caption is repeated, changed and changed back.
  // Where a step shows only a caption, the text is the "X" put back before.
  const Step steps[] = {
      {[&] { text("abc"); }, "abc", "X"},          {[&] { text("abc"); }, "abc", "X"},
      {[&] { number(3.14159); }, "3.14", "X"},     {[&] { text("abc"); }, "abc", "X"},
      {[&] { number(3.14159); }, "3.14", "X"},     {[&] { text("3.14"); }, "3.14", "X"},
      {[&] { number(2.0); }, "2.00", "X"},         {[&] { text(""); }, "", "X"},
      {[&] { caption("ГДж"); }, "X", "E (ГДж)"},   {[&] { caption("ГДж"); }, "X", "E (ГДж)"},
      {[&] { caption("MJ"); }, "X", "E (MJ)"},     {[&] { caption("ГДж"); }, "X", "E (ГДж)"},
  };
  rec().SetText(c, "X");
  rec().SetCaption(c, "X");
  // The saved state has "X" as both text and caption, and every Restore() in the loop returns to
  // it.
  rec().Save();
  int i = 0;
  for (const Step& s : steps) {
    s.show();
    EXPECT_EQ(rec().Text(c), QString::fromUtf8(s.text)) << "step " << i;
    EXPECT_EQ(rec().Caption(c), QString::fromUtf8(s.caption)) << "step " << i;
    // Changes the control without going through the show calls, so the next step may not skip its
    // work because it showed the same text last time.
    rec().Restore();
    EXPECT_EQ(rec().Text(c), "X") << "put back, step " << i;
    ++i;
  }
}

TEST_F(ShowParams, ResetCorFormRunsTheHooksAndClearsTheTable) {
  // The hooks of both sets write into one list, so the order is checked across the shell's and the
  // window's hooks together.
  QStringList calls;
  params::Hooks& h = ctx().Part<params::Hooks>();
  shell::Hooks& sh = ctx().Part<shell::Hooks>();
  sh.ApplyAccessLevel = [&](int level) { calls << "access" + QString::number(level); };
  h.LayoutNewCPanels = [&](int mode) { calls << "panels" + QString::number(mode); };
  h.SetLinkState = [&](int s) { calls << "link" + QString::number(s); };
  h.ResetRdKinds = [&] { calls << "kinds"; };
  h.ClearParCor = [&] { calls << "clear"; };
  sh.SetArcGridHeads = [&] { calls << "heads"; };
  h.SetPrtFileMode = [&](int m) { calls << "prt" + QString::number(m); };
  h.SetArcGridCols = [&] { calls << "cols"; };
  // The flag and the visibility of both grids are set to the opposite of what the reset must
  // leave, so the checks cannot pass on initial values.
  prof().NewCorFlag = 1;
  rec().SetGridVisible("StringGrid1", false);
  rec().SetGridVisible("strGr_AlHour", true);
  rec().ResetCorFormOld();
  // Grid heads, print mode and columns come first, then the access level falls to 0 and the panels
  // and link state are reset; clearing the parameters is last.
  EXPECT_EQ(calls, QStringList({"heads", "prt1", "cols", "access0", "panels0", "link1", "kinds", "clear"}));
  EXPECT_EQ(prof().NewCorFlag, 0);
  // The ClearParCor hook installed here merely logs its call, so the empty slot, 4711 before,
  // shows that the reset clears the table itself.
  EXPECT_TRUE(ps().ParamTable[99].isEmpty());
  EXPECT_TRUE(rec().GridVisible("StringGrid1"));
  EXPECT_FALSE(rec().GridVisible("strGr_AlHour"));
}

TEST(CorrectRecord, NamesAndTypedIdsAddressTheSameControls) {
  testsupport::TempHome home;
  params::CorrectRecord& rec = home.ctx().Part<params::CorrectRecord>();
  EXPECT_EQ(rec.Names().size(), params::kCtlCount);
  EXPECT_EQ(rec.Id("LabeledEdit29"), params::LabeledEdit29);
  EXPECT_EQ(rec.Name(params::StaticText1), "StaticText1");
  // A control that has not been filled from the corrector reads "X", the same mark by which an
  // unread value is recognised when a set is checked for writing.
  EXPECT_EQ(rec.Text("StaticText1"), "X") << "not read";
  EXPECT_EQ(rec.GridNames(), QStringList({"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5", "StringGrid2",
                                          "StringGrid4", "StringGrid_Rez", "strGr_AlHour"}));
  const std::pair<params::ArcGrid, const char*> grids[] = {
      {params::ArcGrid::StringGrid6, "StringGrid6"},       {params::ArcGrid::StringGrid1, "StringGrid1"},
      {params::ArcGrid::StringGrid5, "StringGrid5"},       {params::ArcGrid::StringGrid4, "StringGrid4"},
      {params::ArcGrid::StringGrid_Rez, "StringGrid_Rez"}, {params::ArcGrid::strGr_AlHour, "strGr_AlHour"}};
  // Addresses are compared, not contents, so a lookup by id and one by name must lead to the same
  // grid object.
  for (const auto& [id, name] : grids) EXPECT_EQ(&rec.Grid(id), &rec.Grid(QString::fromLatin1(name))) << name;
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  QSet<QString> unique(rec.Names().begin(), rec.Names().end());
  EXPECT_EQ(unique.size(), rec.Names().size()) << "each control once";
}

}  // namespace
