/*
 * Turns a PagedCorrector into a PLH device by setting its numbers, page 0, password and write
 * check. The corrector later calls InRange through acceptWrite for function-16 values.
 */
#include "plh_device.h"

#include <QtEndian>

#include "params/dictionary.h"
#include "params/reg_map.h"

namespace sim {

namespace {

bool InRange(int row, const QByteArray& value) {
  const params::ParDef& d = params::ParDefOf(params::RegMapCell(row, params::kRegId));
  if (value.size() < 4) return true;
  if (d.type == params::kTypeSingle) {
    const float v = qFromLittleEndian<float>(value.constData());
    return v >= d.min && v <= d.max;
  }
  // Without max above min the integer has no limits and passes; double holds each 32-bit value
  // exactly.
  if (d.type == params::kTypeInt32 && d.max > d.min) {
    const auto v = double(qFromLittleEndian<qint32>(value.constData()));
    return v >= double(d.min) && v <= double(d.max);
  }
  return true;
}

}  // namespace

void MakePlhDevice(PagedCorrector& dev, IdentSpec id, quint32 adminPassword) {
  dev.corNum = id.serN;
  id.wPgV0 = kPlhOptionWord;
  dev.SetIdent(id);
  dev.writeNeedsAccess = true;
  dev.passwords[params::RegMapRowOfId(53)] = adminPassword;
  dev.acceptWrite = InRange;
}

}  // namespace sim
