/*
 * Names the engine window's controls in the order of SetQZMRecord::Id and steps its progress bar.
 */
#include "set_qzm_record.h"

namespace devices {

SetQZMRecord::SetQZMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fSetQZM"), QStringLiteral("Panel1"), QStringLiteral("lReg"),
                     QStringLiteral("BarP_StepSetQZM"), QStringLiteral("Label2"), QStringLiteral("SpeedButton1")},
                    {}, parent) {}

// After 100 the next value, 101, exceeds kBarMax and the bar returns to 0.
void SetQZMRecord::StepBar() {
  const double next = Value(BarP_StepSetQZM) + 1;
  SetValue(BarP_StepSetQZM, next > kBarMax ? 0 : next);
}

}  // namespace devices
