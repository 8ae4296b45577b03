#include "step_tavo_m_record.h"

namespace devices {

StepTavoMRecord::StepTavoMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfStepTavoM"), QStringLiteral("lBaner"), QStringLiteral("Label2"),
                     QStringLiteral("lStepWr"), QStringLiteral("prBar_RdWrTavoM"), QStringLiteral("SpeedButton1")},
                    {}, parent) {
  SetCaption(SpeedButton1, QStringLiteral("Стоп"));
}

void StepTavoMRecord::StepBar() {
  const int next = int(Value(prBar_RdWrTavoM)) + 1;
  SetValue(prBar_RdWrTavoM, next > kBarMax ? 0 : next);
}

}  // namespace devices
