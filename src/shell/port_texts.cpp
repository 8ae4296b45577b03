/*
 * Extracts the number from a serial port name and supplies fixed lists of speed texts, each built
 * once on first use.
 */
#include "port_texts.h"

#include <QRegularExpression>

namespace shell {

int ComNumber(const QString& portName) {
  static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"));
  const QRegularExpressionMatch m = com.match(portName);
  // "COM18" gives 18; "com18", "COM" and a number too large for int give 0.
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

const QStringList& StandardSpeedTexts() {
  static const QStringList texts{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
  return texts;
}

const QStringList& HighSpeedTexts() {
  static const QStringList texts{QStringLiteral("230Кбод"), QStringLiteral("460Кбод"), QStringLiteral("921Кбод")};
  return texts;
}

}  // namespace shell
