#include <QFileInfo>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "shell/codec1251.h"
#include "shell/text_lines.h"
#include "support/temp_home.h"

namespace {

// Every line of a file read whole agrees with the same line read alone, and no line past the
// last one exists.
TEST(TextLines, OneLineReadsAsItDoesInTheWholeFile) {
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"CR LF ends", "a\r\nb\r\n", {"a", "b"}},
      {"LF ends and a last line without an end", "a\nb\r\nc", {"a", "b", "c"}},
      {"empty lines and a lone CR inside a line", "\r\n\nx\ry\r\n", {"", "", "x\ry"}},
      {"a CR before the file's end", "a\r", {"a"}},
      {"code page 1251", shell::ToCp1251("Тип;G4\r\nЛічильник"), {"Тип;G4", "Лічильник"}},
      {"an empty file", "", {}},
      {"a file past 16 KiB", QByteArray(20000, 'x') + "\r\n\xc0", {QString(20000, u'x'), QStringLiteral("А")}},
  };
  testsupport::TempHome home;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    home.Write("PLH_CSV\\list.csv", c.bytes);
    const QString path = home.Path("PLH_CSV\\list.csv");
    EXPECT_EQ(shell::ReadTextLines(path), c.lines);
    for (qsizetype n = 0; n < c.lines.size(); ++n) EXPECT_EQ(shell::ReadTextLine(path, n), c.lines[n]) << n;
    EXPECT_EQ(shell::ReadTextLine(path, c.lines.size()), std::nullopt);
    EXPECT_EQ(shell::ReadTextLine(path, -1), std::nullopt);
  }
  home.Write("PLH_CSV\\list.csv", shell::ToCp1251("Тип\r\nG4"));
  EXPECT_EQ(shell::ReadText(home.Path("PLH_CSV\\list.csv")), QStringLiteral("Тип\r\nG4")) << "decoded whole";
  EXPECT_EQ(shell::ReadText(home.Path("PLH_CSV\\none.csv")), std::nullopt);
  EXPECT_EQ(shell::ReadTextLines(home.Path("PLH_CSV\\none.csv")), std::nullopt);
  EXPECT_EQ(shell::ReadTextLine(home.Path("PLH_CSV\\none.csv"), 0), std::nullopt);
}

// A text splits into as many lines as it has line ends, plus one for a last line without an
// end; each line is the text between the ends, a CR before the LF dropped.
TEST(TextLines, SplitsATextAtItsLineEnds) {
  const struct {
    const char* name;
    QString text;
    QStringList lines;
  } cases[] = {
      {"an empty text", "", {}},
      {"one line end alone", "\n", {""}},
      {"one line without an end", "a", {"a"}},
      {"one line with its end", "a\n", {"a"}},
      {"an empty line between two", "a\n\nb", {"a", "", "b"}},
      {"only empty lines", "\r\n\n\r\n", {"", "", ""}},
      {"a CR at the end of the last line", "x\r", {"x"}},
      {"a CR alone", "\r", {""}},
      {"a CR inside a line and a lone CR line", "x\ry\n\r\nz", {"x\ry", "", "z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines;
    for (const QStringView line : shell::TextLines(c.text)) lines << line.toString();
    EXPECT_EQ(lines, c.lines);
  }
}

// A file whose size reads 0 although it holds bytes (as the system's process files do) is
// read whole all the same.
TEST(TextLines, AFileWithoutASizeIsReadWhole) {
  const char* const path = "/proc/self/cmdline";
  std::ifstream in(path, std::ios::binary);
  if (!in || QFileInfo(QString::fromLatin1(path)).size() != 0) GTEST_SKIP() << "no process file without a size here";
  const QByteArray bytes = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_EQ(shell::ReadText(QString::fromLatin1(path)), shell::FromCp1251(bytes));
}

}  // namespace
