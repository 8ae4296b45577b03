/*
 * Checks the heading that names one corrector in a database report. Its text comes from the
 * window's labels, so the fixture fills those and registers no corrector. The report file gets
 * separate lines, while the CSV slot gets them joined.
 */
#include <gtest/gtest.h>

#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/lists/cor_head_bd.h"
#include "list_db.h"

namespace {

using namespace dbreportstest;

// The corrector heading from the report window's registry labels, into the report file and
// through the CSV slot.
class CorHead : public ::testing::Test, public ListDb {
 protected:
  CorHead() {
    rec().SetText(R::DBText_TypeMesk, QStringLiteral(u"ТАВО-1.01"));
    rec().SetText(R::DBText_SerNum, QStringLiteral("000815"));
    rec().SetText(R::DBText_Org, QStringLiteral(u"ООО Газ"));
    rec().SetText(R::DBText_NameTube, QStringLiteral(u"Нитка 1"));
    auto& csv = ctx().Part<dbreports::ReportCsvHooks>();
    // RepCsvOpen is left at its default, which the first test relies on to mean that no file is
    // open.
    csv.WrCsvLine = [this](const QString& line) { csvLines << line; };
  }
  QStringList Head() {
    return Written([&] { ctx().Part<reports::BdReportHooks>().PrCorHeadBD(); });
  }
  QStringList csvLines;
};

TEST_F(CorHead, WritesAnEmptyLineAndTwoHeadingLinesInTheReportLanguage) {
  // Language 3 drops the values along with the labels, but still writes three lines.
  const struct {
    int lang;
    QStringList lines;
  } cases[] = {
      {2, {"", QStringLiteral(u"корректор..... ТАВО-1.01 N000815"),
           QStringLiteral(u"организация... ООО Газ                          ветка...Нитка 1")}},
      {1, {"", QStringLiteral(u"коректор...... ТАВО-1.01 N000815"),
           QStringLiteral(u"організація... ООО Газ                          нитка...Нитка 1")}},
      {3, {"", "", ""}},
  };
  for (const auto& c : cases) {
    Lang(c.lang);
    EXPECT_EQ(Head(), c.lines) << c.lang;
  }
  EXPECT_TRUE(csvLines.isEmpty()) << "no CSV file open";
}

TEST_F(CorHead, AnOpenCsvFileTakesBothLinesAsOne) {
  bool open = true;
  ctx().Part<dbreports::ReportCsvHooks>().RepCsvOpen = [&] { return open; };
  Head();
  // One space joins the two lines; the blank line is left out and the organisation keeps its
  // padding.
  EXPECT_EQ(csvLines, QStringList{QStringLiteral(u"корректор..... ТАВО-1.01 N000815 организация... ООО Газ                          ветка...Нитка 1")});
  // The slot is asked again for each heading, so the count stays at 1.
  open = false;
  Head();
  EXPECT_EQ(csvLines.size(), 1);
}

}  // namespace
