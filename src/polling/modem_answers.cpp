/*
 * Turns received modem text into one result code and cuts comments from directory lines, using
 * only its arguments.
 */
#include "modem_answers.h"

namespace polling {
namespace {

QString WithoutFirst(QString text, const QString& part) {
  if (part.isEmpty()) return text;
  const qsizetype at = text.indexOf(part);
  if (at >= 0) text.remove(at, part.size());
  return text;
}

}  // namespace

int ClassifyModemAnswer(const QString& text, const QString& dialText) {
  QString clean;
  for (QChar c : text)
    if (c.unicode() > 0x14 && c != u' ') clean += c;
  // The echo is removed after the blanks, so it matches only a dial text that has none itself.
  clean = WithoutFirst(clean, dialText);
  // The position gives the code and the first match wins, so text with both CONNECT and OK gives
  // 1.
  static const char* const kWords[] = {"CONNECT", "OK", "RING", "NOCARRIER", "ERROR", "NODIALTONE", "BUSY"};
  for (int i = 0; i < 7; ++i)
    if (clean.contains(QLatin1String(kWords[i]))) return i + 1;
  return 0;
}

int ClassifyModemNumeric(const QString& text, const QString& dialText) {
  // Without this, the echo "ATDP1231" with its CR would end like the answer 1, CONNECT.
  const QString raw = WithoutFirst(text, dialText);
  static const struct {
    const char* answer;
    int code;
  } kNumeric[] = {{"1\r", 1}, {"0\r", 2}, {"2\r", 3}, {"3\r", 4}, {"4\r", 5}, {"6\r", 6}, {"7\r", 7}};
  for (const auto& n : kNumeric)
    if (raw.contains(QLatin1String(n.answer))) return n.code;
  return 0;
}

int ClassifyModemText(const QString& text, const QString& dialText) {
  const int worded = ClassifyModemAnswer(text, dialText);
  // Words go first: "CONNECT 2400" with its CR would read as 0, OK, by the numeric rule.
  return worded != 0 ? worded : ClassifyModemNumeric(text, dialText);
}

QString CutComment(const QString& line) {
  QString entry = line.left(line.indexOf(QStringLiteral("//")) < 0 ? line.size() : line.indexOf(QStringLiteral("//")));
  entry.remove(u' ');
  return entry;
}

}  // namespace polling
