/*
 * Checks the conversion between register bytes and displayed text in both directions, with no
 * exchange involved. The parameter id leads to a register-map row, and the type of that row
 * selects the conversion; some types also depend on the program edition or a hook. An empty
 * encoding means that the value cannot be written.
 */
#include <gtest/gtest.h>

#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par_state.h"
#include "params/modbus_value.h"
#include "params/reg_map.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

using namespace params;

class ModbusValue : public ::testing::Test {
 protected:
  QString Dec(int id, const QByteArray& value) {
    // The decoder takes its row from the shared state, so this must be set before the call. The
    // encoder gets the row as an argument.
    ctx.Part<ModbusParState>().RegRowCur = RegMapRowOfId(id);
    return DecModbusParValue(ctx, 1, static_cast<int>(value.size()), value);
  }
  QByteArray Enc(int id, const QString& text) { return EncModbusParValue(ctx, RegMapRowOfId(id), text); }
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
};

TEST_F(ModbusValue, DecodesByValueType) {
  struct Case {
    int id;
    QByteArray value;
    const char* text;
  };
  const QList<Case> cases = {
      {21, shell::DWordToStr4(3), "3"},                            // type 1
      {62, shell::Int64ToStr8(1234567), "1234.567"},                // type 15: thousandths
      {62, shell::Int64ToStr8(-1500), "-1.500"},
      {18, QByteArray::fromHex("FB000000"), "-5"},                  // type 16: first byte, signed
      {38, shell::DWordToStr4(1), "МПа"},                           // type 12
      {38, shell::DWordToStr4(0), "кгс/см2"},
      {114, shell::DWordToStr4(1), "украинский"},                   // type 22
      {114, shell::DWordToStr4(0), "русский"},
      {113, shell::SingleToStr4(1.25f), "1.25000"},                 // type 20: 5 places
      {137, shell::DWordToStr4(5), "интер.зап.30мин."},             // type 23
      {137, shell::DWordToStr4(9), "зап._по_измен."},
      {111, shell::DWordToStr4(1) + shell::DWordToStr4(30), "клапан открыт"},  // type 19
  };
  for (const Case& c : cases) EXPECT_EQ(Dec(c.id, c.value), QString::fromUtf8(c.text)) << c.id;
  EXPECT_EQ(Dec(46, shell::ToCp1251(QStringLiteral("Газ")) + QByteArray(29, ' ')).trimmed(), QStringLiteral("Газ"));
  // Decoding id 111 in the loop above left this behind: its second number is 30, and twice that is
  // 60.
  EXPECT_EQ(ctx.Part<CorrectRecord>().Text(QStringLiteral("lTimeVent")), QStringLiteral("60")) << "the valve time, doubled";
  EXPECT_EQ(Dec(80, shell::DWordToStr4(6)), QStringLiteral("ОПТР.ВЧ")) << "the two low bits of the pulse output";
  // Changed after the table has run, because the texts expected there for id 137 belong to the
  // edition the context starts with.
  ctx.shell.ProgEdition = 8;
  EXPECT_FALSE(Dec(137, shell::DWordToStr4(6)).isEmpty()) << "edition 8 uses the 7-mode texts";
}

TEST_F(ModbusValue, EncodesTheWrittenValueFields) {
  EXPECT_EQ(Enc(21, QStringLiteral(" 12 ")), shell::DWordToStr4(12));
  EXPECT_EQ(Enc(33, QStringLiteral("-12.5")), shell::SingleToStr4(-12.5f));
  // The value is stored in thousandths: 12.5 * 1000 = 12500.
  EXPECT_EQ(Enc(62, QStringLiteral("12.5")), shell::Int64ToStr8(12500)) << "MilliDigits as 8 bytes";
  EXPECT_EQ(Enc(20, QStringLiteral("09")), QByteArray::fromHex("09000000")) << "the hour as one byte";
  EXPECT_EQ(Enc(45, QStringLiteral("abc")).size(), 32);
  EXPECT_EQ(Enc(114, QStringLiteral("русский")), shell::DWordToStr4(0));
  EXPECT_EQ(Enc(114, QStringLiteral("украинский")), shell::DWordToStr4(1));
  EXPECT_TRUE(Enc(113, QStringLiteral("1")).isEmpty()) << "type 20 is not written";
  EXPECT_TRUE(Enc(80, QStringLiteral("ГЕРКОН")).isEmpty()) << "no encoder for pulse-output texts";
  // In edition 5 the same parameter is written as a plain number, so 2 encodes where a text gave
  // nothing above.
  ctx.shell.ProgEdition = 5;
  EXPECT_EQ(Enc(80, QStringLiteral("2")), shell::DWordToStr4(2));
  int asked = 0;
  // The category bytes come from the hook and are passed on unchanged; the counter shows that it
  // is asked exactly once.
  ctx.Part<ModbusHooks>().EncConsumerCat = [&](const QString&) {
    ++asked;
    return shell::DWordToStr4(3);
  };
  EXPECT_EQ(Enc(81, QStringLiteral("x")), shell::DWordToStr4(3));
  EXPECT_EQ(asked, 1);
}

}  // namespace
