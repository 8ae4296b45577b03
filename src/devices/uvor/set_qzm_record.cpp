#include "set_qzm_record.h"

namespace devices {

SetQZMRecord::SetQZMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fSetQZM"), QStringLiteral("Panel1"), QStringLiteral("lReg"),
                     QStringLiteral("BarP_StepSetQZM"), QStringLiteral("Label2"), QStringLiteral("SpeedButton1")},
                    {}, parent) {}

void SetQZMRecord::StepBar() { StepValue(BarP_StepSetQZM, kBarMax); }

}  // namespace devices
