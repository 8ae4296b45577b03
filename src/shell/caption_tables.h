#pragma once
#include <QString>
#include <array>
#include <span>
#include <string_view>

namespace shell {

// A caption table: rows of three texts, Ukrainian, Russian, English in this order.
class Lang3Table {
 public:
  constexpr explicit Lang3Table(std::span<const std::u16string_view> texts) : texts_(texts) {}
  int Rows() const { return int(texts_.size() / 3); }
  // Entry row * 3 + lang - 1; rows count from 0, lang is LangUI (1..3). Empty outside the table.
  QString Text(int row, int lang) const;

 private:
  std::span<const std::u16string_view> texts_;
};

// A one-language table, indexed from 0.
class TextTable {
 public:
  constexpr explicit TextTable(std::span<const std::u16string_view> texts) : texts_(texts) {}
  int Size() const { return int(texts_.size()); }
  // Empty outside the table.
  QString Text(int index) const;

 private:
  std::span<const std::u16string_view> texts_;
};

// Three-language tables of the shell.
extern const Lang3Table SensorModeCaps;   // 26 rows: sensor, pulse and meter kinds, roles, prompts
extern const Lang3Table AboutCaps;        // 10 rows: About window
extern const Lang3Table WaitStopCaps;     // 3 rows: wait window of the database steps
extern const Lang3Table WaitCaps;         // 1 row: wait window of group protocols
extern const Lang3Table WaitArcCaps;      // 3 rows: report preparation
extern const Lang3Table AdrEditorCaps;    // 8 rows: corrector address editor
extern const Lang3Table AdrSelectCaps;    // 5 rows: corrector address selection
extern const Lang3Table EditionMenuCaps;  // 25 rows: device-line names by edition, device windows
extern const Lang3Table MainMenuCaps;     // 6 rows: main menu
extern const Lang3Table ModemDialCaps;    // 12 rows: modem connection dialogue
extern const Lang3Table SettingsCaps;     // 28 rows: settings window and link status texts
extern const Lang3Table DebugModemCaps;   // 34 rows: RS-232 debugger and modem tools
extern const Lang3Table PageSetupCaps;    // 18 rows: page set-up and report settings
extern const Lang3Table ReportCaps;       // 45 rows: report window and report messages
extern const Lang3Table OnOffTexts;       // row 0 on, row 1 off
extern const Lang3Table UnitCaps3;        // rows: 0 MPa, 1 kgf/cm2, 2 cubic metres, 3 kg

// One-language tables.
extern const TextTable LangCodes;        // "UA", "RU", "EN" (LangUI - 1)
extern const TextTable MeterOutTexts;    // low or high frequency meter output
extern const TextTable EditionExeNames;  // executable names by ProgEdition 0..10
extern const TextTable LinkKindTexts;
extern const TextTable PageMarkTexts;
extern const TextTable JoinStateTexts;
extern const TextTable ArcNames;         // each 18 characters
extern const TextTable DataSourceNames;  // data-source code 1 is index 0
extern const TextTable ArcColHeaders;
extern const TextTable JoinPollTexts;
extern const TextTable PollStateTexts;   // by PollMode 0..3
extern const TextTable BDTabNames;       // folder names of the database tables
extern const TextTable ArcKindNames;
extern const TextTable VstdTexts;

// GJ to Gcal, kWh and MJ, by UnitIdx - 1.
inline constexpr std::array<double, 3> EnergyFactors = {0.2388, 277.777777777778, 1000};

}  // namespace shell
