/*
 * Names the exchange window's controls in the order of the Id enum, captions the stop button and
 * advances the progress bar up to kBarMax.
 */
#include "step_tavo_m_record.h"

namespace devices {

StepTavoMRecord::StepTavoMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfStepTavoM"), QStringLiteral("lBaner"), QStringLiteral("Label2"),
                     QStringLiteral("lStepWr"), QStringLiteral("prBar_RdWrTavoM"), QStringLiteral("SpeedButton1")},
                    {}, parent) {
  SetCaption(SpeedButton1, QStringLiteral("Стоп"));
}

void StepTavoMRecord::StepBar() { StepValue(prBar_RdWrTavoM, kBarMax); }

}  // namespace devices
