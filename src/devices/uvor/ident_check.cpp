/*
 * Turns an identification text into model, version and three feature gates in the shared QzmState.
 * The check parses the received text on each known tag it finds, then compares the resulting model
 * and version with per-model thresholds. The gates are recomputed even when no tag matched, from
 * whatever model and version the state then holds.
 */
#include "ident_check.h"

namespace devices {
namespace {

// The decimal number of two characters from a 1-based position; 0 when they are not digits.
quint8 TwoDigits(const QByteArray& text, int pos) {
  const char a = text[pos - 1], b = text[pos];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return quint8((a - '0') * 10 + (b - '0'));
}

// M 1 depends on the text's first letter; 2, 3, 4 and 9 have one threshold each.
bool VersionAtLeast(quint8 m, quint8 v, bool uvor, int m1U, int m1Other, int m2, int m3, int m4, int m9) {
  switch (m) {
    case 1: return v >= (uvor ? m1U : m1Other);
    case 2: return v >= m2;
    case 3: return v >= m3;
    case 4: return v >= m4;
    case 9: return v >= m9;
    default: return false;
  }
}

}  // namespace

bool ParseIdText(QzmState& s, const QByteArray& text) {
  if (text.size() < 10) return false;
  // Positions are 1-based: in "uVoU-52.48" position 6 gives model 52 and position 9 gives version
  // 48.
  s.IdModelNo = TwoDigits(text, 6);
  s.IdVersionNo = TwoDigits(text, 9);
  return true;
}

bool CheckIdentQZM(QzmState& s) {
  s.RelKindFlag = 0;
  bool result = false;
  if (s.RxDataQZM.contains(kUvorTag)) result = ParseIdText(s, s.RxDataQZM);
  for (const QByteArray& tag : s.RelatedKindTags) {
    // An empty tag must be skipped because contains() finds an empty array in any text.
    if (tag.isEmpty() || !s.RxDataQZM.contains(tag)) continue;
    result = ParseIdText(s, s.RxDataQZM);
    s.RelKindFlag = 1;
  }
  const quint8 m = s.IdModelNo, v = s.IdVersionNo;
  const char first = s.VersionTextQZM.isEmpty() ? '\0' : s.VersionTextQZM[0];
  const bool uvor = first == 'u';
  s.TmRow17On = VersionAtLeast(m, v, uvor, 58, 48, 57, 35, 7, 10);
  s.SimWriteOn = VersionAtLeast(m, v, uvor, 62, 48, 60, 40, 8, 12);
  s.PermQueryOn = m == 1 && ((uvor && v >= 58) || (first == 'b' && v >= 48));
  s.PermWrQZM = 0;
  return result;
}

}  // namespace devices
