#pragma once
#include <QString>
#include <array>

namespace archives {

constexpr int kIdentEntries = 8;
constexpr int kOptionBits = 12;
constexpr int kFamilyFlags = 10;

// State of the paged-memory corrector line kept between its exchanges and page loads.
struct PagedState {
  // Identification record: dSerN, dSerC, fPmx, spgn, wPgV0, wPgV1, wPgV2, and the time stamp.
  std::array<QString, kIdentEntries> IdentRecNewC;
  std::array<quint8, kOptionBits> OptionBits{};  // bits 0..11 of the option word
  std::array<quint8, kFamilyFlags> FamilyFlags{};  // device families found by the identification
  quint8 TmacVariant = 0;  // edition 8: record lists and heads variant
  quint8 TmSubtype = 0;    // edition 8: sub-type of the option word
  quint8 ArcKindNewC = 0;  // data-set code being read
  quint8 ArcRowNewC = 0;   // its area index

  void ClearFamilyFlags() { FamilyFlags.fill(0); }
};

}  // namespace archives
