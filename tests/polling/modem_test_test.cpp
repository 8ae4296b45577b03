/*
 * Drives the core of the modem test window without any widgets: command rows are loaded from a
 * file and saved back, fields and grid rows send bytes through the fixture's in-process port, and
 * the answers land in the two memo views. Output is checked at the port through sentBytes, input
 * through the lines of Memo_Read. The state lives in the ModemTest part of the context, so a lock
 * or a failed send in one call decides what the next one does.
 */
#include <QRegularExpression>
// The modem test window's core against the simulated Hayes modem in process: the command
// table file, the three ways of sending, the views, a failed send.
#include <gtest/gtest.h>

#include "link/handlers.h"
#include "modem_fixture.h"
#include "polling/manual_modem.h"
#include "polling/modem_test.h"

namespace {

using pollingtest::ModemHome;

// ModemHome supplies the context, the port and the modem, and gtest builds a new object for each
// test, so locks and view lines do not carry over.
class ModemTestTest : public ::testing::Test, public ModemHome {
 protected:
  // The part is registered before it is used, and its timer is made manual before the window core
  // opens, so the grid unlocks only when a test calls Fire().
  void SetUp() override {
    polling::RegisterModemTest(ctx());
    t().Timer_StartAT.SetManual(true);
    ASSERT_TRUE(polling::OpenModemTest(ctx()));
  }
  polling::ModemTest& t() { return ctx().Part<polling::ModemTest>(); }
};

TEST_F(ModemTestTest, CommandFileLoadsSavesAndReloads) {
  WriteLines(QStringLiteral("Work/FlATcom.000"), {QStringLiteral("//файл \"AT\" команд модема"),
                                                  QStringLiteral("ATZ                 //reset"),
                                                  QStringLiteral(""), QStringLiteral("ATE0"),
                                                  QStringLiteral("  // note only")});
  polling::LoadAtCommands(ctx());
  // Five lines give three rows: the heading, the blank line and the line with only a note make
  // none, and an empty row is added at the end.
  ASSERT_EQ(t().StringGrid_ATcom.size(), 3);
  EXPECT_EQ(t().StringGrid_ATcom[0].command, QStringLiteral("ATZ"));
  EXPECT_EQ(t().StringGrid_ATcom[0].note, QStringLiteral("reset"));
  EXPECT_EQ(t().StringGrid_ATcom[1].command, QStringLiteral("ATE0"));
  EXPECT_EQ(t().StringGrid_ATcom[1].note, QString());
  EXPECT_EQ(t().StringGrid_ATcom[2].command, QString());  // the row for new input

  // The empty last row is filled in place and a new empty one asked for. After saving and loading
  // there is still just one empty row, so it does not pile up in the file.
  t().StringGrid_ATcom[2] = {QStringLiteral("ATS0=0"), QStringLiteral("no auto answer")};
  polling::AddAtCommandRow(ctx());
  polling::SaveAtCommands(ctx());
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral("\"AT\" команды сохранены"));
  const QStringList saved = Lines(QStringLiteral("Work/FlATcom.000"));
  // Index 0 is the heading line, so the first command is at 1; the blanks before its note come
  // back as they were in the loaded file.
  EXPECT_EQ(saved.value(1), QStringLiteral("ATZ                 //reset"));
  polling::LoadAtCommands(ctx());
  QStringList commands;
  for (const auto& c : t().StringGrid_ATcom) commands << c.command;
  EXPECT_EQ(commands, (QStringList{QStringLiteral("ATZ"), QStringLiteral("ATE0"), QStringLiteral("ATS0=0"), QString()}));
}

TEST_F(ModemTestTest, MissingCommandFileIsCreatedByLanguage) {
  // Language 3 selects the file name with the "en" prefix. Loading creates the absent file and
  // leaves only the row for new input.
  ctx().shell.LangUI = 3;
  polling::LoadAtCommands(ctx());
  EXPECT_TRUE(home.Exists(QStringLiteral("Work/enFlATcom.000")));
  EXPECT_EQ(t().StringGrid_ATcom.size(), 1);
}

