/*
 * Checks the three-language text tables of the devices and shell code, and the labels that the
 * exchange window takes from them. Language 1 is Ukrainian, 2 Russian and 3 English, as the
 * expected texts show. One list of tables with their row counts feeds the two table-wide tests,
 * which look at size, code page and missing translations. A third test pins chosen texts letter by
 * letter, and the last sets the interface language in a context and compares the record's labels
 * with the table rows.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "archives/paged/rs_newc_record.h"
#include "devices/uvor/rs_newc_labels.h"
#include "devices/uvor/uvor_caps.h"
#include "shell/codec1251.h"
#include "shell/device_caps.h"
#include "support/temp_home.h"

namespace {

using shell::Lang3Table;

// The name is used in failure messages and also as the key of the Russian-only rows, so it must
// match the spelling used there.
struct Named {
  const char* name;
  const Lang3Table* table;
  int rows;
};

// The row counts are written by hand and not taken from the tables, so a row added or lost shows
// up as a difference. A table missing from this list is checked by neither of the two table-wide
// tests.
const Named kTables[] = {
    {"CapTabQZM", &devices::CapTabQZM, 16},           {"CapTabContrMod", &devices::CapTabContrMod, 16},
    {"CapTabTaskEEx", &devices::CapTabTaskEEx, 15},   {"CapTabDiagFlags", &devices::CapTabDiagFlags, 15},
    {"HintTabDiagFlags", &devices::HintTabDiagFlags, 9}, {"HintTabUVOR", &devices::HintTabUVOR, 10},
    {"CapTabSetRS", &devices::CapTabSetRS, 10},       {"CapTabKronT", &devices::CapTabKronT, 13},
    {"HintTabRS_NewC", &devices::HintTabRS_NewC, 20}, {"EnergyUnitTab", &shell::EnergyUnitTab, 3},
    {"CapTabWrPLH", &devices::CapTabWrPLH, 5},        {"CapTabParTM", &devices::CapTabParTM, 12},
    {"CapTabValve", &devices::CapTabValve, 9},        {"CapTabListPLH", &devices::CapTabListPLH, 2},
    {"CapTabSostTM", &devices::CapTabSostTM, 4},      {"CapTabWrSIM", &shell::CapTabWrSIM, 14},
    {"CapTabWrRdSpP", &shell::CapTabWrRdSpP, 4},      {"CapTabWrRdEEp", &shell::CapTabWrRdEEp, 26},
    {"CapTabUVOR", &devices::CapTabUVOR, 2},          {"HintTabPLH", &devices::HintTabPLH, 9},
    {"CapTabPLH", &shell::CapTabPLH, 51},             {"CapTabDevices", &shell::CapTabDevices, 64},
    {"CapTabRepCols", &shell::CapTabRepCols, 13},     {"MsgTab3", &shell::MsgTab3, 46},
};

TEST(UvorTables, RowCountsAndCodePageTexts) {
  for (const Named& t : kTables) {
    EXPECT_EQ(t.table->Rows(), t.rows) << t.name;
    for (int row = 0; row < t.table->Rows(); ++row)
      for (int lang = 1; lang <= 3; ++lang) {
        // Languages count from 1 while rows count from 0.
        const QString text = t.table->Text(row, lang);
        // A character that code page 1251 cannot hold would not survive the way there and back, so
        // equality shows that the text fits the page.
        EXPECT_EQ(shell::FromCp1251(shell::ToCp1251(text)), text) << t.name << " row " << row << " lang " << lang;
      }
  }
}

// Every text has its three forms, but for the two rows the program shows in Russian only.
TEST(UvorTables, EnglishAndUkrainianStandInEveryRowButTheRussianOnlyOnes) {
  const QSet<QPair<QString, int>> russianOnly = {{"CapTabTaskEEx", 0}, {"CapTabQZM", 15}};
  for (const Named& t : kTables)
    for (int row = 0; row < t.table->Rows(); ++row) {
      // The Russian text is the reference: where it is empty the other two must be empty as well,
      // so a stray translation fails just like a missing one. For row 15 of CapTabQZM the Russian
      // text exists but the row is listed, so both others are expected to be empty.
      const bool ru = !t.table->Text(row, 2).isEmpty();
      const bool only = russianOnly.contains({t.name, row});
      EXPECT_EQ(!t.table->Text(row, 3).isEmpty(), ru && !only) << t.name << " row " << row;
      EXPECT_EQ(!t.table->Text(row, 1).isEmpty(), ru && !only) << t.name << " row " << row;
    }
  // The loop compares only presence, so the two exceptions are also pinned by their wording.
  EXPECT_EQ(devices::CapTabTaskEEx.Text(0, 2), QStringLiteral("Чтение архива выполнения заданий"));
  EXPECT_EQ(devices::CapTabQZM.Text(15, 2), QStringLiteral("Таблица CSD-GPRS"));
}

TEST(UvorTables, TextsAsTheyStand) {
  struct Case {
    const Lang3Table* table;
    int row, lang;
    const char16_t* text;
  };
  // The odd spacing, the carriage returns inside hints and the mixed spellings are part of the
  // expected value. Tidying a literal here, or its table row, breaks the match.
  const Case cases[] = {
      {&devices::CapTabQZM, 0, 2, u"Останов  - клавиша   \"F10\"  или \"Space\""},
      {&devices::CapTabQZM, 1, 1, u"ПОМИЛКА ОБМІНУ"},
      {&devices::CapTabQZM, 1, 3, u"ERROR INTERCHANGE"},
      {&devices::CapTabQZM, 3, 3, u"VERSION ERROR"},
      {&devices::CapTabQZM, 14, 3, u"INTERVIEW"},
      {&devices::CapTabKronT, 8, 1, u"ПОМИЛКА ВЕРСІЇ ПО uVor"},
      {&devices::CapTabKronT, 9, 3, u"COM port ERROR"},
      {&devices::HintTabRS_NewC, 0, 2, u"временный останов модема\rна 33 сек"},
      {&devices::HintTabRS_NewC, 8, 2,
       u"\"ЗАП\"->Запись программируемых параметров:\r1. по данным из файлов \"*.csv\";\r2. по ранее вычитанным данным прибора."},
      {&shell::EnergyUnitTab, 1, 2, u"кВт*час"},
      {&shell::CapTabDevices, 62, 2, u"кВт*час"},
      {&shell::CapTabWrRdEEp, 25, 2, u"ОШИБКА!! Версия ПО не поддерживает режим записи SIM"},
      {&shell::MsgTab3, 1, 2, u"Внимание!!!  Порт занят"},
      {&shell::MsgTab3, 4, 2, u"Ошибка набора!!!"},
      {&shell::MsgTab3, 14, 3, u"\"WR\" col.b-t ="},
      {&shell::MsgTab3, 41, 1, u"ВИРОБНИК"},
      {&shell::MsgTab3, 44, 2, u"Время до разрыва\rсоединения после\rопроса (сек)"},
      {&shell::CapTabRepCols, 3, 1, u"|Pнадл"},
      {&shell::CapTabRepCols, 10, 1, u"за добу"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.table->Text(c.row, c.lang), QString::fromUtf16(c.text)) << "row " << c.row << " lang " << c.lang;
  // This row lays out two headings in one string by runs of blanks: 35 before the first and 109
  // between the two. Trimming or collapsing blanks would shift the headings.
  const QString blanks = shell::CapTabDevices.Text(26, 2);
  EXPECT_TRUE(blanks.startsWith(QString(35, ' ') + QStringLiteral("Аналоговые датчики") + QString(109, ' ') +
                                QStringLiteral("Дискретные датчики")));
  EXPECT_EQ(shell::CapTabDevices.Text(26, 3).indexOf(QStringLiteral("Analog")), 35) << "the blank runs are kept";
}

TEST(UvorTables, TheExchangeWindowIsLabelledInTheInterfaceLanguage) {
  using R = archives::RsNewCRecord;
  for (int lang = 1; lang <= 3; ++lang) {
    // A new home for each language keeps labels set in the pass before from satisfying the checks
    // of this one.
    testsupport::TempHome home;
    // The language has to be in the context before the two label calls, which receive nothing but
    // that context.
    home.ctx().shell.LangUI = quint8(lang);
    devices::SetHintsRS_NewC(home.ctx());
    devices::SetLangRS_NewC(home.ctx());
    auto& rec = home.ctx().Part<R>();
    EXPECT_EQ(rec.Hint(R::TB_StopMod), devices::HintTabRS_NewC.Text(0, lang));
    EXPECT_EQ(rec.Hint(R::CheckBox_Look), devices::HintTabRS_NewC.Text(19, lang));
    // This hint comes from CapTabUVOR, unlike the other two hints checked, which are rows of
    // HintTabRS_NewC.
    EXPECT_EQ(rec.Hint(R::sbReport), devices::CapTabUVOR.Text(1, lang));
    EXPECT_EQ(rec.Caption(R::CheckBox_Look), shell::MsgTab3.Text(15, lang));
    EXPECT_EQ(rec.Caption(R::leChPass_Met), shell::MsgTab3.Text(39, lang));
    EXPECT_EQ(rec.Caption(R::lBreak), shell::MsgTab3.Text(44, lang));
    EXPECT_EQ(rec.Caption(R::chDirectAccess), shell::MsgTab3.Text(42, lang));
  }
}

}  // namespace
