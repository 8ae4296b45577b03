/*
 * Pins down how numbers are read from text and written back, mostly through tables of inputs with
 * exact expected results. Functions that need a context get one from a TempHome, whose settings
 * choose the decimal places or the energy unit and whose ui() gathers the messages that failed
 * conversions show. Reading is judged by both the value returned and the message left behind. The
 * variants that work on bytes or go straight to a value are held against the QString functions,
 * partly over generated inputs, so a change to one side alone shows up here.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <bit>
#include <vector>
#include <clocale>
#include <limits>

#include "shell/energy_units.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "support/temp_home.h"

namespace {

using namespace shell;

const QString kConvError = QStringLiteral("ОШИБКА ПРЕОБРАЗОВАНИЯ \"Str->Real\"");

TEST(NumberText, Checks) {
  struct Case { QString text; bool digit, integer, hex, real; };
  // The checks look at which characters occur more than at whether a number can be read: "--"
  // passes as integer and "E" as hex. "1 000.5" passes as real although TextToRealSafe cannot
  // convert it. The exponent letter must be a capital, while hex digits may be of either case.
  const Case cases[] = {
      {"", false, false, false, false},
      {" 12 ", true, true, true, true},
      {"-", false, true, false, false},
      {"--", false, true, false, false},
      {".", false, false, false, false},
      {"E", false, false, true, false},
      {"1aF", false, false, true, false},
      {"1 000.5", false, false, false, true},
      {"1.5E3", false, false, false, true},
      {"1.5e3", false, false, false, false},
      {"1,5", false, false, false, false},
  };
  for (const Case& c : cases) {
    const std::string t = c.text.toStdString();
    EXPECT_EQ(IsDigitText(c.text), c.digit) << t;
    EXPECT_EQ(IsIntText(c.text), c.integer) << t;
    EXPECT_EQ(IsHexText(c.text), c.hex) << t;
    EXPECT_EQ(IsRealText(c.text), c.real) << t;
  }
  EXPECT_FALSE(HasNonSignChars("+-.E"));
  EXPECT_TRUE(HasNonSignChars(" "));
  // In C++ -3 % 2 is -1, not 1, so a parity check that compares the remainder with 1 would take -3
  // for even.
  EXPECT_TRUE(IsEven(-4));
  EXPECT_FALSE(IsEven(-3));
  EXPECT_TRUE(CharToBool('1'));
  EXPECT_FALSE(CharToBool('T'));
  EXPECT_EQ(BoolToChar(false), '0');
  EXPECT_EQ(BoolToChar(true), '1');
}

TEST(NumberText, TextToRealReportsOnlyWhatTheRulesSay) {
  struct Case { QString text; double value; bool reported; };
  // A failed conversion gives 0 in two ways. Text with a foreign character, such as the comma in
  // "1,5" or the small e in "1.5e3", fails silently, and so does "--". Text made of allowed
  // characters in an order that is no number, such as "1-2" or "E5", is reported, as are empty
  // text and the overflow in "1E999". A leading blank is accepted, a trailing one is not.
  const Case cases[] = {
      {"", 0, true},          {"abc", 0, false},       {"1,5", 0, false},
      {"1.5E3", 1500, false}, {"1.5e3", 0, false},     {"1 000.5", 0, true},
      {" 12.5", 12.5, false}, {"12.5 ", 0, true},      {"--", 0, false},
      {"-.5", -0.5, false},   {"5.", 5, false},        {"1-2", 0, true},
      {"E5", 0, true},        {"1E999", 0, true},      {"+2.25E-1", 0.225, false},
  };
  for (const Case& c : cases) {
    // A new home for each case keeps its message list free of earlier cases, so comparing the
    // whole list also catches a message shown twice.
    testsupport::TempHome home;
    EXPECT_DOUBLE_EQ(TextToRealSafe(home.ctx(), c.text), c.value) << c.text.toStdString();
    EXPECT_EQ(home.ui().messages, c.reported ? QStringList{kConvError} : QStringList{}) << c.text.toStdString();
    testsupport::TempHome bytes;  // the same text kept as code-page bytes
    EXPECT_DOUBLE_EQ(BytesToRealSafe(bytes.ctx(), c.text.toLatin1()), c.value) << c.text.toStdString();
    EXPECT_EQ(bytes.ui().messages, home.ui().messages) << c.text.toStdString();
  }
  // Bytes past ASCII (a Cyrillic letter, a no-break space) are no real text either.
  for (const QByteArray& text : {QByteArray("1\xC0"), QByteArray("\xA0" "5")}) {
    // The second text is built from two literals because a hex escape takes in all hex digits that
    // follow, so "\xA05" would be read as one escape.
    testsupport::TempHome home;
    EXPECT_EQ(BytesToRealSafe(home.ctx(), text), 0.0) << text.toHex().toStdString();
    EXPECT_TRUE(home.ui().messages.isEmpty()) << text.toHex().toStdString();
  }
  // Correctly rounded: the double QString::toDouble gives, to the last bit.
  for (const char* text : {"0.1", "1000.125", "2.2250738585072014E-308", "9007199254740993", "-4.9406564584124654E-324",
                           "123456789012345678901234567890.123456789"}) {
    testsupport::TempHome home;
    // EXPECT_EQ is needed here, since EXPECT_DOUBLE_EQ lets results differ by a few last-place
    // units. 9007199254740993 is 2^53 + 1, halfway between two doubles, and must round to the even
    // one, 9007199254740992.
    EXPECT_EQ(TextToRealSafe(home.ctx(), text), QString(text).toDouble()) << text;
    EXPECT_EQ(BytesToRealSafe(home.ctx(), text), QString(text).toDouble()) << text;
  }
}

TEST(NumberText, ConversionErrorGoesToThePollLogWhileAPollRuns) {
  testsupport::TempHome home;
  QStringList logged;
  bool polling = true;
  // The return value says whether the hook took the message. On true nothing reaches ui(); on
  // false the same text is shown there instead. The lambda holds polling by reference, so clearing
  // the flag below changes its answer without installing it again.
  home.ctx().Part<Hooks>().PollLogRed = [&](const QString& t) {
    if (polling) logged << t;
    return polling;
  };
  EXPECT_EQ(TextToSingleSafe(home.ctx(), ""), 0.0f);
  EXPECT_EQ(logged, QStringList{kConvError});
  EXPECT_TRUE(home.ui().messages.isEmpty());
  polling = false;
  EXPECT_FALSE(IsRealTextWarn(home.ctx(), "  "));
  EXPECT_EQ(home.ui().messages, QStringList{kConvError});
  EXPECT_TRUE(IsRealTextWarn(home.ctx(), "1.5"));
}

TEST(NumberText, Int64AndLengthChecks) {
  struct Case { QString text; qint64 value; };
  // Blanks are dropped wherever they stand, so "12 34" gives 1234 and " - 7 " gives -7, but a tab
  // makes the text invalid. Failure and overflow both give 0 rather than a clamped value, so a
  // caller cannot tell them from a real zero. The lowest qint64 must still be read, although its
  // magnitude, 9223372036854775808, does not fit a positive qint64.
  const Case cases[] = {
      {"-", 0}, {"12 34", 1234}, {"1-2", 0}, {"99999999999999999999", 0},
      {"-9223372036854775808", std::numeric_limits<qint64>::min()}, {"+5", 0}, {"007", 7},
      {"", 0}, {"   ", 0}, {" - 7 ", -7}, {"--7", 0}, {"7-", 0}, {"\t7", 0},
      {QString::fromUtf16(u"\u00A07"), 0},  // a no-break space is no blank
      {QString::fromUtf16(u"\uFF17"), 0}, {QString::fromUtf16(u"\u0667"), 0},  // digits outside ASCII
      {QString(40, ' ') + "42", 42}, {QString(40, '0') + "42", 42},  // longer than a short text
      {"9223372036854775807", std::numeric_limits<qint64>::max()}, {"9223372036854775808", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt64Safe(c.text), c.value) << c.text.toStdString();
  EXPECT_EQ(Int64ToText(-42), "-42");

  testsupport::TempHome home;
  // 32 characters is the last length accepted without a message, and 33 the first one refused.
  EXPECT_TRUE(CheckLen32(home.ctx(), QString(32, 'x')));
  EXPECT_TRUE(home.ui().messages.isEmpty());
  EXPECT_FALSE(CheckLen32(home.ctx(), QString(33, 'x')));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Ошибка!!! В строке больше 32 символов")});
}

TEST(NumberText, FloatToTextTrim) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { int width, places; double value; QString text; };
  // Trailing zeros stay in the cases with up to 4 places and go in those with 6 or more. Exact
  // halves round away from zero, 0.125 to 0.13, but 1.005 is stored slightly below its decimal
  // value and gives 1.00. With 7 places 1.23456789 becomes 1.2345679 and then loses its last
  // digit, where rounding straight to 6 would give 1.234568. NaN, infinity and tiny negatives give
  // a zero without a sign. Huge values keep 18 significant digits followed by zeros, and a width
  // that is too small cuts nothing.
  const Case cases[] = {
      {9, 4, 2.5, "2.5000"},     {1, 6, 2.5, "2.5"},         {9, 0, 123.0, "123"},
      {9, 4, 12.34, "12.3400"},  {9, 6, 12.34, "12.34"},     {9, 6, 5.0, "5"},
      {9, 7, 1.23456789, "1.234567"},                        {9, 2, -0.001, "0.00"},
      {9, 2, std::nan(""), "0.00"}, {9, 2, -inf, "0.00"},    {9, 0, 2.5, "3"},
      {9, 2, 0.125, "0.13"},     {9, 2, -0.125, "-0.13"},    {9, 2, 1.005, "1.00"},
      {3, 1, 1234.5, "1234.5"},  {9, 2, 9.995, "9.99"},      {9, 1, 9.96, "10.0"},
      {9, 0, 1e20, "100000000000000000000"},                 {9, 3, -273.15, "-273.150"},
      {9, 20, 1.5, "1.5"},       {9, 255, -1e-300, "0"},     {9, 6, -0.0000004, "0"},
      {9, 2, 1e300, "100000000000000005" + QString(283, '0') + ".00"},
      {9, 255, std::numeric_limits<double>::max(), "179769313486231571" + QString(291, '0')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToTextTrim(quint8(c.width), quint8(c.places), c.value), c.text)
        << c.width << " " << c.places << " " << c.value;
    QByteArray bytes("a longer text than the number");  // replaced whole
    FloatToTextTrimInto(bytes, quint8(c.width), quint8(c.places), c.value);
    EXPECT_EQ(bytes, c.text.toLatin1()) << c.width << " " << c.places << " " << c.value;
  }
}

TEST(NumberText, FloatToText95KeepsLeadingBlanks) {
  struct Case { double value; QString text; };
  // The blanks fit a field of nine characters with five places whose trailing zeros are cut after
  // padding: 1.25 is first 1.25000, seven characters, so two blanks remain in front. 17 becomes
  // 17.00000, eight characters, and keeps one. Longer numbers overrun the field and get none.
  const Case cases[] = {
      {1.25, "  1.25"},   {17.0, " 17"},       {-1.5, " -1.5"},           {0.000001, "  0"},
      {0.5, "  0.5"},     {-1234.5, "-1234.5"}, {123456.123456, "123456.12346"},
      {std::nan(""), "  0"}, {1e20, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToText95(c.value), c.text) << c.value;
    QByteArray bytes("a longer text than the number");  // replaced whole, without the blanks
    FloatToText95Into(bytes, c.value);
    EXPECT_EQ(bytes, c.text.trimmed().toLatin1()) << c.value;
  }
}

// Significant digits as Qt writes them, the exponent with a capital E, no plus sign and no
// leading zeros.
TEST(NumberText, FloatToGeneralWritesTheExponentShort) {
  // The exponent form starts when the decimal exponent reaches the number of digits: at 6 digits
  // 123456 stays plain, while 1234567 has exponent 6 and becomes 1.23457E6. With 15 digits 1e10 is
  // still written out.
  const std::tuple<double, int, const char*> cases[] = {
      {1.5, 6, "1.5"},           {0, 6, "0"},
      {-2.25, 6, "-2.25"},       {123456789.0, 6, "1.23457E8"},
      {1.5e-7, 6, "1.5E-7"},     {-3e20, 6, "-3E20"},
      {1e100, 6, "1E100"},       {2.5e-100, 6, "2.5E-100"},
      {1e-5, 15, "1E-5"},        {123456.0, 6, "123456"},
      {1234567.0, 6, "1.23457E6"}, {1e10, 15, "10000000000"},
  };
  for (const auto& [value, digits, text] : cases) EXPECT_EQ(FloatToGeneral(value, digits), text) << value;
}

TEST(NumberText, MilliToText) {
  struct Case { int decimals; qint64 v; QString text, plus1; };
  // The value counts thousandths, and VolDecimals sets the places, with plus1 asking for one more.
  // Halves round away from zero on the decimal digits: 12345 at two places is 12.35, and -50 at
  // one place is -0.1. The qint64 limits must keep their last three digits, which a detour through
  // double would lose, because doubles of that size have no fractional part.
  const Case cases[] = {
      {3, 12345, "12.345", "12.3450"},  {3, 5120, "5.120", "5.1200"},
      {3, 999999, "999.999", "999.9990"}, {3, -10500, "-10.500", "-10.5000"},
      {3, -500, "-0.500", "-0.5000"},   {2, 12345, "12.35", "12.345"},
      {2, 999995, "1000.00", "999.995"}, {0, 1600, "2", "1.6"},
      {0, 1499, "1", "1.5"},            {6, 12345, "12.345", "12.345"},
      {3, std::numeric_limits<qint64>::min(), "-9223372036854775.808", "-9223372036854775.8080"},
      {3, std::numeric_limits<qint64>::max(), "9223372036854775.807", "9223372036854775.8070"},
      {1, -50, "-0.1", "-0.05"},        {7, 1, "0.001", "0.001"},
      {255, 2500, "2.5", "2"},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.VolDecimals = quint8(c.decimals);
    EXPECT_EQ(MilliToText(home.ctx(), c.v), c.text) << c.decimals << " " << c.v;
    EXPECT_EQ(MilliToTextPlus1(home.ctx(), c.v), c.plus1) << c.decimals << " " << c.v;
    QByteArray bytes("a longer text the buffer held before");
    MilliToTextInto(bytes, home.ctx(), c.v);
    EXPECT_EQ(QString::fromLatin1(bytes), c.text) << c.decimals << " " << c.v;
  }
}

// Code-page bytes read as the same text of characters does, to the last bit, with the same
// message: every text of up to four characters from signs, points, digits, exponents (both
// cases), blanks and the letters of "inf" and "nan".
TEST(NumberText, BytesReadAsTheirCharacters) {
  const char alphabet[] = " +-.09E5einfa";
  const int letters = int(sizeof alphabet) - 1;
  // Comparing the bits tells -0.0 from 0.0, which == treats as equal, and lets a NaN match an
  // identical NaN.
  auto same = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
  // Both homes live through the whole run, so their message counts grow together and the first
  // text that only one side reports makes them differ.
  testsupport::TempHome chars, bytes;
  for (int length = 1; length <= 4; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= letters;
    for (int k = 0; k < count; ++k) {
      QByteArray text;
      // Reads k as a number in base 13, the size of the alphabet, lowest digit first, so each k
      // below count gives a different text. For length 2, k = 15 gives 15 % 13 = 2, a minus, then
      // 15 / 13 = 1, a plus: "-+".
      for (int i = 0, rest = k; i < length; ++i, rest /= letters) text += alphabet[rest % letters];
      const double byChars = TextToRealSafe(chars.ctx(), QString::fromLatin1(text));
      const double byBytes = BytesToRealSafe(bytes.ctx(), text);
      ASSERT_TRUE(same(byBytes, byChars)) << text.toStdString() << " " << byBytes << " " << byChars;
      ASSERT_EQ(bytes.ui().messages.size(), chars.ui().messages.size()) << text.toStdString();
    }
  }
  // Equal message counts would prove nothing if no text had been reported at all.
  EXPECT_FALSE(chars.ui().messages.isEmpty());
}

// The numbers the value functions give are the ones the texts read as, to the last bit and
// the sign of a zero, and they say nothing either.
TEST(NumberText, ValuesReadAsTheirTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  testsupport::TempHome home;
  auto same = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
  std::vector<double> reals = {0.0, -0.0, 2.5, -0.001, 0.125, -0.125, 1.005, 9.995, 9.96, -273.15, 1e20, 1e300,
                               -1e-300, 0.1, 3.4028234663852886e38, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min(), std::nan(""), -inf};
  // A fixed seed gives the same inputs on every run, so a failure can be repeated. The unsigned
  // multiplication wraps modulo 2^64, which is well defined.
  quint64 seed = 12345;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed;
  };
  for (int i = 0; i < 300; ++i) {
    // The upper half is taken because the low bits of such a generator repeat after short periods.
    const quint32 bits = quint32(next() >> 32);
    reals.push_back(double(std::bit_cast<float>(bits)));  // a device's single, any bits
    reals.push_back(double(bits) / 1000.0);
  }
  for (const double v : reals)
    for (const int places : {0, 1, 2, 3, 4, 5, 6, 7, 20}) {
      const QString text = FloatToTextTrim(9, quint8(places), v);
      const double value = FloatToTextTrimValue(home.ctx(), quint8(places), v);
      EXPECT_TRUE(same(value, TextToRealSafe(home.ctx(), text))) << text.toStdString() << " " << value;
    }
  std::vector<qint64> millis = {0, 1, -1, 4, -4, 5, -5, 499, 500, -500, 999, 1000, 12345, -10500, 999995, -999995,
                                (qint64(1) << 52) - 1, qint64(1) << 52, -(qint64(1) << 52),
                                std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
  for (int i = 0; i < 300; ++i) {
    millis.push_back(qint64(next() >> 32));
    // The full 64 bits are used here, so negative and very large values come up too, unlike the
    // line above, which stays between 0 and 2^32 - 1.
    millis.push_back(qint64(next()));
  }
  for (const int decimals : {0, 1, 2, 3, 4, 6, 7})
    for (const qint64 v : millis) {
      // Must be set before both calls, since each takes its number of places from the context.
      home.ctx().shell.VolDecimals = quint8(decimals);
      const QString text = MilliToText(home.ctx(), v);
      const double value = MilliToTextValue(home.ctx(), v);
      EXPECT_TRUE(same(value, TextToRealSafe(home.ctx(), text))) << text.toStdString() << " " << value;
    }
  // One home serves the whole test, so this covers every value above: none of the texts written
  // may fail to read back with a message.
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST(NumberText, EnergyUnits) {
  struct Case { quint8 unit; QString text; quint8 places; double factor; };
  // The text is the converted number rounded to the unit's places: 1 times 277.777777777778 at two
  // places is 277.78. Unit 4 has no text, yet it still reports 4 places and leaves the number
  // unchanged.
  const Case cases[] = {
      {1, "0.2388", 4, 0.2388}, {2, "277.78", 2, 277.777777777778}, {3, "1000.0", 1, 1000.0}, {4, "", 4, 1.0},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.UnitIdx = c.unit;
    EXPECT_EQ(GJTextToEnergyText(home.ctx(), "1"), c.text) << int(c.unit);
    EXPECT_EQ(EnergyDecimals(home.ctx()), c.places);
    EXPECT_DOUBLE_EQ(GJToEnergyUnit(home.ctx(), 2.0), 2.0 * c.factor);
  }
}

// The program's notation must not follow the locale: a Russian one uses ",". The
// shell_locale_ru run also puts the C library under a Russian locale.
TEST(NumberText, RussianLocaleChangesNothing) {
  if (!qEnvironmentVariableIsEmpty("TAVO_EXPECT_RU_LOCALE")) {
    // Stops the test if the C library is not really using a comma, as the checks below would then
    // pass without having tested that locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  // The default locale belongs to the whole process, so the old one is kept here and put back at
  // the end for tests that run later.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  ASSERT_EQ(QLocale().decimalPoint(), ",");
  testsupport::TempHome home;
  EXPECT_EQ(FloatToTextTrim(9, 4, 2.5), "2.5000");
  EXPECT_EQ(FloatToText95(1.25), "  1.25");
  // Relies on a new TempHome starting with two volume decimals, since the test does not set
  // VolDecimals itself.
  EXPECT_EQ(MilliToText(home.ctx(), 12345), "12.35");
  EXPECT_DOUBLE_EQ(TextToRealSafe(home.ctx(), "1.5E3"), 1500.0);
  EXPECT_EQ(TextToRealSafe(home.ctx(), "1,5"), 0.0);
  EXPECT_TRUE(home.ui().messages.isEmpty());
  QLocale::setDefault(before);
}

}  // namespace
