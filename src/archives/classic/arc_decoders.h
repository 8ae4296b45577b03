#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "archive_state.h"

namespace shell {
class GridModel;
struct State;
}  // namespace shell

namespace archives {

// The texts of an interventions record's code part (role, parameter, old and new value).
struct IntervTexts {
  QString who, name, oldText, newText;
};

// What the record decoders read besides the block: settings and corrector values taken
// once per block by the caller.
struct ArcDecodeCfg {
  bool pressMPa = false;                  // PressUnitText is the MPa caption
  std::optional<double> pulseConst;       // ComboBox9; none when 0 or no number
  std::optional<double> flowScaleQmax;    // 32768 / Qmax; none before a Qmax other than 0
  bool jlr = false;                       // ModelFlags[9] or [10]
  bool energy = false;                    // ModelFlags[2]
  bool energyGJ = false;                  // EnergyGJFlag
  std::function<float(float)> volToMass;  // VolToMass; the value unchanged when empty
  bool readToEmpty = true;                // TRdWrCor.CheckBox1 "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ"
  quint16 servLimit = 0;                  // ServLimit
  bool selRdRun = false;                  // SelRdRun: numbers are memory positions
  int cursor = 0;                         // block argument of the request under SelRdRun
  std::function<IntervTexts(const QString& hex)> intervTexts;  // role, name and values
};

// One 256-byte block of an archive into its grid. Result 1: taken; 0: refused, ask again.
// The state's ArcEnd is set when the third empty record of the block ends the archive.
struct ArcDecodeEnv {
  ArcRdState& st;
  shell::State& shell;  // VolDecimals, DateSep, TimeSep, DateValid
  const ArcDecodeCfg& cfg;
};
int DecodeArcHour(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid);
// kind 4 daily, 5 monthly.
int DecodeArcDayMon(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid, quint8 kind);
int DecodeArcAlarm(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid);
int DecodeArcInterv(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid);
int DecodeArcOper(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid);
int DecodeArcServ(ArcDecodeEnv env, const QByteArray& block, shell::GridModel& grid);

// True when one of the value slots 0..n is empty (a slot left blank for want of a divisor
// counts as filled).
bool AnyValSlotEmpty(const ArcRdState& st, int n);
// n zero bytes and one byte 0xFF: the stand-in for an unfit record taken after the tries.
QByteArray MakeFillRecord(int n);

}  // namespace archives
