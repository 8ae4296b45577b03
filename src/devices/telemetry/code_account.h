#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The code/account/meter text that editions 5 and 6 keep in the EIC parameter: the input
// code, the personal account and the meter name, ten characters each, joined by "/" (32
// characters; the parts at positions 1-10, 12-21 and 23-32).
constexpr int kPartLen = 10;

struct CodeAccountParts {
  QString code;
  QString account;
  QString meter;
};

// A part fitted for building: cut to ten characters and padded with blanks to ten.
QString FitPart(const QString& part);
// A part as typed: longer than ten characters it is cut to ten with the message naming the
// limit; true when it was cut.
bool CutPart(shell::AppContext& ctx, QString& part);
QString BuildCodeAccountText(const CodeAccountParts& parts);
CodeAccountParts SplitCodeAccountText(const QString& text);

}  // namespace devices
