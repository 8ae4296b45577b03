/*
 * Builds the settings payload for the flow computer and judges its identification reply, reusing
 * the common text parser.
 */
#include "kron_cfg.h"

#include "ident_check.h"
#include "shell/codec1251.h"

namespace devices {
namespace {

QByteArray Padded(const QString& text, int width) {
  QByteArray b = shell::ToCp1251(text);
  // Pads but does not cut, so fields that fit give 1 + 4 + 12 = 17 bytes in all.
  if (b.size() < width) b.append(QByteArray(width - b.size(), ' '));
  return b;
}

}  // namespace

QByteArray BuildKronCfg(quint8 address, const QString& code, const QString& password, const QString& defaultCode) {
  return QByteArray(1, char(address)) + Padded(code.isEmpty() ? defaultCode : code, kKronCodeLen) +
         Padded(password, kKronPasswordLen);
}

bool CheckKronIdent(QzmState& s) {
  s.RelKindFlag = 0;
  // Without the tag the parser is not run and the stored model and version stay as they were.
  if (!s.RxDataQZM.contains(kUvorTag) || !ParseIdText(s, s.RxDataQZM)) return false;
  return s.IdModelNo == 5 || s.IdModelNo == 52;
}

}  // namespace devices
