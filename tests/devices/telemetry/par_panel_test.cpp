/*
 * Builds one reply page with known field values, decodes it as a given edition and compares the
 * resulting slots, controls and grids. The fixture constructor writes the page and the control
 * texts; Fill then sets the edition, copies the page into RawPageNewC and runs the decoder. A test
 * may therefore change the page with Config or Float and fill again. The last three tests need no
 * page: they check the meter-output hook, the access level and the valve letters on the same
 * context.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "archives/paged/page_file.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/reply_decode.h"
#include "archives/paged/rs_newc_record.h"
#include "devices/telemetry/panel_checks.h"
#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_state.h"
#include "params/calibration.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/param_state.h"
#include "params/value_texts.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

using namespace params;

// Edition 8 layout: letters, channels, actions, the two current-loop codes.
const QString kAnalog = QStringLiteral("KB000000" "12000000" "10000000" "42120160");

// The bytes of a text field run: `text` in code page 1251 over fields first.., 4 bytes each,
// padded with blanks.
QByteArray TextRun(const QString& text, int fields) {
  // The last argument also cuts a longer text, so a run is exactly 4 * fields bytes and cannot
  // spill into the next one. "Облгаз" over 8 fields becomes 6 letters and 26 blanks.
  return shell::ToCp1251(text).leftJustified(4 * fields, ' ', true);
}

// A parameter page of a telemetry module read through the paged-memory line's decoder.
class ParPanel : public ::testing::Test {
 protected:
  shell::AppContext& ctx() { return home.ctx(); }
  CorrectRecord& rec() { return ctx().Part<CorrectRecord>(); }
  ParamState& ps() { return ctx().Part<ParamState>(); }

  ParPanel() {
    devices::RegisterTelemetry(ctx());
    auto& log = ctx().Part<archives::RsNewCRecord>();
    log.RS_NewCReady = 1;
    log.FrameLogOn = 1;
    log.SetChecked(archives::RsNewCRecord::chDebug, true);
    // The zeros go in first: fields such as 18, 36 and 52 lie in this range and get their own
    // values below, which a later loop would wipe out.
    for (int f = 16; f <= 79; ++f) Float(f, 0);
    Config(5, 9);    // contract hour
    Config(24, 3);   // operative-archive mode
    Config(19, 8);   // meter divider
    Float(18, 1.5f);   // calibration K of channel 1
    Float(19, -0.25f);  // and B
    Float(52, -10);  // lower limit of analog sensor 1
    Float(53, 60);
    Float(23, 101.9716f);  // slot 45, kgf/cm2
    Float(37, 2.5f);       // operative delta 2
    sim::PutReplyField(dev, 36, shell::DWordToStr4(0x7FC00000));  // delta 1 is not a number
    Float(43, 100);  // slot 57, pulses per m3
    Float(44, 6);    // slot 58, Qmax
    sim::PutReplyField(dev, 87, shell::DWordToStr4(4711));  // slot 100, meter serial number
    // Four runs of 8 fields, 32 bytes each, lie back to back from field 88 to field 119, so a run
    // of another length would shift or overwrite its neighbour.
    sim::PutReplyField(dev, 88, TextRun(kAnalog, 8));
    sim::PutReplyField(dev, 96, TextRun("Облгаз", 8));
    sim::PutReplyField(dev, 104, TextRun("ул. Мира", 8));
    // The literal is split because \x takes in the hex digits that follow it, and C and D are hex
    // digits: "\x01CD" would be one escape.
    sim::PutReplyField(dev, 112, QByteArray("  AB\x01" "CD\x02", 8) + QByteArray(24, ' '));
    rec().SetText(MaskEdit1, "01.02.2024");
    rec().SetText(MaskEdit2, "10:11");
    rec().SetText(ComboBox3, "ВКЛ.");
    rec().SetText(StaticText1, "004711");
    // Three parts of ten characters with a slash between them. They are expected in lCodW_Ed,
    // lPersAcc and lNameMet, with their trailing blanks kept.
    rec().SetText(leEIC, "12        /345       /Ж7        ");
    auto& ident = ctx().Part<archives::PagedState>().IdentRecNewC;
    ident[0] = "4711";
    ident[2] = "1.6";
    ident[3] = "TM 2.07";
  }

  // Gives the expected text for slots whose value is not fixed in the test, taken straight from
  // the field decoder.
  QString DecodeFieldText(int field) { return archives::DecodeFieldNewC(ctx(), field, dev.Page(1)); }
  void Float(int field, float v) { sim::PutReplyField(dev, field, shell::SingleToStr4(v)); }
  // Configuration byte number index sits at byte 15 + index of page 1, so number 5 is byte 20. The
  // change is made on a copy and reaches the device only through SetPage.
  void Config(int index, quint8 v) {
    QByteArray page = dev.Page(1);
    page[15 + index] = char(v);
    dev.SetPage(1, page);
  }
  // The page read in the edition; bit 1 of configuration byte 11 chooses MPa, bit 0 turns the
  // summer time switch on.
  void Fill(int edition, bool mpa = false) {
    ctx().shell.ProgEdition = quint8(edition);
    Config(11, mpa ? 0x03 : 0x01);
    // The copy is taken after byte 11 is set; a Config call after this line would change the
    // device's page but not what is decoded. Fill rewrites byte 11 each time, so a test cannot
    // preset it.
    ctx().Part<archives::PageFileState>().RawPageNewC = dev.Page(1) + QByteArray(2, '\0');
    archives::ShowParReplyNewC(ctx(), 1);
  }

  testsupport::TempHome home;
  sim::PagedCorrector dev;
};

TEST_F(ParPanel, EditionEightFillsTheTelemetryPanel) {
  Fill(8);
  EXPECT_EQ(rec().Text(ComboBox2), kAnalog);
  EXPECT_EQ(rec().Text(LabeledEdit29), "Облгаз");
  EXPECT_EQ(rec().Text(LabeledEdit28), "ул. Мира");
  EXPECT_EQ(rec().Text(LabeledEdit12), "ABCD") << "trimmed, control characters removed";
  EXPECT_EQ(rec().Text(leIdentPLH), "ABCD");
  EXPECT_EQ(rec().Text(lAn_Sens), rec().Text(ComboBox2));
  EXPECT_EQ(rec().Text(MaskEdit3), "09:00");
  EXPECT_EQ(rec().Text(meContTm_TM), "09:00");
  EXPECT_EQ(rec().Text(meDataC_TM), "01.02.2024");
  EXPECT_EQ(rec().Text(meHour_TM), "10:11");
  EXPECT_EQ(rec().Text(cbWinterSum_TM), "ВКЛ.");
  EXPECT_EQ(rec().Text(StaticText2), "TM 2.07");
  EXPECT_EQ(rec().Text(lVersPO_TM), "TM 2.07");
  EXPECT_EQ(rec().Text(leCurSens1), "0.0000") << "a delta that is not a number";
  EXPECT_EQ(rec().Text(leCurSens2), "2.5000");
  EXPECT_TRUE(rec().Visible(pOperArc));
  EXPECT_EQ(rec().Text(leSetCurArc), params::ArcWrModeText(ctx(), 3));
  EXPECT_EQ(ps().SlotByte(2, 4), 3);
  EXPECT_EQ(ps().SlotByte(1, 3), 9);
  EXPECT_EQ(ps().SlotText(99), "4711");
  EXPECT_EQ(ps().SlotText(63), "1.6");
  EXPECT_EQ(ps().SlotText(100), "4711");

  const shell::GridModel& an = rec().Grid("sgWin_An");
  // Row 1 takes the first character of each block of kAnalog: letter K gives T2, channel 1 the
  // last cell and action 1 "SMS/база". The limits are fields 52 and 53. Cell takes the column
  // first, then the row.
  EXPECT_EQ(an.RowTexts(1), QStringList({"", "K", "T2", "SMS/база", "-10.0000", "60.0000", "1"}));
  EXPECT_EQ(an.Cell(2, 2), "Pабс2");
  EXPECT_EQ(an.Cell(2, 3), "-\"-");
  EXPECT_EQ(rec().Grid("sgMetSens_TM").Cell(1, 1), "T2") << "the names copied for the measurements";
  EXPECT_EQ(rec().Grid("sgMetSens_TM").Cell(1, 3), "-\"-");
  const shell::GridModel& cal = ctx().Part<CalPage>().sgCal;
  EXPECT_EQ(cal.Cell(1, 1), "1.50000");
  EXPECT_EQ(cal.Cell(2, 1), "-0.25000");
  EXPECT_EQ(rec().Text(lCodW_Ed), "12        ");
  EXPECT_EQ(rec().Text(lNameMet), "Ж7        ");
  EXPECT_EQ(rec().Text(lNameCorrTM), "004711");
}

TEST_F(ParPanel, ConfigurationBytesGoToTheirSlotsAndTheFrameLog) {
  Fill(8);
  const auto& reply = ctx().Part<archives::ReplyState>();
  EXPECT_EQ(reply.ConfigBytesNewC[19], 8);
  EXPECT_EQ(reply.ConfPosNewC, std::make_pair(24, 40));
  EXPECT_EQ(ps().SlotByte(7, 3), 8);
  EXPECT_EQ(ps().SlotByte(6, 3), 0) << "the divider goes to slot 6 in edition 5 only";
  QStringList lines;
  for (const auto& l : ctx().Part<archives::RsNewCRecord>().Log()) lines << l.text;
  // A line holds the byte's number, its value and the value again in two digits. contains()
  // compares whole entries, so the blank at the end counts.
  EXPECT_TRUE(lines.contains("24 / 3 / 03 "));
  EXPECT_TRUE(lines.contains("5 / 9 / 09 "));
  EXPECT_GE(lines.size(), 32 + 2 * 38) << "32 byte lines, a time and a frame line per text slot";
}

TEST_F(ParPanel, PressureSlotsAreConvertedOnlyInMegapascals) {
  for (int lang : {1, 2, 3}) {
    SCOPED_TRACE(lang);
    ctx().shell.LangUI = quint8(lang);
    // Field 23 holds 101.9716 kgf/cm2, and 1 MPa is 10.19716 kgf/cm2, so the second fill must show
    // 10.0000. This fill clears bit 1 of byte 11 again, so each language starts from kgf/cm2.
    Fill(8);
    EXPECT_EQ(ps().PressUnitText, lang == 3 ? "kgf/cm2" : "кгс/см2");
    EXPECT_EQ(ps().SlotText(45), "101.972");
    Fill(8, true);
    EXPECT_EQ(ps().PressUnitText, lang == 3 ? "MPa" : "МПа");
    EXPECT_EQ(ps().SlotText(45), "10.0000");
    EXPECT_EQ(ps().SlotText(44), DecodeFieldText(archives::ReplyFieldMap(44))) << "no pressure slot";
  }
}

TEST_F(ParPanel, SlotsWithoutAFieldTakeWhatTheFieldDecoderGives) {
  // The earlier text shows whether the slot is really written: a decoder that passed over it would
  // leave "old" behind.
  ps().ParamTable[32] = "old";
  Fill(8);
  EXPECT_EQ(ps().SlotText(32), DecodeFieldText(archives::ReplyFieldMap(32)));
}

TEST_F(ParPanel, EditionFiveFillsTheMeterPanel) {
  Fill(5);
  EXPECT_EQ(rec().Text(leDel), "8");
  EXPECT_EQ(rec().Text(cbTypeM_W), "ВЧ");
  EXPECT_EQ(ps().SlotByte(6, 3), 8);
  EXPECT_EQ(rec().Text(leKimpW), "100.00");
  EXPECT_EQ(rec().Text(leQmaxW), "6.00");
  EXPECT_EQ(rec().Text(leNumMeterW), "0004711");
  EXPECT_EQ(rec().Text(lPersAcc), "345       ");
  EXPECT_EQ(rec().Text(lOrg_TM), "Облгаз");
  EXPECT_FALSE(rec().Visible(pOperArc)) << "the operative-archive panel is edition 8's";
  EXPECT_EQ(rec().Grid("sgWin_An").Cell(6, 1), "") << "channels are edition 8's";

  // Only the divider changes for the second fill: 8 gave ВЧ, and 0 must turn the type to НЧ.
  Config(19, 0);
  Fill(5);
  EXPECT_EQ(rec().Text(leDel), "0");
  EXPECT_EQ(rec().Text(cbTypeM_W), "НЧ");
}

TEST_F(ParPanel, MeterOutputTextOfTheModbusDecoder) {
  auto& hook = ctx().Part<ModbusHooks>().MeterOutText;
  ASSERT_TRUE(hook);
  EXPECT_EQ(hook(0), "НЧ дел.0");
  EXPECT_EQ(hook(8), "ВЧ дел.8");
  // The same hook is called again after the language changes, so it has to read LangUI on each
  // call and not keep the one it was registered under.
  ctx().shell.LangUI = 1;
  EXPECT_EQ(hook(0), "НЧ діл. 0");
  ctx().shell.LangUI = 3;
  EXPECT_EQ(hook(250), "ВЧ div. 250");
}

TEST_F(ParPanel, PasswordCheckRefusesLevelZeroOnly) {
  for (int level = 0; level <= 4; ++level) {
    // Cleared on each pass, so that the count below belongs to this level alone.
    home.ui().messages.clear();
    ps().CorAccessLevel = quint8(level);
    EXPECT_EQ(devices::ChkPassEntered(ctx()), level != 0) << level;
    EXPECT_EQ(home.ui().messages.size(), level == 0 ? 1 : 0) << level;
  }
  EXPECT_EQ(home.ui().messages, QStringList{});
  ps().CorAccessLevel = 0;
  ctx().shell.LangUI = 1;
  devices::ChkPassEntered(ctx());
  EXPECT_EQ(home.ui().messages, QStringList{"Потрібно набрати пароль!"});
}

TEST_F(ParPanel, ValveCheckWantsAValveLetter) {
  // R or S counts as a valve and need not come first: "00S" passes. Case matters, so "abcrs" is
  // refused, as is an empty text.
  const std::pair<QString, bool> cases[] = {
      {"ABCDEFGHIJ" + QString(22, '0'), false}, {"", false}, {"AR", true}, {"00S", true}, {"abcrs", false}};
  for (const auto& [text, valve] : cases) {
    home.ui().messages.clear();
    rec().SetText(lDis_Sens, text);
    EXPECT_EQ(devices::HasValve_TM(ctx()), valve) << text.toStdString();
    EXPECT_EQ(home.ui().messages, valve ? QStringList{} : QStringList{"в конфигурации нет клапана!"});
  }
}

}  // namespace
