/*
 * Tells from the family flags whether an identified device is foreign to the running edition;
 * editions other than 0..6, 8 and 9 refuse none.
 */
#include "family_check.h"

namespace archives {

bool FamilyNotOfEdition(const std::array<quint8, kFamilyFlags>& f, int edition) {
  switch (edition) {
    case 0:
    case 1:
    case 2:
      return f[3] || f[4] || f[5] || f[6] || f[8];
    case 3:
      return !(f[3] && !f[4] && !f[5] && !f[6] && !f[8]);
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
      return !f[static_cast<size_t>(edition)];
    default:
      return false;
  }
}

}  // namespace archives
