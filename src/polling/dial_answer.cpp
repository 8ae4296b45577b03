/*
 * Turns the raw bytes received from the modem into one answer code, judging only the last line
 * that has content. Blanks are removed first, so "\r\nNO CARRIER\r\n" becomes "NOCARRIER" and
 * gives 4.
 */
#include "dial_layer.h"

#include <QList>

namespace polling {
namespace {

// The last line holding anything but CR, LF and blanks, with its blanks removed.
QByteArray LastAnswerLine(const QByteArray& rx) {
  const QList<QByteArray> lines = QByteArray(rx).replace('\n', '\r').split('\r');
  for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
    QByteArray line = *it;
    line.replace(' ', QByteArray());
    if (!line.isEmpty()) return line;
  }
  return {};
}

struct Word {
  const char* text;
  int code;
};
// Written without blanks to fit the stripped line. No word begins another, so their order does not
// matter.
constexpr Word kWords[] = {{"CONNECT", dialans::Connect}, {"OK", dialans::Ok},
                           {"RING", dialans::Ring},       {"NOCARRIER", dialans::NoCarrier},
                           {"ERROR", dialans::Error},     {"NODIALTONE", dialans::NoDialtone},
                           {"BUSY", dialans::Busy},       {"NOANSWER", dialans::NoAnswer}};

}  // namespace

int ClassifyDialAnswer(const QByteArray& rx) {
  if (rx.contains("+++")) return dialans::Escape;
  const QByteArray line = LastAnswerLine(rx);
  // Skips leading characters that cannot begin an answer: "xxBUSY" is compared from "BUSY" and
  // gives 7.
  qsizetype start = 0;
  while (start < line.size() && !QByteArray("CB+>ORNE").contains(line[start])) ++start;
  if (start == line.size()) start = 0;
  const QByteArray from = line.mid(start);
  for (const Word& w : kWords)
    if (from.startsWith(w.text)) return w.code;
  return -1;
}

}  // namespace polling
