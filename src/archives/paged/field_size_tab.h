#pragma once
#include <QtGlobal>
#include <array>

namespace archives {

constexpr int kFieldTypeCodes = 30;

// Field-size table of the paged-memory line: entry = field type code - 1.
inline constexpr std::array<quint16, kFieldTypeCodes> kFieldSizeTab = {
    4, 4, 4, 2, 2, 1, 4, 42, 4, 4, 4, 4, 2, 4, 10, 16, 4, 8, 2, 2, 4, 32, 8, 500, 4, 36, 8, 4, 4, 4,
};

// Size in bytes of a field of type code 1..30; 0 for any other code.
constexpr int FieldSize(int typeCode) {
  return typeCode < 1 || typeCode > kFieldTypeCodes ? 0 : kFieldSizeTab[static_cast<size_t>(typeCode - 1)];
}

}  // namespace archives
