#include "dictionary.h"

namespace params {

namespace {
// id, device variable, type, minimum, maximum, locked at levels 0..4, control, second
// control, slot, slot count, byte, byte count, bit mask, register row. The pressure limits
// (ids 30, 31, 34, 39) are in kgf/cm2.
const std::array<ParDef, kDictIds> kDict = {{
    {1, 130, 3, 0.54f, 1.051f, {1, 0, 0, 0, 0}, "LabeledEdit1", "", 51, 1, 0, 0, 0x00, 16},  // gas density
    {2, 131, 3, 0.0f, 15.01f, {1, 0, 0, 0, 0}, "LabeledEdit2", "", 52, 1, 0, 0, 0x00, 17},  // CO2 concentration
    {3, 132, 3, 0.0f, 15.01f, {1, 0, 0, 0, 0}, "LabeledEdit3", "", 53, 1, 0, 0, 0x00, 18},  // N2 concentration
    {4, 129, 3, 0.7f, 1.3f, {1, 1, 1, 1, 1}, "LabeledEdit4", "", 56, 1, 0, 0, 0x00, 15},  // fixed compressibility factor
    {5, 128, 6, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "ComboBox1", "", 2, 1, 3, 1, 0x00, 14},  // compressibility method
    {6, 133, 3, 0.0f, 10.1f, {1, 1, 0, 0, 0}, "LabeledEdit30", "", 66, 1, 0, 0, 0x00, 12},  // overpressure
    {7, 134, 0, 0.0f, 5.0f, {1, 1, 0, 0, 0}, "ComboBox_TypeGas", "", 7, 1, 4, 1, 0x00, 13},  // gas
    {8, 135, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox_KgV", "", 6, 1, 2, 1, 0x02, 0},  // volume or mass accounting
    {9, 139, 3, 0.0f, 72000.01f, {1, 1, 1, 0, 0}, "LabeledEdit5", "", 60, 1, 0, 0, 0x00, 25},  // minimum flow Qmin
    {10, 137, 3, 0.0f, 720000.0f, {1, 1, 1, 0, 0}, "LabeledEdit6", "", 58, 1, 0, 0, 0x00, 23},  // maximum flow Qmax
    {11, 141, 2, 0.0f, 1e9f, {1, 1, 1, 0, 0}, "LabeledEdit7", "", 97, 1, 0, 0, 0x00, 27},  // meter reading
    {12, 138, 3, 0.0f, 80000.01f, {1, 1, 1, 0, 0}, "LabeledEdit8", "", 59, 1, 0, 0, 0x00, 24},  // transition flow Qtrn
    {13, 140, 3, 0.0f, 8000.01f, {1, 1, 1, 0, 0}, "LabeledEdit9", "", 61, 1, 0, 0, 0x00, 26},  // threshold flow Qtrs
    {14, 142, 2, 1.0f, 1e8f, {1, 1, 1, 0, 0}, "LabeledEdit10", "", 100, 1, 0, 0, 0x00, 30},  // meter serial number
    {15, 136, 6, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "ComboBox9", "", 2, 1, 2, 1, 0x00, 22},  // pulse weight
    {16, 148, 4, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "MaskEdit1", "", 0, 0, 0, 0, 0x00, 40},  // date
    {17, 148, 4, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "MaskEdit2", "", 0, 0, 0, 0, 0x00, 0},  // time
    {18, 147, 0, -9.0f, 9.0f, {1, 0, 0, 0, 0}, "SpinEdit1", "", 0, 0, 0, 0, 0x00, 39},  // clock correction (minutes)
    {19, 146, 0, 5.0f, 99.0f, {1, 0, 0, 0, 0}, "LabeledEdit13", "", 1, 1, 1, 1, 0x00, 38},  // display time (seconds)
    {20, 144, 9, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "MaskEdit3", "", 1, 1, 3, 1, 0x00, 36},  // contract hour
    {21, 145, 0, -11.0f, 28.0f, {1, 1, 1, 1, 1}, "LabeledEdit17", "", 1, 1, 4, 1, 0x00, 37},  // contract day
    {22, 149, 5, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "ComboBox3", "", 2, 1, 1, 1, 0x01, 42},  // automatic summer/winter time
    {23, 152, 6, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox4", "", 2, 1, 4, 1, 0x00, 46},  // archive write mode
    {24, 150, 3, 0.01f, 25.0f, {1, 1, 0, 0, 0}, "LabeledEdit14", "", 64, 1, 0, 0, 0x00, 44},  // pressure record interval
    {25, 151, 3, 0.99f, 50.0f, {1, 1, 0, 0, 0}, "LabeledEdit18", "", 65, 1, 0, 0, 0x00, 43},  // temperature record interval
    {26, 154, 6, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox6", "", 3, 1, 2, 1, 0x00, 47},  // exchange speed of the interface
    {27, 155, 0, 0.0f, 13.0f, {1, 1, 0, 0, 0}, "SpinEdit2", "", 3, 1, 1, 1, 0x00, 49},  // address in the system
    {28, 156, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox7", "", 2, 1, 1, 1, 0x04, 48},  // interface terminator
    {29, 175, 6, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox10", "", 4, 1, 4, 1, 0x00, 0},  // sensor switch-off
    {30, 168, 3, 0.05f, 65.0f, {1, 1, 1, 0, 0}, "LabeledEdit20", "", 45, 1, 0, 0, 0x00, 54},  // minimum working pressure
    {31, 169, 3, 0.05f, 65.0f, {1, 1, 1, 0, 0}, "LabeledEdit21", "", 46, 1, 0, 0, 0x00, 55},  // maximum working pressure
    {32, 172, 3, -60.0f, 70.0f, {1, 1, 1, 0, 0}, "LabeledEdit23", "", 49, 1, 0, 0, 0x00, 51},  // maximum working temperature
    {33, 171, 3, -60.0f, 70.0f, {1, 1, 1, 0, 0}, "LabeledEdit22", "", 48, 1, 0, 0, 0x00, 50},  // minimum working temperature
    {34, 170, 3, 0.05f, 65.0f, {1, 1, 0, 0, 0}, "LabeledEdit26", "", 47, 1, 0, 0, 0x00, 56},  // substitute pressure (used in alarm)
    {35, 173, 3, -60.0f, 70.0f, {1, 1, 0, 0, 0}, "LabeledEdit27", "", 50, 1, 0, 0, 0x00, 52},  // substitute temperature
    {36, 174, 3, 0.0f, 100000.0f, {1, 1, 0, 0, 0}, "LabeledEdit11", "", 71, 1, 0, 0, 0x00, 0},  // average daily flow
    {37, 240, 1, 0.0f, 65535.0f, {1, 1, 0, 0, 0}, "Edit_IzmAlarm", "", 26, 1, 1, 2, 0x00, 0},  // alarm-change signal mask
    {38, 162, 5, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "ComboBox5", "", 2, 1, 1, 1, 0x02, 70},  // pressure unit
    {39, 161, 3, 1.0f, 2.0f, {1, 1, 1, 1, 0}, "LabeledEdit24", "", 55, 1, 0, 0, 0x00, 69},  // standard pressure
    {40, 160, 3, 15.0f, 25.0f, {1, 1, 1, 1, 0}, "LabeledEdit25", "", 54, 1, 0, 0, 0x00, 68},  // standard temperature
    {41, 163, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox8", "", 2, 1, 1, 1, 0x08, 72},  // Qmin used while Q < Qmin
    {42, 164, 3, 0.0f, 5.0f, {1, 1, 0, 0, 0}, "LabeledEdit15", "", 62, 1, 0, 0, 0x00, 73},  // error in % for Qmin < Q < Qtrn
    {43, 165, 3, 0.0f, 5.0f, {1, 1, 0, 0, 0}, "LabeledEdit19", "", 67, 1, 0, 0, 0x00, 67},  // barometric pressure
    {44, 252, 7, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "LabeledEdit28", "", 121, 8, 0, 0, 0x00, 6},  // pipeline branch name
    {45, 251, 7, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "LabeledEdit29", "", 113, 8, 0, 0, 0x00, 5},  // enterprise
    {46, 250, 7, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "ComboBox2", "", 105, 8, 0, 0, 0x00, 3},  // meter name
    {47, 253, 7, 0.0f, 0.0f, {1, 1, 1, 0, 0}, "LabeledEdit12", "", 129, 8, 0, 0, 0x00, 7},  // notes
    {48, 176, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 76},  // password entry, operator A
    {49, 177, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 77},  // password entry, operator B
    {50, 178, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 78},  // password entry, operator C
    {51, 179, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 0},  // password entry, master E
    {52, 180, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 0},  // password entry, master F
    {53, 181, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 79},  // password entry, configurator
    {54, 182, 8, 0.0f, 0.0f, {1, 1, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 80},  // password entry, verifier
    {55, 184, 2, 0.0f, 9999.0f, {1, 0, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 83},  // password change, operator A
    {56, 185, 2, 0.0f, 9999.0f, {1, 0, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 84},  // password change, operator B
    {57, 186, 2, 0.0f, 9999.0f, {1, 0, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 85},  // password change, operator C
    {58, 187, 2, 0.0f, 9999.0f, {1, 0, 1, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 0},  // password change, master E
    {59, 188, 2, 0.0f, 9999.0f, {1, 1, 0, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 0},  // password change, master F
    {60, 189, 2, 0.0f, 9999.0f, {1, 1, 0, 1, 0}, "", "", 0, 0, 0, 0, 0x00, 86},  // password change, configurator
    {61, 190, 2, 0.0f, 9999.0f, {1, 1, 1, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 87},  // password change, verifier
    {62, 143, 2, 0.0f, 1e9f, {1, 1, 1, 0, 0}, "LabeledEdit16", "", 102, 1, 0, 0, 0x00, 28},  // total standard volume
    {63, 157, 6, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox_RS2", "", 3, 1, 4, 1, 0x00, 0},  // exchange speed of the second interface
    {64, 158, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox_Term2", "", 0, 0, 0, 0, 0x00, 0},  // terminator of the second interface
    {65, 192, 6, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox13", "ComboBox_TypeR", 5, 1, 1, 1, 0x00, 0},  // nominal pipe diameter (W model) or meter size (JLR models)
    {66, 193, 6, 0.0f, 0.0f, {1, 1, 1, 1, 1}, "ComboBox_Lang", "", 8, 1, 3, 1, 0x00, 0},  // message language
    {67, 136, 3, 499.9f, 30000.1f, {1, 1, 1, 1, 0}, "Edit_ImpRot", "", 57, 1, 0, 0, 0x00, 31},  // pulses per m3
    {68, 241, 3, 0.0f, 1.0f, {1, 0, 0, 0, 0}, "LabeledEdit_HvGc", "", 42, 1, 0, 0, 0x00, 21},  // heat of combustion
    {69, 242, 2, 0.0f, 1e9f, {1, 1, 0, 0, 0}, "LabeledEdit_EsAl", "", 104, 1, 0, 0, 0x00, 0},  // total heat energy
    {70, 243, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "ComboBox_dHvGs", "", 0, 0, 0, 0, 0x00, 71},  // heat-of-combustion unit
    {71, 255, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 57},  // switch to the constant by P
    {72, 255, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 53},  // switch to the constant by T
    {73, 255, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 63},  // switch to the constant by flow
    {74, 255, 5, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 61},  // switch to the constant by dP
    {75, 255, 3, 0.0f, 1e9f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 62},  // flow constant
    {76, 255, 3, -1e9f, 1e9f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 58},  // dP minimum
    {77, 255, 3, -1e9f, 1e9f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 59},  // dP maximum
    {78, 255, 3, -1e9f, 1e9f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 60},  // dP constant
    {79, 255, 3, -1e9f, 1e9f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 45},  // dP record interval
    {80, 255, 0, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 34},  // meter output
    {81, 255, 0, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 32},  // complex output
    {82, 255, 7, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "leEIC", "", 0, 0, 0, 0, 0x00, 11},  // EIC code
    {83, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 89},  // working flow Qw01
    {84, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 90},  // correction factor Kq01
    {85, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 91},  // working flow Qw02
    {86, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 92},  // correction factor Kq02
    {87, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 93},  // working flow Qw03
    {88, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 94},  // correction factor Kq03
    {89, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 95},  // working flow Qw04
    {90, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 96},  // correction factor Kq04
    {91, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 97},  // working flow Qw05
    {92, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 98},  // correction factor Kq05
    {93, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 99},  // working flow Qw06
    {94, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 100},  // correction factor Kq06
    {95, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 101},  // working flow Qw07
    {96, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 102},  // correction factor Kq07
    {97, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 103},  // working flow Qw08
    {98, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 104},  // correction factor Kq08
    {99, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 105},  // working flow Qw09
    {100, 255, 3, 0.0f, 0.0f, {1, 1, 0, 0, 0}, "", "", 0, 0, 0, 0, 0x00, 106},  // correction factor Kq09
}};
const ParDef kNone{0, kNoDevVar, 0, 0, 0, {1, 1, 1, 1, 1}, "", "", 0, 0, 0, 0, 0, 0};
}  // namespace

const ParDef& ParDefOf(int id) { return id >= 1 && id <= kDictIds ? kDict[id - 1] : kNone; }

const std::array<ParDef, kDictIds>& ParDictionary() { return kDict; }

bool AccessLocked(int row, int level) {
  if (level < 0 || level > 4) return true;
  return ParDefOf(row).locked[level] != 0;
}

}  // namespace params
