/*
 * Constant data that ties each maintenance button to a table kind, its field count and its
 * structure file.
 */
#include "table_buttons.h"

namespace shell {

// Each kindBit is a different single bit, from 0x1 to 0x400000, and the rows are not in bit order.
// Captions and file names cross over: "Mon" loads Bd_nMon.txt while "nMon" loads Bd_Mon.txt, so
// neither can be derived from the other. "nAlarmD" and "nAlarmH" share one structure file and
// differ in their bit.
const std::array<TableButton, 23> kTableButtons = {{
    {"Mon", 0x8, 55, "Work\\Bd_nMon.txt", false, true},
    {"Hour", 0x2, 53, "Work\\Bd_nHour.txt", false, true},
    {"Day", 0x4, 55, "Work\\Bd_nDay.txt", false, true},
    {"Alarm", 0x20, 17, "Work\\Bd_Alarm.txt", false, true},
    {"Oper", 0x40, 18, "Work\\Bd_nOper.txt", false, true},
    {"Chang", 0x10, 15, "Work\\Bd_nChang.txt", false, true},
    {"Spec", 0x80, 12, "Work\\Bd_nSpec.txt", false, true},
    {"Gas", 0x200, 7, "Work\\Bd_Gas.txt", false, false},
    {"Mesk", 0x1, 27, "Work\\Bd_Mesk.txt", false, false},
    {"BookQuest", 0x400, 47, "Work\\Bd_BookQ.txt", false, true},
    {"Join", 0x800, 16, "Work\\Bd_Join.txt", false, true},
    {"Meas", 0x100, 15, "Work\\Bd_nMeas.txt", false, true},
    {"Ed", 0x1000, 12, "Work\\Bd_Ed.txt", false, true},
    {"Em", 0x2000, 12, "Work\\Bd_Em.txt", false, true},
    {"nMon", 0x10000, 27, "Work\\Bd_Mon.txt", true, true},
    {"nHour", 0x4000, 25, "Work\\Bd_Hour.txt", true, true},
    {"nDay", 0x8000, 27, "Work\\Bd_Day.txt", true, true},
    {"nChang", 0x20000, 15, "Work\\Bd_Chang.txt", true, true},
    {"nAlarmD", 0x40000, 24, "Work\\Bd_nAlarm.txt", true, true},
    {"nOper", 0x100000, 18, "Work\\Bd_Oper.txt", true, true},
    {"nMeas", 0x400000, 15, "Work\\Bd_Meas.txt", true, true},
    {"nSpec", 0x200000, 12, "Work\\Bd_Spec.txt", true, true},
    {"nAlarmH", 0x80000, 24, "Work\\Bd_nAlarm.txt", true, true},
}};

}  // namespace shell
