#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace shell {
struct State;
}

namespace archives {

// Value lists of the parameter dictionary that the interventions texts name.
enum class IntervList {
  OnOff, ComprMethod, InterfaceKind, MassMode, EnergyUnit, MsgLang, PulseWeight, ArcWrMode, Baud,
  SensorOff, PipeDN, MeterSize, PulseInput, Gas,
};

// What the interventions texts read from the parameters side.
struct IntervEnv {
  int lang = 2;                         // LangUI
  bool pressMPa = false;                // PressUnitText is the MPa caption
  QString pressUnitText;                // PressUnitText
  std::optional<double> pulseWeight;    // number in ComboBox9; none when 0 or no number
  bool energyGJ = false;                // EnergyGJFlag
  bool thermal = false;                 // ModelFlags[2]
  bool modelT = false;                  // ModelFlags[5]
  bool modelW = false;                  // ModelFlags[7]
  bool jlr = false;                     // ModelFlags[9] or [10]
  bool jlr201 = false;                  // ModelFlags[10]
  QString esUnitCaption;                // EsUnitCaption: "(" + heat unit + ")"
  // Text of a code (b1) in a value list; OnOff takes (value, mask). Empty for unknown codes.
  std::function<QString(IntervList list, quint8 b1, quint8 b2)> valueText;
  std::function<float(float)> volToMass;     // VolToMass
  std::function<QString(int entry)> parName;  // ParNameTable, entry 0..184
};

struct IntervResult {
  QString IntervParName, IntervOldText, IntervNewText;
};

// The parameter name and the old and new values of an interventions record's code part:
// `hex` is the 10 bytes after the time stamp as 20 upper-case hex digits.
IntervResult InterventionRecText(shell::State& sh, const IntervEnv& env, const QString& hex);

// The role of the record (low nibble of byte 2) in the UI language.
QString WhoRoleText(const QString& hex, int lang);
// Byte 1 (parameter number) and the high nibble of byte 2 (value kind).
int IntervParNo(const QString& hex);
int IntervKind(const QString& hex);

}  // namespace archives
