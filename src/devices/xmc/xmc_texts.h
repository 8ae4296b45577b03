#pragma once
#include "shell/caption_tables.h"

namespace devices {

// Three-language texts of the sensor-bus controller's exchanges.
extern const shell::Lang3Table StepTavoMCaps;    // engine window: 0 caption, 1 first banner,
                                                 // 2 no serial number, 3 stop hint, 4..8 banners of modes 1..5
extern const shell::Lang3Table XmcStatusTexts;   // status codes 0..4
extern const shell::Lang3Table XmcCmdCaps;       // read commands 1..17 in rows 0..16 (Russian only)
extern const shell::Lang3Table XmcIntervalTexts; // interval codes 0..6
extern const shell::Lang3Table XmcChgOnOff;      // 0 on, 1 off (interventions values)
extern const shell::Lang3Table XmcCurArcHeads;   // sgCurArc columns 0..14
extern const shell::Lang3Table XmcChgArcHeads;   // sgChgArc columns 0..7
extern const shell::Lang3Table XmcAlArcHeads;    // sgAlArc columns 0..5 (S01..S31 follow)
extern const shell::Lang3Table XmcAlSensHeads;   // sgAlSensArc columns 0..7
extern const shell::Lang3Table XmcMessages;      // 0 "нет заданий!", 1 archive file not made,
                                                 // 2 bad sensor address, 3 bad date or time

// The name of an interventions register address in the language; "--""--" for an address the
// table lacks.
QString XmcRegisterName(quint16 address, int lang);
// The address is one of the table's (the value cells are rendered only for these).
bool XmcRegisterKnown(quint16 address);

// The ditto text shown for cells without a value.
inline QString XmcDitto() { return QStringLiteral("--\"\"--"); }

}  // namespace devices
