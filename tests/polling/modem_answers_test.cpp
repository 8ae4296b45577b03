// Answer classification of the manual modem window and the directory's comment cut.
#include <gtest/gtest.h>

#include "polling/modem_answers.h"

namespace {

// The columns hold what the worded, the numeric and the combined classifier give for the same
// text; 0 means no answer yet. The first row shows the precedence: the words say 1, the digits say
// 2, and the combined code is 1. Rows whose worded result is 0 take the numeric one, so "3" ends
// as 4.
TEST(ModemAnswers, WordedThenNumericCodes) {
  const QString dial = QStringLiteral("ATDP5551234");
  struct Case {
    const char* text;
    int worded, numeric, code;
  } cases[] = {
      {"ATDP5551234\r\r\nCONNECT 9600\r\n", 1, 2, 1},
      {"\r\nNO CARRIER\r\n", 4, 0, 4},  // holds no "OK"
      {"\r\nOK\r\n", 2, 0, 2},
      {"\r\nRING\r\n", 3, 0, 3},
      {"\r\nERROR\r\n", 5, 0, 5},
      {"\r\nNO DIALTONE\r\n", 6, 0, 6},
      {"\r\nBUSY\r\n", 7, 0, 7},
      {"3\r", 0, 4, 4},
      {"1\r", 0, 1, 1},
      {"0\r", 0, 2, 2},
      {"ATDP5551234\r", 0, 0, 0},  // the echo alone: nothing yet
      {"\r\nCONN", 0, 0, 0},        // half an answer waits for the rest
      {"garbage\x01\x02", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(polling::ClassifyModemAnswer(text, dial), c.worded) << c.text;
    EXPECT_EQ(polling::ClassifyModemNumeric(text, dial), c.numeric) << c.text;
    EXPECT_EQ(polling::ClassifyModemText(text, dial), c.code) << c.text;
  }
}

TEST(ModemAnswers, CutCommentKeepsTheEntryWithoutBlanks) {
  struct Case {
    const char* line;
    const char* entry;
  } cases[] = {{"8 044 555 12 34 // ГРП-1", "80445551234"}, {"//справочник телефонов", ""},
               {"5551234", "5551234"}, {"AT&F E0 S0=0 //init", "AT&FE0S0=0"}, {"", ""}};
  // The entry ends at the first "//" and loses its inner blanks too, so "8 044 555 12 34 // ГРП-1"
  // gives 80445551234.
  for (const Case& c : cases) EXPECT_EQ(polling::CutComment(QString::fromUtf8(c.line)), QString::fromUtf8(c.entry)) << c.line;
}

}  // namespace
