#pragma once
#include <QByteArray>

#include "qzm_state.h"

namespace devices {

// The firmware rule of a model kind (1 "uVo" ... 9 "wVo"): variant and firmware are stored in
// IdModelNo and IdVersionNo; true, and CsdGprsVersionOk set, when the kind's firmware holds
// the table. A text under ten characters is refused.
bool CheckModelVersion(QzmState& s, quint8& versionOk, int kind, const QByteArray& text);
// The identification text in RxDataQZM: every model tag found is judged in the tags' order,
// the last one decides; no tag, refused.
bool CheckCsdGprsVersion(QzmState& s, quint8& versionOk);

}  // namespace devices
