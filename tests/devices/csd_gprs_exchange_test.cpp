/*
 * Exercises the CSD/GPRS table against a simulated device: the link check by identification text,
 * reading and writing the page, and template files. The link check runs in an engine that hides
 * itself on success and lives until the table closes. Saving takes two requests, 202 and then 203
 * with the page, with a wait between them. The tests look at request codes, messages and the grid,
 * and clear the logs after opening so that just the step under test is recorded.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "devices/uvor/csd_gprs_page.h"
#include "devices/uvor/sim_caps.h"
#include "devices/uvor/uvor_caps.h"
#include "uvor_tables_fixture.h"

namespace {

using devices::CsdGprsRecord;

class CsdGprsExchange : public uvortest::UvorTablesFixture {
 protected:
  QString Caption(int row) const { return devices::CapTabCsdGprs.Text(row, 2); }
  CsdGprsRecord& rec() { return table().Record(); }
};

TEST_F(CsdGprsExchange, ARecentDevicePassesTheLinkCheckAndTheTableIsRead) {
  dev.identText = "uVoU-52-07";
  // The page is built from a scratch grid inside a lambda called on the spot, so the table's own
  // grid starts without these values. The timeout stored in it is 200.
  QByteArray stored = devices::CsdGprsPage([] {
    shell::GridModel g;
    devices::FillCsdGrid(g, 2);
    g.SetRowTexts(3, {"3", "0501234567", "192.168.1.10", "5000"});
    return devices::BuildCsdGprsBlock(g, 200);
  }());
  // Stored before OpenTable(), because opening already reads the table.
  dev.pages.insert(199, stored);
  OpenTable();
  EXPECT_TRUE(engine().IsHidden()) << messages().join("; ").toStdString();
  EXPECT_EQ(csd().CsdGprsVersionOk, 1);
  EXPECT_EQ(qzm().IdModelNo, 52);
  EXPECT_EQ(RequestCodes(), (QList<int>{200, 155, 204}));
  EXPECT_EQ(rec().Text(CsdGprsRecord::leTime_Out), QStringLiteral("200"));
  // mid(1) drops column 0, the row number, and compares the three data columns.
  EXPECT_EQ(grid().RowTexts(3).mid(1), (QStringList{"0501234567", "192.168.1.10", "5000"}));
  EXPECT_EQ(grid().Cell(1, 1), devices::kCsdPlaceholder);
  EXPECT_EQ(rec().Caption(CsdGprsRecord::mSave), QStringLiteral("ЗАПИСЬ"));
  EXPECT_EQ(qzm().PageWaitQZM, 0) << "a later 204 reply is not the table's";
  table().Close();
  EXPECT_FALSE(engine().IsOpen()) << "the hidden engine closes with the table";
}

TEST_F(CsdGprsExchange, TheLinkCheckEnds) {
  struct Case {
    const char* ident;
    int silence;
    QString message;
  };
  // The first two devices answer but are turned down by their identification, and the third would
  // pass but stays silent. The two causes give different messages, and the engine is closed in all
  // three cases.
  const Case cases[] = {
      {"uVoU-01-62", 0, Caption(19)},
      {"uVoU-05-99", 0, Caption(19)},
      {"uVoU-52-07", 100, devices::CapTabQZM.Text(1, 2)},
  };
  for (const auto& c : cases) {
    messages().clear();
    dev.identText = c.ident;
    dev.faults.silence = c.silence;
    settings().SetText(SR::pRSV_Repeat, QStringLiteral("2"));
    devices::StartCsdGprsLinkCheck(ctx);
    EXPECT_FALSE(engine().IsOpen()) << c.ident;
    EXPECT_EQ(messages(), QStringList{c.message}) << c.ident;
  }
}

TEST_F(CsdGprsExchange, WriteSendsTheRequestWaitsAndWritesThePage) {
  dev.identText = "uVoU-01-87";
  // Save() needs this rule: without it nothing is sent, as a later test shows.
  csd().CodeRule = TestRule();
  OpenTable();
  grid().SetRowTexts(1, {"1", "0501234567", "192.168.1.10", "5000"});
  rec().SetText(CsdGprsRecord::leTime_Out, "300");
  writes.clear();
  writeTimes.clear();
  table().Save();
  EXPECT_EQ(ui_->questions.size(), 1);
  ASSERT_EQ(RequestCodes(), (QList<int>{202, 203}));
  EXPECT_EQ(Requests()[0].size(), 160);
  // Five ticks of the seconds timer, which runs from the window's opening.
  EXPECT_GE(RequestTimes()[1] - RequestTimes()[0], 4000);
  // The timer is already running when the request goes out, so the first tick comes up to 1 s
  // later: five ticks take 4 to 5 s, plus 200 ms of slack.
  EXPECT_LE(RequestTimes()[1] - RequestTimes()[0], 5200);
  EXPECT_EQ(messages().last(), Caption(18));
  // The timeout takes one byte in the page, which 300 would not fit. Both the field and the stored
  // byte end up as 60.
  EXPECT_EQ(rec().Text(CsdGprsRecord::leTime_Out), QStringLiteral("60"));
  const QByteArray page = dev.pages.value(199);
  ASSERT_EQ(page.size(), 528);
  // The eight letters of the page mark are followed directly by the timeout byte.
  EXPECT_EQ(page.left(9), QByteArray("CSD_GPRS") + char(60));
  // Read it back into a fresh grid.
  devices::FillCsdGrid(grid(), 2);
  table().Read();
  EXPECT_EQ(grid().RowTexts(1).mid(1), (QStringList{"0501234567", "192.168.1.10", "5000"}));
}

TEST_F(CsdGprsExchange, WithoutTheDeviceRuleWritingIsNotSupported) {
  dev.identText = "uVoU-01-87";
  OpenTable();
  writes.clear();
  table().Save();
  EXPECT_EQ(messages(), QStringList{Caption(21)});
  EXPECT_TRUE(writes.isEmpty());
}

// The timeout is converted between the two requests: 202 has already gone out when the letter in
// "6o" is found, and 203 with the page is not sent.
TEST_F(CsdGprsExchange, ABadTimeoutStopsBeforeThePage) {
  dev.identText = "uVoU-01-87";
  csd().CodeRule = TestRule();
  OpenTable();
  rec().SetText(CsdGprsRecord::leTime_Out, "6o");
  writes.clear();
  table().Save();
  EXPECT_EQ(RequestCodes(), (QList<int>{202}));
  EXPECT_EQ(messages().last(), QStringLiteral("ОШИБКА ПРЕОБРАЗОВАНИЯ \"Str->Real\""));
}

TEST_F(CsdGprsExchange, NoReplyToThePageEndsTheWaitAndKeepsTheGrid) {
  dev.identText = "uVoU-01-87";
  csd().CodeRule = TestRule();
  settings().SetText(SR::pRSV_Repeat, QStringLiteral("2"));
  OpenTable();
  grid().SetCell(1, 2, "keep");
  // Silence starts after the table is open, since the link check would fail otherwise. It must
  // outlast the repeats, which are set to 2.
  dev.faults.silence = 100;
  messages().clear();
  table().Read();
  EXPECT_FALSE(progress().IsOpen());
  EXPECT_EQ(messages(), QStringList{Caption(20)});
  // A failed read leaves the cells as they were; the grid is not emptied in advance.
  EXPECT_EQ(grid().Cell(1, 2), QStringLiteral("keep"));
  messages().clear();
  table().Save();
  EXPECT_FALSE(progress().IsOpen());
  EXPECT_EQ(messages(), QStringList{Caption(20)});
}

TEST_F(CsdGprsExchange, TemplatesAreSavedAskingBeforeOverwriting) {
  dev.identText = "uVoU-01-87";
  OpenTable();
  grid().SetRowTexts(1, {"1", "0501234567", "10.0.0.1", "80"});
  // The name is given without an extension, and saving adds ".csg". The second save passes the
  // full name and still refers to the same file, as the question shows.
  const QString chosen = table().TemplateFolder() + "sc";
  ASSERT_TRUE(table().SaveCsgTemplate(chosen));
  EXPECT_TRUE(QFile::exists(chosen + ".csg"));
  EXPECT_EQ(messages().last(), Caption(14));
  ui_->confirmAnswer = false;
  grid().SetCell(1, 1, "0999999999");
  EXPECT_FALSE(table().SaveCsgTemplate(chosen + ".csg"));
  EXPECT_TRUE(ui_->questions.last().startsWith("Файл \"sc.csg\" уже существует")) << ui_->questions.last().toStdString();
  // The grid now holds the changed number, so it is refilled before loading. The old number can
  // then come from the file alone.
  devices::FillCsdGrid(grid(), 2);
  ASSERT_TRUE(table().LoadCsgTemplate(chosen + ".csg"));
  EXPECT_EQ(grid().Cell(1, 1), QStringLiteral("0501234567")) << "the refused overwrite wrote nothing";
  EXPECT_FALSE(table().LoadCsgTemplate(table().TemplateFolder() + "missing.csg"));
}

}  // namespace
