/*
 * Covers the two translations between the program's data and the system: Windows-1251 bytes to and
 * from QString, and backslash paths to full paths below the program folder. The codec must lose
 * nothing on the way from bytes to text and back, while text to bytes may lose characters that the
 * code page lacks.
 */
#include <gtest/gtest.h>

#include "shell/codec1251.h"
#include "shell/paths.h"
#include "support/temp_home.h"

namespace {

// Includes byte 98, which Windows-1251 leaves unassigned; it has to survive as U+0098 for the
// round trip to hold. The loop then ties the one-character decoder to the same table.
TEST(Codec1251, RoundTripsEveryByte) {
  QByteArray all(256, Qt::Uninitialized);
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  const QString text = shell::FromCp1251(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(shell::ToCp1251(text), all);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(shell::FromCp1251Char(all[i]), text[i]) << "byte " << i;
}

TEST(Codec1251, MapsCyrillicAndSigns) {
  struct Case { QString text; QByteArray bytes; };
  const Case cases[] = {
      {QStringLiteral("АЯая"), QByteArray("\xC0\xDF\xE0\xFF")},
      {QStringLiteral("ЁёІіЇїЄєҐґ"), QByteArray("\xA8\xB8\xB2\xB3\xAF\xBF\xAA\xBA\xA5\xB4")},
      {QStringLiteral("№°—"), QByteArray("\xB9\xB0\x97")},
      {QStringLiteral("Tavo-3.66"), QByteArray("Tavo-3.66")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::ToCp1251(c.text), c.bytes) << c.text.toStdString();
    EXPECT_EQ(shell::FromCp1251(c.bytes), c.text);
  }
}

// A text of ASCII bytes decodes as the same characters, and a byte of the upper half among
// them, wherever it stands, still decodes by the code page.
TEST(Codec1251, DecodesUpperBytesAmongAscii) {
  // Some literals are split after the escape because a hex escape runs on over every hex digit:
  // the "bc" after C0 would otherwise become part of the number.
  struct Case { QByteArray bytes; QString text; };
  const Case cases[] = {
      {QByteArray("G4;0378\t~\x7f\x01"), QString::fromLatin1("G4;0378\t~\x7f\x01")},
      {QByteArray("\xC0" "bc"), QStringLiteral("Аbc")},
      {QByteArray("ab\xB9" "c"), QStringLiteral("ab№c")},
      {QByteArray("abc\x98"), QStringLiteral("abc\u0098")},
      {QByteArray("\xFF"), QStringLiteral("я")},
      {QByteArray(40, 'x') + "\xA8", QString(40, u'x') + QStringLiteral("Ё")},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::FromCp1251(c.bytes), c.text) << c.bytes.toHex().toStdString();
  EXPECT_TRUE(shell::FromCp1251(QByteArray()).isEmpty());
}

TEST(Codec1251, CharacterOutsideTheCodePageBecomesQuestionMark) {
  EXPECT_EQ(shell::ToCp1251(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

// Only the relative part is rewritten: its leading separators go and its backslashes become
// slashes. The program folder keeps its own backslash, which is a legal name character on Unix
// systems, and gets a closing slash if it lacks one.
TEST(ProgPaths, BuildsDataPathsBelowTheProgramFolder) {
  const shell::ProgPaths paths("/opt/tavo");
  EXPECT_EQ(paths.DirProg(), "/opt/tavo/");
  EXPECT_EQ(paths.Full("Work\\FileInRS.000"), "/opt/tavo/Work/FileInRS.000");
  EXPECT_EQ(paths.Full("Join\\j_2412\\j_241231.db"), "/opt/tavo/Join/j_2412/j_241231.db");
  EXPECT_EQ(paths.Full("EEx_NewC/pb_A.prb"), "/opt/tavo/EEx_NewC/pb_A.prb");
  EXPECT_EQ(paths.Full("\\/\\Work\\a.000"), "/opt/tavo/Work/a.000") << "leading separators of either kind";
  EXPECT_EQ(paths.Full("\\"), "/opt/tavo/");
  EXPECT_EQ(paths.Full(""), "/opt/tavo/");
  EXPECT_EQ(shell::ProgPaths("/opt/a\\b").Full("c\\d"), "/opt/a\\b/c/d") << "the program folder kept as given";
}

TEST(ProgPaths, TavoHomeOverridesTheExecutableFolder) {
  // The variable belongs to the whole process, so its old value is kept and put back for the later
  // tests. The check between is an EXPECT, which lets the restoring run even when it fails.
  const QByteArray old = qgetenv("TAVO_HOME");
  qputenv("TAVO_HOME", "/tmp/some home");
  EXPECT_EQ(shell::ProgPaths::FromEnvironment().DirProg(), "/tmp/some home/");
  // A null array means the variable was not set at all, which differs from set but empty.
  if (old.isNull()) qunsetenv("TAVO_HOME"); else qputenv("TAVO_HOME", old);
}

}  // namespace
