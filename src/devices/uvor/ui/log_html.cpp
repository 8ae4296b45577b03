/*
 * Wraps a log line in a coloured span, escaping its text so that markup characters appear
 * literally.
 */
#include "log_html.h"

namespace devices {

QString ColouredHtml(const polling::ColouredLine& line) {
  // The colour is padded to six hex digits, so 0xFF becomes #0000ff.
  return QStringLiteral("<span style=\"color:#%1\">%2</span>")
      .arg(quint32(line.colour), 6, 16, QLatin1Char('0'))
      .arg(line.text.toHtmlEscaped());
}

}  // namespace devices
