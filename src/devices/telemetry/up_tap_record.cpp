/*
 * Gives ControlRecord the control names of the valve window, in the same order as the Id enum, so
 * a new control must take the same place in both.
 */
#include "up_tap_record.h"

namespace devices {

UpTapRecord::UpTapRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfUpTap"), QStringLiteral("Label1"), QStringLiteral("Label3"),
                     QStringLiteral("Label5"), QStringLiteral("Label2"), QStringLiteral("stSostTap"),
                     QStringLiteral("lTimeChek"), QStringLiteral("prSptepUpr"), QStringLiteral("Label8"),
                     QStringLiteral("pBazaUpTap")},
                    {}, parent) {
  // Set once here, since UpTapWindow::Init leaves this caption alone.
  SetCaption(Label8, QStringLiteral("ОЖИДАЙТЕ"));
  SetVisible(Label8, false);
}

}  // namespace devices