// The hex field turns a lone digit into one byte (4) and the pair "zz" into a zero byte, which is
// why that expectation gives its length. The AT field adds "AT" in front and a carriage return
// behind, the plain field adds nothing, and an empty AT field sends no bytes at all, not a bare
// "AT".
TEST_F(ModemTestTest, FieldsSendWhatTheySay) {
  struct Case {
    void (*send)(shell::AppContext&, const QString&);
    const char* input;
    QByteArray bytes;
  } cases[] = {{polling::SendHexField, "41 42 0d", "AB\r"},
               {polling::SendHexField, "4", QByteArray(1, 4)},
               {polling::SendHexField, "zz41", QByteArray("\0A", 2)},
               {polling::SendAtField, "+++", "AT+++\r"},
               {polling::SendAtField, "Z", "ATZ\r"},
               {polling::SendSimField, "+++", "+++"},
               {polling::SendAtField, "", ""}};
  for (const Case& c : cases) {
    sentBytes.clear();
    c.send(ctx(), QString::fromLatin1(c.input));
    EXPECT_EQ(sentBytes, c.bytes) << c.input;
  }
}

TEST_F(ModemTestTest, ViewsShowBothDirections) {
  // With the echo on, the modem would send the command back and Memo_Read would hold more than
  // "OK".
  modem.echo = false;
  t().Memo_Write.hex = true;
  polling::SendAtField(ctx(), QStringLiteral("Z"));
  Pump();
  // The hex line counts the carriage return (4 bytes, ending in 0D), while the symbol line below
  // it shows only "ATZ".
  EXPECT_EQ(t().Memo_Write.lines, (QStringList{QStringLiteral("кол.б-т=4 :: 41 54 5A 0D "), QStringLiteral("ATZ")}));
  EXPECT_EQ(t().Memo_Read.lines, QStringList{QStringLiteral("OK")});
  t().Memo_Read.time = true;
  t().Memo_Read.symbols = false;
  polling::TesModReceive(ctx(), "x");
  EXPECT_EQ(t().Memo_Read.lines.last(), QStringLiteral("07:08:09.000"));
  // The view is capped: more than 300 further receipts must not grow it past 301 lines.
  for (int i = 0; i < 301; ++i) polling::TesModReceive(ctx(), "x");
  EXPECT_LE(t().Memo_Read.lines.size(), 301);
}

TEST_F(ModemTestTest, GridRowSendsAndLocksTheGridForAQuarterSecond) {
  polling::LoadAtCommands(ctx());
  t().StringGrid_ATcom[0] = {QStringLiteral("ATZ"), {}};
  polling::StartGridCommand(ctx(), 0);
  EXPECT_EQ(sentBytes, QByteArray("ATZ\r"));
  EXPECT_TRUE(t().started[0]);
  EXPECT_FALSE(t().gridEnabled);
  // The second start comes while the grid is locked, so sentBytes still holds a single command.
  // Firing the timer clears both the row's mark and the lock.
  polling::StartGridCommand(ctx(), 0);
  EXPECT_EQ(sentBytes, QByteArray("ATZ\r"));
  EXPECT_EQ(t().Timer_StartAT.Interval(), 250);
  ASSERT_TRUE(t().Timer_StartAT.Fire());
  EXPECT_FALSE(t().started[0]);
  EXPECT_TRUE(t().gridEnabled);
}

TEST_F(ModemTestTest, AfterAFailedSendNothingGoesOutUntilThePortSetUp) {
  // Closing the port under the core makes the next send fail, which is reported in a message of
  // two lines: the error, then the port with its speed.
  port->Close();
  polling::SendAtField(ctx(), QStringLiteral("Z"));
  const QStringList lines = home.ui().messages.value(0).split('\n');
  ASSERT_EQ(lines.size(), 2) << home.ui().messages.value(0).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("ОШИБКА COM порта"));
  EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral(u"^Порт COM\\d+ \\(.+\\), \\d+ бод$")))) << lines[1].toStdString();
  port->Open();
  sentBytes.clear();
  // Opening the port again is not enough. The failed send blocks later ones until
  // ModemTestPortSetUp() runs, and only then does the same command go out.
  polling::SendAtField(ctx(), QStringLiteral("Z"));
  EXPECT_TRUE(sentBytes.isEmpty());
  polling::ModemTestPortSetUp(ctx());
  polling::SendAtField(ctx(), QStringLiteral("Z"));
  EXPECT_EQ(sentBytes, QByteArray("ATZ\r"));
}

TEST_F(ModemTestTest, CommEventResetsThePortAndIsNotShown) {
  // Text of this form is taken as a port event, not as modem data: it starts the reset timer in
  // ManualModem and adds nothing to the view.
  polling::TesModReceive(ctx(), "Comm Event 8");
  EXPECT_TRUE(t().Memo_Read.lines.isEmpty());
  EXPECT_TRUE(ctx().Part<polling::ManualModem>().Timer_ResetInipRS.IsActive());
  polling::CloseModemTest(ctx());
  EXPECT_EQ(t().ModemTestMode, 0);
}

}  // namespace
