#pragma once
#include <array>
#include <cstddef>

#include "params/param_state.h"
#include "support/fuzz_context.h"

namespace fuzzsupport {

// The parameter state put back as a fresh one has it at the end of the input, its table slots
// and coefficient entries emptied in place instead: they keep their memory for the next input's
// values. Declared after the input's Round, so that it runs before the Round clears the context.
class ParamsRound {
 public:
  explicit ParamsRound(params::ParamState& ps) : ps_(ps) {}
  ~ParamsRound() {
    FuzzContext::Flush();
    // Field by field, so that the slot arrays stay where they are; the bindings name every
    // field, so that a field added to the state cannot be left out.
    static const params::ParamState fresh;
    auto& [table, k300, jlr, keyReadMode, calibHandshake, pressUnitText, volUnitText, energyUnitText, gasCode,
           energyGJFlag, fixedKsjFlag, jlrCalibFlag, calPermitJLR, jlrCoefFlag, qmaxScale, modbusAddrCfg,
           corAccessLevel, dpGroupOn] = ps_;
    Empty(table);
    Empty(k300);
    Empty(jlr);
    keyReadMode = fresh.KeyReadMode;
    calibHandshake = fresh.CalibHandshake;
    pressUnitText = fresh.PressUnitText;
    volUnitText = fresh.VolUnitText;
    energyUnitText = fresh.EnergyUnitText;
    gasCode = fresh.GasCode;
    energyGJFlag = fresh.EnergyGJFlag;
    fixedKsjFlag = fresh.FixedKsjFlag;
    jlrCalibFlag = fresh.JlrCalibFlag;
    calPermitJLR = fresh.CalPermitJLR;
    jlrCoefFlag = fresh.JlrCoefFlag;
    qmaxScale = fresh.QmaxScale;
    modbusAddrCfg = fresh.ModbusAddrCfg;
    corAccessLevel = fresh.CorAccessLevel;
    dpGroupOn = fresh.DpGroupOn;
  }
  ParamsRound(const ParamsRound&) = delete;
  ParamsRound& operator=(const ParamsRound&) = delete;

 private:
  template <size_t N>
  static void Empty(std::array<QByteArray, N>& entries) {
    for (QByteArray& e : entries) e.truncate(0);
  }
  params::ParamState& ps_;
};

}  // namespace fuzzsupport
