/*
 * Guards the caption tables against lost, shifted or retyped rows. Lang3Table is asked by row and
 * language, where 1 is Ukrainian, 2 Russian and 3 English; TextTable is asked by index alone. Both
 * count from 0 and give an empty text outside their range, so sizes are checked separately from
 * the texts. Texts are compared exactly, including spaces and line breaks.
 */
#include <gtest/gtest.h>

#include "shell/caption_tables.h"
#include "shell/codec1251.h"

namespace {

using shell::Lang3Table;
using shell::TextTable;

// The name serves only the failure messages; rows is the expected count, held apart from the table
// so that a change in its size is noticed.
struct Named3 { const char* name; const Lang3Table* table; int rows; };
// Texts are fetched by row number, so a row inserted in the middle moves all the later ones.
// Change a count here only together with the code that uses those numbers.
const Named3 kLang3[] = {
    {"SensorModeCaps", &shell::SensorModeCaps, 26}, {"AboutCaps", &shell::AboutCaps, 10},
    {"WaitStopCaps", &shell::WaitStopCaps, 3},      {"WaitCaps", &shell::WaitCaps, 1},
    {"WaitArcCaps", &shell::WaitArcCaps, 3},        {"AdrEditorCaps", &shell::AdrEditorCaps, 8},
    {"AdrSelectCaps", &shell::AdrSelectCaps, 5},    {"EditionMenuCaps", &shell::EditionMenuCaps, 25},
    {"MainMenuCaps", &shell::MainMenuCaps, 6},      {"ModemDialCaps", &shell::ModemDialCaps, 12},
    {"SettingsCaps", &shell::SettingsCaps, 28},     {"DebugModemCaps", &shell::DebugModemCaps, 34},
    {"PageSetupCaps", &shell::PageSetupCaps, 18},   {"ReportCaps", &shell::ReportCaps, 45},
    {"OnOffTexts", &shell::OnOffTexts, 2},          {"UnitCaps3", &shell::UnitCaps3, 4},
};

TEST(CaptionTables, EveryTableHasItsRowsAndOnlyCodePageTexts) {
  for (const Named3& t : kLang3) {
    EXPECT_EQ(t.table->Rows(), t.rows) << t.name;
    for (int row = 0; row < t.rows; ++row)
      for (int lang = 1; lang <= 3; ++lang) {
        const QString text = t.table->Text(row, lang);
        // ToCp1251 puts a question mark for a character outside the code page, so a caption with
        // such a character comes back changed and fails here.
        EXPECT_EQ(shell::FromCp1251(shell::ToCp1251(text)), text) << t.name << " row " << row << " lang " << lang;
      }
  }
}

// The texts lie in one run, three to a row: row 20 in language 2 is entry 20 * 3 + 2 - 1 = 61. The
// rows picked include the last of many tables, where a shift caused by a missing or extra text
// would show.
TEST(CaptionTables, LookupTakesRowTimesThreePlusLanguageMinusOne) {
  struct Case { const Lang3Table* table; int row; const char16_t* uk; const char16_t* ru; const char16_t* en; };
  // Spacing differs between languages and is part of the text: in row 20 the Russian caption ends
  // with a space and the other two do not. Do not even it out here alone.
  const Case cases[] = {
      {&shell::SensorModeCaps, 0, u"ВІДКЛ", u"ОТКЛ", u"OFF"},
      {&shell::SensorModeCaps, 17, u"\" Записати?", u"\" Записать?", u"\" Write it down?"},
      {&shell::SensorModeCaps, 20, u"Файл:", u"Файл: ", u"File:"},
      {&shell::SensorModeCaps, 23, u"\" Записати?", u"\" Записать?", u"\"Write it down?"},
      {&shell::SensorModeCaps, 25, u"Ошибка обміну по LPT", u"Ошибка обмена по LPT", u"LPT exchange error"},
      {&shell::AboutCaps, 4, u"WinXP, Win7,Win8,Win10", u" WinXP, Win7,Win8,Win10", u" WinXP, Win7,Win8,Win10"},
      {&shell::AboutCaps, 9, u"ТАК", u"ДА", u"YES"},
      {&shell::WaitStopCaps, 1, u"Зупинка - клавіша \"F10\" або \"Space\"",
       u"Останов  - клавиша   \"F10\" или \"Space\"", u"Stop - key \"F10\" or \"Space\""},
      {&shell::AdrEditorCaps, 6, u"Рядок \"", u"Строку  \"", u"String \""},
      {&shell::EditionMenuCaps, 0, u"uVOR", u"uVOR", u"uVOR"},
      {&shell::EditionMenuCaps, 1, u"ПЛХ", u"ПЛХ", u"PLH"},
      {&shell::EditionMenuCaps, 21, u"КОРЕКТОР\rОБ’ЄМУ ГАЗУ", u"КОРРЕКТОР\rОБЪЕМА ГАЗА", u"GAS VOLUME\rCORRECTOR"},
      {&shell::EditionMenuCaps, 24, u"ТАВО-TMAC", u"ТАВО-TMAC", u"TAVO-TMAS"},
      {&shell::MainMenuCaps, 5, u"ІНСТРУКЦІЯ ПЗ", u"ИНСТРУКЦИЯ ПО", u"SOFTWARE MANUAL"},
      {&shell::ModemDialCaps, 6, u"Увага!!! Порт зайнятий", u"Внимание!!!  Порт занят", u"Attention!!! Port busy"},
      {&shell::SettingsCaps, 6, u"Тайм -аут із\rзапису (мс.)", u"Тайм -аут по\rзаписи (мс.)", u"Write \rTimeout (ms)"},
      {&shell::SettingsCaps, 25, u"повтор обміну!", u" повтор обмена!!!", u"exchange repeat!"},
      {&shell::SettingsCaps, 27, u"- ПОМИЛКА!", u" - ОШИБКА!!!", u" - ERROR!"},
      {&shell::DebugModemCaps, 6, u"формат \"HEX\"", u"формат \"HEX\"", u"\"HEX\" format"},
      {&shell::DebugModemCaps, 26, u"", u"", u""},
      {&shell::DebugModemCaps, 33, u"Дані ініціалізації модемів збережено", u"Данные инициализации модемов сохранены",
       u"Modem initialization data saved"},
      {&shell::PageSetupCaps, 17, u"УСТАНОВКИ ЗВІТІВ", u"УСТАНОВКИ ОТЧЕТОВ", u"REPORT SETTINGS"},
      {&shell::ReportCaps, 34, u"ЗВIТ", u"ОТЧЕТ", u"REPORT"},
      {&shell::ReportCaps, 38, u"ПОМИЛКА ФОРМАТУ ДАТИ:", u"ОШИБКА ФОРМАТА ДАТЫ : ", u"DATE FORMAT ERROR : "},
      {&shell::ReportCaps, 44, u"Увага!!! Розрахунок за часовим архівом", u"Внимание!!! Расчет по часовому архиву",
       u"Attention!!! Calculation by hourly archive"},
      {&shell::OnOffTexts, 1, u"ВИМК.", u"ВЫКЛ.", u"OFF"},
      {&shell::UnitCaps3, 2, u"м.куб", u"м.куб", u"m.cube"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.table->Text(c.row, 1), QString::fromUtf16(c.uk)) << "row " << c.row;
    EXPECT_EQ(c.table->Text(c.row, 2), QString::fromUtf16(c.ru)) << "row " << c.row;
    EXPECT_EQ(c.table->Text(c.row, 3), QString::fromUtf16(c.en)) << "row " << c.row;
  }
  // The Latin letter looks the same as the Cyrillic one, so a retyped caption would pass by eye;
  // the character code tells them apart.
  EXPECT_EQ(shell::ReportCaps.Text(34, 1).at(2), QChar('I')) << "a Latin I stands in this caption";
}

// The table has rows 0 to 5. Row and language need separate checks: row 0 with language 4 would
// compute entry 0 * 3 + 4 - 1 = 3, which exists but is the first text of row 1.
TEST(CaptionTables, OutsideTheTableIsEmpty) {
  EXPECT_EQ(shell::MainMenuCaps.Text(6, 1), "");
  EXPECT_EQ(shell::MainMenuCaps.Text(-1, 1), "");
  EXPECT_EQ(shell::MainMenuCaps.Text(0, 0), "");
  EXPECT_EQ(shell::MainMenuCaps.Text(0, 4), "");
  // The table has 11 entries, so 10 is the last index and 11 the first one outside.
  EXPECT_EQ(shell::EditionExeNames.Text(11), "");
}

// Each case checks the size and one text, often the last, where a lost entry shows first.
// JoinPollTexts 0 and VstdTexts 1 are empty entries inside their tables.
TEST(CaptionTables, OneLanguageTables) {
  struct Case { const char* name; const TextTable* table; int size; int index; const char16_t* text; };
  const Case cases[] = {
      {"LangCodes", &shell::LangCodes, 3, 2, u"EN"},
      {"MeterOutTexts", &shell::MeterOutTexts, 2, 1, u"ВЧ"},
      {"EditionExeNames", &shell::EditionExeNames, 11, 10, u"uVor.exe"},
      {"EditionExeNames", &shell::EditionExeNames, 11, 3, u"nTavo_T.exe"},
      {"LinkKindTexts", &shell::LinkKindTexts, 3, 1, u"прямое соединение"},
      {"PageMarkTexts", &shell::PageMarkTexts, 3, 0, u"#$0#$0#$0#$0#$0#$0#$0#$0"},
      {"PageMarkTexts", &shell::PageMarkTexts, 3, 1, u"NotInf  "},
      {"JoinStateTexts", &shell::JoinStateTexts, 5, 4, u"пропущ."},
      {"ArcNames", &shell::ArcNames, 11, 8, u"мгновенные        "},
      {"DataSourceNames", &shell::DataSourceNames, 8, 7, u"неизвестно"},
      {"ArcColHeaders", &shell::ArcColHeaders, 18, 13, u"Vстд.+ст.авр"},
      {"JoinPollTexts", &shell::JoinPollTexts, 3, 0, u""},
      {"PollStateTexts", &shell::PollStateTexts, 4, 1, u"выборочный опрос - прибора"},
      {"BDTabNames", &shell::BDTabNames, 13, 10, u"Join\\"},
      {"ArcKindNames", &shell::ArcKindNames, 7, 6, u"Резервный"},
      {"VstdTexts", &shell::VstdTexts, 2, 1, u""},
  };
  for (const Case& c : cases) {
    // An index outside the table also reads as empty, so for the empty entries the text alone
    // proves nothing; the size shows that the index is a real one.
    EXPECT_EQ(c.table->Size(), c.size) << c.name;
    EXPECT_EQ(c.table->Text(c.index), QString::fromUtf16(c.text)) << c.name;
  }
  // The names are padded with spaces to one width: the ten letters of entry 8 are followed by
  // eight spaces. A new or changed name has to keep the 18 characters.
  for (int i = 0; i < shell::ArcNames.Size(); ++i) EXPECT_EQ(shell::ArcNames.Text(i).size(), 18) << i;
  // The literal is rounded to twelve decimals, and this comparison accepts only a difference of a
  // few units in the last binary place.
  EXPECT_DOUBLE_EQ(shell::EnergyFactors[1], 277.777777777778);
}

}  // namespace
