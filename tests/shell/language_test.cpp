/*
 * Tests of the interface language, which is stored as a two-letter code in Work\Type_Leng.000 and
 * held in LangUI as 1 for Ukrainian, 2 for Russian and 3 for English.
 */
#include <gtest/gtest.h>

#include "shell/language.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

TEST(Language, CodesAreExactAndAnythingElseIsUkrainian) {
  struct Case { const char* text; int lang; };
  const Case cases[] = {{"UA", 1}, {"RU", 2}, {"EN", 3}, {"ru", 1}, {" RU", 1}, {"EN ", 1}, {"", 1}, {"DE", 1}};
  // Neither case nor blanks are forgiven: "ru", " RU" and "EN " are unknown codes and give 1.
  for (const Case& c : cases) EXPECT_EQ(shell::LangFromText(c.text), c.lang) << c.text;
}

TEST(Language, TheLastLineOfTheFileDecides) {
  struct Case { QByteArray file; int lang; };
  const Case cases[] = {
      {"RU\r\n", 2},  {"EN", 3}, {"RU\r\nEN\r\n", 3}, {"EN\r\nRU", 2}, {"RU\r\n\r\n", 1},
      {"", 3},  // an empty file sets nothing
      {"RU\n", 2},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    // Starting from 3 shows the difference between no line and an empty line: the empty file
    // leaves 3 in place, while "RU" followed by an empty line ends on an unknown code and gives 1.
    home.ctx().shell.LangUI = 3;
    home.Write("Work\\Type_Leng.000", c.file);
    shell::ReadLanguage(home.ctx());
    EXPECT_EQ(home.ctx().shell.LangUI, c.lang) << c.file.toStdString();
  }
}

TEST(Language, MissingFileKeepsTheLanguage) {
  testsupport::TempHome home;
  home.ctx().shell.LangUI = 2;
  shell::ReadLanguage(home.ctx());
  EXPECT_EQ(home.ctx().shell.LangUI, 2);
}

TEST(Language, WriteStoresTheSettingsBoxAndReadsBack) {
  testsupport::TempHome home;
  home.ctx().Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::CB_LANGUAGE, "EN");
  shell::WriteLanguage(home.ctx());
  // The code comes from the settings box and is stored as one line ending in CR LF.
  EXPECT_EQ(home.Read("Work\\Type_Leng.000"), QByteArray("EN\r\n"));
  shell::ReadLanguage(home.ctx());
  EXPECT_EQ(home.ctx().shell.LangUI, 3);
}

}  // namespace
