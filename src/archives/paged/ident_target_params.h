#pragma once
#include "ident_apply.h"

namespace shell {
class AppContext;
}

namespace archives {

// The identification's outputs bound to the parameter subsystem: the model profile, the
// parameters window's serial number and panels.
class ParamsIdentTarget : public IdentTarget {
 public:
  explicit ParamsIdentTarget(shell::AppContext& ctx) : ctx_(ctx) {}
  std::array<quint8, 11>& ModelFlags() override;
  QString& ModelName() override;
  void SetProf101() override;
  void SetProf201(int mode) override;
  void ApplyAccessNewC(int view) override;
  void SetDpGroupOn(bool on) override;
  void SetNewCorFlag() override;
  void ShowSerial(const QString& sixDigits) override;

 private:
  shell::AppContext& ctx_;
};

// Decodes the identification page in RawPageNewC (head, words, option bits, model flags).
void DecodeIdentPage(shell::AppContext& ctx, bool logIt);

}  // namespace archives
