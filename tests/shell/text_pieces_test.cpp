/*
 * Checks the cleaners of control characters on texts decoded from code page 1251, and the builders
 * of report lines. The cleaners differ in which characters they drop or blank, so one sample goes
 * through several of them. PrintCharLine alone needs a context, as it writes through the WrRepLine
 * slot.
 */
#include <gtest/gtest.h>

#include "shell/codec1251.h"
#include "shell/hooks.h"
#include "shell/report_pieces.h"
#include "shell/text_clean.h"
#include "support/temp_home.h"

namespace {

using namespace shell;

TEST(TextClean, ControlCharacterRules) {
  // The length is given because the first byte is 0, which would end a plain C string.
  const QString s = FromCp1251(QByteArray("\x00\x01\x02\x0A\x0D\x0F\x10\x14\x15\x1F a\xB9", 13));
  EXPECT_EQ(DropCtrlChars20(s), FromCp1251("\x15\x1F a\xB9"));
  EXPECT_EQ(DropCtrlChars(s), FromCp1251(" a\xB9"));
  EXPECT_EQ(DropCtrlCharsW(s), FromCp1251(" a\xB9"));
  // Six blanks stand for 00, 01, 02, 0A, 0D and 0F; the codes from 10 up stay.
  EXPECT_EQ(CtrlCharsToBlank(s), FromCp1251("      \x10\x14\x15\x1F a\xB9"));
  EXPECT_EQ(DropFrameCtrlChars(s), FromCp1251("\x0F\x10\x14\x15\x1F a\xB9"));
  EXPECT_EQ(NumSignToN(s).right(2), "aN");
  EXPECT_EQ(DigitsAndMinusOnly(" -1a2 3.5 "), "-1235");
}

TEST(TextClean, FrameViewKeepsEveryPrintableByteOfALongReply) {
  QByteArray reply;
  for (int i = 0; i < 258; ++i) reply += char(i % 256);
  QByteArray kept;
  for (char c : reply)
    if (!(c == 0 || c == 1 || c == 2 || c == 0x0A || c == 0x0D)) kept += c;
  EXPECT_EQ(ToCp1251(DropFrameCtrlChars(FromCp1251(reply))), kept);
  // Five values are dropped, and 0 and 1 come twice because 256 and 257 wrap, which leaves 251.
  EXPECT_EQ(kept.size(), 258 - 5 - 2);
}

TEST(ReportPieces, LinePieces) {
  EXPECT_EQ(Dashes(3), "---");
  EXPECT_EQ(Dashes(0), "");
  EXPECT_EQ(DashesMin1(0), "-");
  EXPECT_EQ(DashesMin1(2), "--");
  // The width counts both bars here, while CellBoxed adds its bars outside the width.
  EXPECT_EQ(TableRuleLine(5), "|---|");
  EXPECT_EQ(TableRuleLine(2), "||");
  EXPECT_EQ(TableRuleLine(3), "|-|");
  EXPECT_EQ(CellBoxed("ab", 4), "|ab  |");
  EXPECT_EQ(CellLeft("ab", 4), "|ab  ");
  EXPECT_EQ(CellLeft("abcdef", 3), "|abcdef");
}

TEST(ReportPieces, PrintCharLineWritesToTheReportFile) {
  testsupport::TempHome home;
  PrintCharLine(home.ctx(), '=', 3);  // no report file bound: nothing happens
  QStringList lines;
  home.ctx().Part<Hooks>().WrRepLine = [&](const QString& l) { lines << l; };
  PrintCharLine(home.ctx(), '=', 4);
  // A count of 0 still writes a line, an empty one.
  PrintCharLine(home.ctx(), '-', 0);
  EXPECT_EQ(lines, (QStringList{"====", ""}));
}

}  // namespace
