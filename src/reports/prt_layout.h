#pragma once
#include <QString>
#include <array>

#include "params/correct_record.h"
#include "prt_record.h"

namespace reports {

// A section of the report file: the rows of one archive grid of the parameters window
// (`energy`: only the heat energy cell, column 14, of the daily or monthly grid). Sections
// stand in this order; the parameters come between the operative and the service archive.
struct PrtSection {
  PrtMarker marker;
  const char* grid;
  const char16_t* title;  // Russian in every language
  bool energy;
};

inline constexpr int kPrtEnergyCol = 14;
inline constexpr std::array<PrtSection, 9> kPrtSections{{
    {kPrtHourly, "StringGrid6", u"часовой архив", false},
    {kPrtDaily, "StringGrid1", u"суточный архив", false},
    {kPrtDayEnergy, "StringGrid1", u"енергия суточная", true},
    {kPrtMonthly, "StringGrid3", u"месячный архив", false},
    {kPrtMonthEnergy, "StringGrid3", u"енергия месячная", true},
    {kPrtAlarm, "StringGrid4", u"архив аварий", false},
    {kPrtChanges, "StringGrid2", u"архив вмешательств", false},
    {kPrtOperative, "StringGrid5", u"оперативный архив", false},
    {kPrtService, "StringGrid_Rez", u"резервный архив", false},
}};
inline constexpr int kPrtServiceSection = 8;  // written after the parameters
inline const QString kPrtParamsTitle = QStringLiteral("параметры корректора");
inline const QString kPrtSectionRule = QString(51, QLatin1Char('-'));
// The header fields 1 to 9; field 10 holds the archive presence flags.
inline constexpr params::Ctl kPrtHeaderCtls[] = {params::StaticText1, params::LabeledEdit29, params::LabeledEdit28,
                                                 params::ComboBox2,   params::LabeledEdit12, params::StaticText2,
                                                 params::MaskEdit1,   params::MaskEdit2,     params::StaticText37};
inline constexpr int kPrtCellWidth = 10;

}  // namespace reports
