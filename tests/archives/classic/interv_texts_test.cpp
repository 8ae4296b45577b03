/*
 * Checks how the hex text of an intervention record becomes a parameter name with an old and a new
 * value. Code builds the record, Texts passes it to InterventionRecText with the fixture's
 * environment, and the stub callbacks there return recognisable texts, so a result shows whether a
 * name or value came from the environment or from the decoder itself. The role helpers are tested
 * apart, on the first two bytes alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "archives/classic/interv_texts.h"
#include "shell/state.h"

using namespace archives;

namespace {

// Hex text of a record's code part: parameter, kind and role, old and new value.
QString Code(int parNo, int kind, int role, const QString& oldHex, const QString& newHex) {
  // Two bytes, then four for each value: parameter 140, kind 2 and role 3 give 8C23, because the
  // kind takes the high half of the second byte and the role the low half.
  return QStringLiteral("%1%2%3%4")
      .arg(parNo, 2, 16, QChar('0'))
      .arg(kind * 16 + role, 2, 16, QChar('0'))
      .arg(oldHex, newHex)
      .toUpper();
}

// The float's bytes in memory order, so on a little-endian machine 1.5 gives 0000c03f; Code turns
// the letters to upper case.
QString Single(float v) {
  QByteArray b(4, '\0');
  std::memcpy(b.data(), &v, 4);
  return QString::fromLatin1(b.toHex());
}

class IntervTextsTest : public ::testing::Test {
 protected:
  IntervTextsTest() {
    env.pressUnitText = "кгс/см2";
    env.pulseWeight = 10;
    // An on/off value is the first byte masked by the second; the other lists use only the first
    // byte or show both.
    env.valueText = [](IntervList list, quint8 b1, quint8 b2) {
      if (list == IntervList::OnOff) return QString((b1 & b2) ? "ON" : "OFF");
      if (list == IntervList::Gas) return QString("gas%1").arg(b1);
      return QString("list%1:%2").arg(int(list)).arg(b1);
    };
    env.parName = [](int n) { return QString("P%1").arg(n); };
  }
  IntervResult Texts(const QString& hex) { return InterventionRecText(sh, env, hex); }
  shell::State sh;
  IntervEnv env;
};

}  // namespace

TEST_F(IntervTextsTest, PasswordChangeHidesTheDigits) {
  const IntervResult r = Texts(Code(140, 2, 3, "39300000", "D2040000"));
  EXPECT_EQ(r.IntervParName, "Смена_пароля");
  EXPECT_EQ(r.IntervOldText, "XXXX");
  EXPECT_EQ(r.IntervNewText, "XXXX");
  // The same value bytes under another parameter show their digits, so the hiding hangs on number
  // 140. The low byte comes first: 3930 is 0x3039, or 12345.
  const IntervResult plain = Texts(Code(99, 2, 3, "39300000", "D2040000"));
  EXPECT_EQ(plain.IntervParName, "P99");
  EXPECT_EQ(plain.IntervOldText, "12345");
  EXPECT_EQ(plain.IntervNewText, "1234");
}

TEST_F(IntervTextsTest, ValuesByKind) {
  struct Case {
    QString hex;
    const char16_t* name;
    const char16_t* oldText;
    const char16_t* newText;
  };
  // In the kind 5 rows the second byte picks the setting and the same bit of the first gives its
  // state: 0002 is the unit bit clear, 0202 set. For parameter 97, E803 is 1000, and the pulse
  // weight of 10 makes it 100.00. F6 is read as signed, giving -10, and the address is shown one
  // above the stored byte. Gas code 6 and the unknown kind 8 give empty texts although the stubs
  // would supply some.
  const Case cases[] = {
      {Code(16, 0, 1, "05000000", "FF000000"), u"время_усреднения", u"12(сек)", u"0(сек)"},
      {Code(26, 0, 1, "0A000000", "F6000000"), u"новая_батарея", u"10(A*час)", u"-10(A*час)"},
      {Code(8, 5, 1, "00020000", "02020000"), u"единица_изм.", u"кгс/см2", u"МПа"},
      {Code(8, 5, 1, "00800000", "80800000"), u"Тип_термопреобр.", u"W100=1.391", u"W100=1.385"},
      {Code(8, 5, 1, "00040000", "04040000"), u"терминатор_RS232", u"OFF", u"ON"},
      {Code(52, 1, 1, "0F800000", "34120000"), u"Сигнал_изм.аварии", u"800F", u"1234"},
      {Code(97, 2, 1, "E8030000", "D0070000"), u"P97", u"100.00", u"200.00"},
      {Code(45, 3, 1, Single(1.5f), Single(2.f)), u"P45", u"1.500 (кгс/см2)", u"2.000 (кгс/см2)"},
      {Code(101, 3, 1, Single(87.5f), Single(90.f)), u"P101", u"87.5%", u"90.0%"},
      {Code(105, 7, 1, "41420143", "44454647"), u"Наименование_счетч.", u"ABC...", u"DEFG..."},
      {Code(12, 6, 1, "00000000", "04000000"), u"адрес_в_системе", u"1", u"5"},
      {Code(31, 6, 1, "05000000", "06000000"), u"название_газа", u"gas5", u""},
      {Code(9, 8, 1, "01000000", "02000000"), u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex.toStdString());
    const IntervResult r = Texts(c.hex);
    EXPECT_EQ(r.IntervParName, QString::fromUtf16(c.name));
    EXPECT_EQ(r.IntervOldText, QString::fromUtf16(c.oldText));
    EXPECT_EQ(r.IntervNewText, QString::fromUtf16(c.newText));
  }
}

TEST_F(IntervTextsTest, PressuresInMPaAndAMissingPulseWeight) {
  env.pressMPa = true;
  env.pressUnitText = "МПа";
  // The record holds kgf/cm2 even when MPa is shown: 10.19716 times 0.0980665 is 1.0000, now with
  // four decimals instead of three.
  const IntervResult r = Texts(Code(45, 3, 1, Single(10.19716f), Single(0.f)));
  EXPECT_EQ(r.IntervOldText, "1.0000 (МПа)");
  env.pulseWeight.reset();  // the meter reading cannot be worked out: no value rather than a false one
  const IntervResult meter = Texts(Code(97, 2, 1, "E8030000", "D0070000"));
  EXPECT_EQ(meter.IntervOldText, "");
  EXPECT_EQ(meter.IntervParName, "P97");
}

TEST(WhoRole, RolesAndUnknownInEachLanguage) {
  EXPECT_EQ(WhoRoleText("0C21", 2), "ОПЕР._A");
  EXPECT_EQ(WhoRoleText("0C27", 2), "ПОВ-ЛЬ");
  EXPECT_EQ(WhoRoleText("0C27", 1), "ПОВЕРЯЧ");
  EXPECT_EQ(WhoRoleText("0C24", 3), "MASTER_E");
  EXPECT_EQ(WhoRoleText("0C20", 2), "НЕИЗ-ЫЙ");
  // 9F splits into kind 9 and role 15; neither needs to be known for a text to come back.
  EXPECT_EQ(WhoRoleText("0C9F", 3), "UNKNOWN");  // an unknown kind still has its role column
  EXPECT_EQ(IntervParNo("8C21"), 140);
  EXPECT_EQ(IntervKind("8C21"), 2);
}
