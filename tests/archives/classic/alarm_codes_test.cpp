/*
 * Compares the alarm code texts with literal expected lines: the fixed-width rows and captions of
 * the code window, and the list that PrnAlarmCodeList hands line by line to a callback. Languages
 * are passed as numbers, 1 Ukrainian, 2 Russian and 3 English; 0 stands for a language without
 * texts. The printed rows are checked a second time against AlarmCodeText and the masks of
 * AlarmCodes, so the table and the printout cannot drift apart.
 */
#include <gtest/gtest.h>

#include "archives/classic/alarm_codes.h"

namespace {

TEST(AlarmCodes, WindowLinesPadNumberAndDescription) {
  // A window line is 61 characters wide: number and point padded to 4, the description, then dots.
  // Here 4 + 39 + 18 = 61.
  EXPECT_EQ(archives::AlarmCodeLine(1, 2),
            "1.  Выход из строя преобразователя давления" + QString(18, '.'));
  const QString ru10 = archives::AlarmCodeLine(10, 2);
  EXPECT_EQ(ru10, "10. Напряжение питания корректора меньше 2,85 В" + QString(14, '.'));
  EXPECT_EQ(ru10.size(), 61);
  EXPECT_EQ(archives::AlarmCodeLine(10, 3), "10. The supply voltage of the corrector is less than 2.85 V..");
  EXPECT_EQ(archives::AlarmCodeLine(21, 1), "21. Вплив зовн.магнітного поля на датчик витрати" + QString(13, '.'));
  // Language 0 has no description, so the dots fill the whole 57 characters behind the number.
  EXPECT_EQ(archives::AlarmCodeLine(5, 0), "5.  " + QString(57, '.'));
  // The column shows six digits, although the table's own mask for code 1 is "00001", as the
  // printed rows below prove.
  EXPECT_EQ(archives::AlarmMaskColumn().first(), "000001");
  EXPECT_EQ(archives::AlarmMaskColumn().last(), "100000");
  EXPECT_EQ(archives::AlarmShortNameColumn().size(), archives::kAlarmCodeCount);
}

TEST(AlarmCodes, WindowCaptionsInTheThreeLanguages) {
  EXPECT_EQ(archives::AlarmWindowCaptions(1).caption, "аварії");
  EXPECT_EQ(archives::AlarmWindowCaptions(1).label2, "коректори \"ТАВО-Н\"");
  EXPECT_EQ(archives::AlarmWindowCaptions(1).label4, "Вихід - \"Esc\"");
  EXPECT_EQ(archives::AlarmWindowCaptions(2).caption, "АВАРИИ");
  EXPECT_EQ(archives::AlarmWindowCaptions(2).label2, "корректоры \"ТАВО-Н\"");
  EXPECT_EQ(archives::AlarmWindowCaptions(2).label3,
            "    Наименование внештатной ситуации                    Краткое    Код");
  EXPECT_EQ(archives::AlarmWindowCaptions(3).label2, "\"TAVO-N\" correctors");
  EXPECT_EQ(archives::AlarmWindowCaptions(3).label4, "Exit - \"Esc\"");
}

// Printed line: number in two digits, description, dots up to 53, two blanks, short name
// padded to 12, one blank, mask.
TEST(AlarmCodes, PrintedListLineByLineInTheThreeLanguages) {
  struct Case {
    int lang;
    QString title;
    QString line1, line10, line21;
  } cases[] = {
      {1, "                Коди аварійних ситуацій:",
       "01 Вихід з ладу перетворювача тиску" + QString(21, '.') + "  Perr         00001",
       "10 Напруга живлення коректора менша 2,85 В" + QString(14, '.') + "  U<2,85       00200",
       "21 Вплив зовн.магнітного поля на датчик витрати" + QString(9, '.') + "  MagErr       100000"},
      {2, "                 Коды  аварийных ситуаций:",
       "01 Выход из строя преобразователя давления" + QString(14, '.') + "  Perr         00001",
       "10 Напряжение питания корректора меньше 2,85 В" + QString(10, '.') + "  U<2,85       00200",
       "21 Возд.внешнего магнитного поля на датчик расхода" + QString(6, '.') + "  MagErr       100000"},
      {3, "                 Alarm codes:",
       "01 Pressure transducer failure" + QString(26, '.') + "  Perr         00001",
       "10 The supply voltage of the corrector is less than 2.85 V  U<2,85       00200",
       "21 Impact of an external magnetic field on the flow sensor  MagErr       100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    QStringList written;
    archives::PrnAlarmCodeList(c.lang, [&](const QString& line) { written << line; });
    // Blank line and "////", the title, 21 rows, then "/////" and a blank line: 26 in all. Row n
    // is therefore written[2 + n], code 10 at index 12.
    ASSERT_EQ(written.size(), 2 + 1 + 21 + 2);
    EXPECT_EQ(written[0], "");
    EXPECT_EQ(written[1], "////");
    EXPECT_EQ(written[2], c.title);
    EXPECT_EQ(written[3], c.line1);
    // The English text of code 10 has 55 characters, more than the 53 of its field. It is neither
    // cut nor dotted, and name and mask move two places to the right.
    EXPECT_EQ(written[12], c.line10);
    EXPECT_EQ(written[23], c.line21);
    EXPECT_EQ(written[24], "/////");
    EXPECT_EQ(written[25], "");
    for (int n = 1; n <= archives::kAlarmCodeCount; ++n) {
      const QString& line = written[2 + n];
      EXPECT_TRUE(line.startsWith(QString::number(n).rightJustified(2, '0') + ' ' +
                                  archives::AlarmCodeText(n, c.lang)));
      // The blank in front makes the whole mask count, not just its last digits; the table is
      // indexed from 0, hence n - 1.
      EXPECT_TRUE(line.endsWith(' ' + archives::AlarmCodes()[n - 1].mask));
    }
  }
  EXPECT_EQ(archives::AlarmCodeListLines(0), QStringList({"", "////", "/////", ""}))
      << "another language: neither title nor rows";
}

}  // namespace
