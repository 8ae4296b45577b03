/*
 * Lists the control names in the order of the Id enum and captions the close button.
 */
#include "cur_met_record.h"

namespace devices {

CurMetRecord::CurMetRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfCurMet_TM"), QStringLiteral("lNumPar"), QStringLiteral("Label1"),
                     QStringLiteral("prBar_RdCurMetGRS"), QStringLiteral("SpeedButton1")},
                    {}, parent) {
  SetCaption(SpeedButton1, QStringLiteral("Выход"));
}

}  // namespace devices
