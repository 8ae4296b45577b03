#pragma once
#include <array>

#include "paged_state.h"

namespace archives {

// True when the device family the identification found does not belong to the edition.
bool FamilyNotOfEdition(const std::array<quint8, kFamilyFlags>& familyFlags, int edition);

}  // namespace archives
