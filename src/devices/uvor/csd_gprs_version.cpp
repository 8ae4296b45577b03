/*
 * Decides from the identification text whether the device's firmware holds the permission table.
 * CheckCsdGprsVersion looks for the model tags, and CheckModelVersion parses variant and firmware
 * into QzmState and applies the rule of the kind.
 */
#include "csd_gprs_version.h"

#include <array>
#include <utility>

#include "ident_check.h"

namespace devices {
namespace {

// The position plus one is the model kind, so the order matters.
constexpr std::array<const char*, 9> kTags = {"uVo", "aVo", "gVo", "lVo", "nVo", "kVo", "pVo", "sVo", "wVo"};
constexpr int kNewerKindFirmware = 94;
constexpr int kLastRatedKind = 6;

// The "uVo" variants and their first firmware with the table.
constexpr std::array<std::pair<int, int>, 6> kUvorVariants = {{{1, 87}, {2, 85}, {3, 69}, {4, 29}, {9, 46}, {52, 7}}};

// Kind 1 goes by variant: variant 3 needs firmware 69, and an unlisted variant is refused. Kinds 2
// to 6 need 94, kinds 7 to 9 pass with any firmware.
bool Accepted(int kind, int variant, int firmware) {
  if (kind == 1) {
    for (const auto& [v, first] : kUvorVariants)
      if (v == variant) return firmware >= first;
    return false;
  }
  return kind > kLastRatedKind || firmware >= kNewerKindFirmware;
}

}  // namespace

bool CheckModelVersion(QzmState& s, quint8& versionOk, int kind, const QByteArray& text) {
  versionOk = 0;
  if (!ParseIdText(s, text)) return false;
  if (!Accepted(kind, s.IdModelNo, s.IdVersionNo)) return false;
  versionOk = 1;
  return true;
}

bool CheckCsdGprsVersion(QzmState& s, quint8& versionOk) {
  s.IdModelNo = 0;
  s.IdVersionNo = 0;
  versionOk = 0;
  bool accepted = false;
  // There is no early exit: a later tag overrides the verdict of an earlier one, versionOk
  // included.
  for (int i = 0; i < int(kTags.size()); ++i)
    if (s.RxDataQZM.contains(kTags[size_t(i)])) accepted = CheckModelVersion(s, versionOk, i + 1, s.RxDataQZM);
  return accepted;
}

}  // namespace devices
