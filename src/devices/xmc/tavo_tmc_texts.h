#pragma once
#include <QString>
#include <span>
#include <string_view>

#include "shell/caption_tables.h"

namespace devices {

// A row of the work window's caption table: the control it captions (nullptr for a text the
// code takes by its row) and its Ukrainian, Russian and English forms.
struct TavoTMCCaption {
  const char* control;
  std::u16string_view text[3];
};

// The caption table of TfTavoTM_C, set by tInitXMC.
std::span<const TavoTMCCaption> TavoTMCCaps();
// The text of a row in the language (1..3).
QString TavoTMCText(int row, int lang);

// Rows of the texts the code takes by row.
enum TavoTMCRow : int {
  kRowParamsMenu = 0,
  kRowPageProg,
  kRowPageMeas,
  kRowPageArc,
  kRowTabCur,
  kRowTabAlarm,
  kRowTabChg,
  kRowReadFirst,     // "прочитайте параметры!"
  kRowAdapter,       // "адаптер"
  kRowIntervalSet,   // "допустимый набор 0..6!"
  kRowEntryError,    // the head of a field's error box
  kRowFieldCorTime,  // the six field names of the check before a write
  kRowFieldWinterSummer,
  kRowFieldOperUexx,
  kRowFieldOperUbat,
  kRowFieldTmExx,
  kRowFieldTmEbat,
  kRowFieldPass,     // the password field
  kRowWriteFailed,   // the head of the box naming a failed write
  kRowWritePool,     // names of the writes without a field of the check
  kRowWriteDateTime,
  kRowWriteSpeed,
  kRowFirstControl,  // the control captions follow
};

// Sensor table: the names of rows 0..10 in column 0.
extern const shell::Lang3Table XmcSensorRowNames;
// sgArc: the column heads 0..2, then the archive names of rows 1..4.
extern const shell::Lang3Table XmcArcIndexCaps;
// TfSost_XMC: 0 caption, 1 exit hint, 2..9 the state bits 0x01..0x80.
extern const shell::Lang3Table XmcSostCaps;

}  // namespace devices
