/*
 * Sets up the main window's three named controls with their starting captions, text and
 * visibility.
 */
#include "menu_corr_record.h"

namespace shell {

MenuCorrRecord::MenuCorrRecord()
    : ControlRecord({QStringLiteral("CheckBox_DebugCh"), QStringLiteral("Edit_ComDeb"), QStringLiteral("noTuning")}) {
  SetCaption("noTuning", QStringLiteral("КОРРЕКТОР"));
  SetCaption("CheckBox_DebugCh", QStringLiteral("DebugCh"));
  // Both debug controls start hidden; noTuning's visibility is not touched here.
  SetVisible("CheckBox_DebugCh", false);
  SetText("Edit_ComDeb", QStringLiteral("COM18"));
  SetVisible("Edit_ComDeb", false);
}

}  // namespace shell
