#pragma once
#include <QString>
#include <array>

namespace params {

// Value types of the dictionary (what the 4-byte value field holds).
enum ParType : quint8 {
  kTypeSmallInt = 0,
  kTypeHexMask = 1,
  kTypeInt32 = 2,
  kTypeSingle = 3,
  kTypeDateTime = 4,
  kTypeSwitch = 5,
  kTypeEnum = 6,
  kTypeText = 7,
  kTypePassword = 8,
  kTypeContractHour = 9,
};

// One dictionary id: device variable, value type, limits, access row, control, slot and
// the Modbus register-map row.
struct ParDef {
  quint8 id;
  quint8 devVar;  // argument byte of the classic commands; 255 = no classic variable
  quint8 type;    // ParType
  float min;
  float max;
  std::array<quint8, 5> locked;  // access-table row: 1 = locked at level 0..4
  const char* control;           // control of TCorrect, empty when none
  const char* control2;          // the second control of a shared id
  quint8 slot;       // first ParamTable slot the value updates, 0 when none
  quint8 slotCount;  // slots of a text (8), else 1
  quint8 byte;       // byte 1..4 of the slot, 0 = the whole slot
  quint8 byteCount;  // bytes from `byte` (2 for the alarm mask)
  quint8 mask;       // bit of the byte for switches, 0 = the whole byte
  quint8 regRow;     // first register-map row of the id, 0 when none
};

constexpr int kDictIds = 100;
constexpr quint8 kNoDevVar = 255;

// The dictionary entry of id 1..100; ids outside give a blank entry with id 0.
const ParDef& ParDefOf(int id);
const std::array<ParDef, kDictIds>& ParDictionary();
// AccessTable: true when the parameter of row 1..100 is locked at access level 0..4.
bool AccessLocked(int row, int level);

}  // namespace params
