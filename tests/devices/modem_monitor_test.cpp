/*
 * Checks the modem log first as plain functions and then inside the monitor window. SplitModLines
 * cuts received bytes into lines and stores them in a ModLogState; ScanModEvents and ScanModErrors
 * then work through the stored lines, giving one report per call and an empty list once nothing is
 * left. The window tests drive the same path from a simulated device, where a timer tick stands
 * for one scan and the result shows in the window's log. They also check that the stream is
 * switched off again, whether it ends by itself, by an error or by closing the window.
 */
#include "devices/uvor/modem_log.h"
#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/uvor_caps.h"
#include "link/receive_dispatcher.h"
#include "shell/byte_conv.h"
#include "uvor_windows_fixture.h"

namespace {

using devices::ModLogState;
using uvortest::UvorWindowsFixture;

// A report can span several entries, a heading followed by its values, so the tests compare whole
// lists of texts.
QStringList Texts(const QList<devices::ModLogLine>& lines) {
  QStringList out;
  for (const auto& l : lines) out << l.text;
  return out;
}

// Column 2 holds the Russian text, matching the language number 2 that the tests pass to the
// scans.
QString Ru(const shell::Lang3Table& t, int row) { return t.Text(row, 2); }

// A line counts only between an opening and a closing CR LF. Unfinished text waits in ModLogAcc
// for the next chunk: "+CSQ: 1" followed by "7,5" and CR LF becomes "+CSQ:17,5", with the space
// dropped from the stored line.
TEST(UvorModemLog, LinesAreCutAtTheirFramesAcrossChunks) {
  struct Case {
    const char* name;
    QList<QByteArray> chunks;
    QStringList lines;
    QByteArray left;
  };
  // Text before the first CR LF is discarded, be it stray bytes or an echo, and bytes after the
  // last complete frame stay in ModLogAcc. In the last case "AT" uses up both CR LF pairs, so
  // "+CSQ: 17,5" has no opening pair left; its own CR LF cannot close anything and the text stays
  // in the accumulator.
  const Case cases[] = {
      {"the sample chunk",
       {shell::HexSpacedToBin(QStringLiteral("00 01 0D 0A 41 54 2B 43 53 51 0D 0A 0D 0A 2B 43 53 51 3A 20 31 37 2C 35 0D 0A "
                                             "0D 0A 4F 4B 0D 0A 02 03"))},
       {"AT+CSQ", "+CSQ:17,5", "OK"},
       QByteArray("\x02\x03")},
      {"an answer split inside its text", {"\r\n+CSQ: 1", "7,5\r\n"}, {"+CSQ:17,5"}, {}},
      {"an echo before the first frame", {"AT+CSQ\r\n+CSQ: 17,5\r\n"}, {"+CSQ:17,5"}, {}},
      {"an echo, then a framed answer", {"AT+CSQ\r\n\r\nOK\r\n"}, {"OK"}, {}},
      {"a line after a single CR LF completed later is lost", {"\r\nAT\r\n+CSQ: 1", "7,5\r\n"}, {"AT"}, "+CSQ: 17,5\r\n"},
  };
  for (const Case& c : cases) {
    // One state serves all chunks of a case, since the unfinished tail has to survive from call to
    // call; a fresh one per case keeps tails from leaking into the next.
    ModLogState st;
    QStringList got;
    for (const QByteArray& chunk : c.chunks) got << devices::SplitModLines(st, chunk);
    QStringList stored = c.lines;
    EXPECT_EQ(st.ModLineTab, stored) << c.name;
    EXPECT_EQ(st.ModLineCount, c.lines.size()) << c.name;
    EXPECT_EQ(st.ModLogAcc, c.left) << c.name;
    EXPECT_EQ(got.size(), c.lines.size()) << c.name;
  }
}

TEST(UvorModemLog, TheTableKeepsTheNewestLinesOnly) {
  ModLogState st;
  QByteArray stream;
  // One line more than the table holds: L1 drops out, L2 becomes the first and L301 the last,
  // which makes the limit 300.
  for (int i = 1; i <= 301; ++i) stream += "\r\nL" + QByteArray::number(i) + "\r\n";
  devices::SplitModLines(st, stream);
  EXPECT_EQ(st.ModLineCount, ModLogState::kMaxLines);
  EXPECT_EQ(st.ModLineTab.size(), ModLogState::kMaxLines);
  EXPECT_EQ(st.ModLineTab.first(), QStringLiteral("L2"));
  EXPECT_EQ(st.ModLineTab.last(), QStringLiteral("L301"));
}

TEST(UvorModemLog, EventsAndErrorsOneReportAtATime) {
  ModLogState st;
  devices::SplitModLines(st, shell::HexSpacedToBin(QStringLiteral(
                                 "0D 0A 41 54 2B 43 53 51 0D 0A 0D 0A 2B 43 53 51 3A 20 31 37 2C 35 0D 0A 0D 0A 4F 4B 0D 0A")));
  // The number comes out as 380501234567: the plus sign and the spaces are gone, while the quotes
  // are put back around it in the report.
  devices::SplitModLines(st, "\r\n+CNUM: \"\",\"+380 50 1234567\",145\r\n\r\nAT+CSTT=\"internet\"\r\n");
  // Of "+CSQ:17,5" only the part before the comma is reported as the level.
  EXPECT_EQ(Texts(devices::ScanModEvents(st, 2)),
            QStringList({QStringLiteral("Уровень сигнала"), Ru(devices::CapTabContrMod, 6) + QStringLiteral("\"17\"")}));
  EXPECT_EQ(Texts(devices::ScanModEvents(st, 2)),
            QStringList({QStringLiteral("Телефон"), Ru(devices::CapTabContrMod, 7) + QStringLiteral("\"380501234567\"")}));
  EXPECT_EQ(Texts(devices::ScanModEvents(st, 2)), QStringList({QStringLiteral("APN"), QStringLiteral("APN - \"internet\"")}));
  EXPECT_TRUE(devices::ScanModEvents(st, 2).isEmpty());
  // The same lines hold no error, so the error scan finds nothing and must leave ModErrorFound
  // unset.
  EXPECT_TRUE(devices::ScanModErrors(st, 2).isEmpty());
  EXPECT_FALSE(st.ModErrorFound);

  // A bare ERROR does not say what failed, so its report also describes the command before it,
  // here AT+CGATT=1. The SIM error that follows in the same data has to wait for the next call.
  devices::SplitModLines(st, "\r\nAT+CGATT=1\r\n\r\nERROR\r\n\r\n+CPIN: NOT READY\r\n");
  EXPECT_EQ(Texts(devices::ScanModErrors(st, 2)),
            QStringList({QStringLiteral("ОШИБКА ВЫПОЛНЕНИЯ КОМАНДЫ"), QStringLiteral("подключение к GPRS")}));
  EXPECT_TRUE(st.ModErrorFound);
  EXPECT_EQ(Texts(devices::ScanModErrors(st, 2)), QStringList{QStringLiteral("ОШИБКА SIM КАРТЫ")});
  EXPECT_TRUE(devices::ScanModErrors(st, 2).isEmpty());

  ModLogState server;
  devices::SplitModLines(server, "\r\nAT+CIPSTART=\"TCP\",\"192.0.2.10\",\"5000\"\r\n\r\nCONNECT OK\r\n\r\nCLOSE OK\r\n");
  EXPECT_EQ(Texts(devices::ScanModEvents(server, 2)),
            QStringList({QStringLiteral("Сервер"), Ru(devices::CapTabContrMod, 8) + "\"192.0.2.10\"",
                         Ru(devices::CapTabContrMod, 9) + "\"5000\""}));
  EXPECT_EQ(server.ModPortText, QStringLiteral("5000"));
  // The second report belongs to CONNECT OK. ModCloseFound must still be false here, because it
  // may change only when the scan reaches CLOSE OK in the third call.
  EXPECT_FALSE(devices::ScanModEvents(server, 2).isEmpty());
  EXPECT_FALSE(server.ModCloseFound);
  EXPECT_EQ(Texts(devices::ScanModEvents(server, 2)), QStringList{QStringLiteral("Разрыв соединения")});
  EXPECT_TRUE(server.ModCloseFound);
}

class UvorMonitor : public UvorWindowsFixture {
 public:
  UvorMonitor() {
    dev.logAfterTask = true;
    StartPolling();
  }
  QStringList LogTexts() {
    QStringList out;
    for (const auto& l : monitor().Log().Lines()) out << l.text;
    return out;
  }
  // Compares the end of a line only, so whatever the log puts in front of the text does not
  // matter.
  bool Logged(const QString& text) {
    for (const QString& l : LogTexts())
      if (l.endsWith(text)) return true;
    return false;
  }
  // Black also stands for "not found". The tests expect other colours, so a missing line fails
  // them too.
  polling::LogColour ColourOf(const QString& text) {
    for (const auto& l : monitor().Log().Lines())
      if (l.text.endsWith(text)) return l.colour;
    return polling::LogColour::Black;
  }
};

// The stream runs through the link's receive dispatcher (in-process serial) to the line splitter.
TEST_F(UvorMonitor, TheStreamEndsInAnOrderlyCloseAndIsSwitchedOff) {
  monitor().Open();
  // Waiting for the link to close as well as for the final text makes sure that the list of
  // requests checked next is complete.
  ASSERT_TRUE(RunUntil([this] { return Logged(Ru(devices::CapTabContrMod, 2)) && !engine().IsOpen(); }));
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 101, 122, 101}));
  // Request 101 is sent twice, as the third and the fifth request; the first of the five bytes at
  // offset 32 tells them apart, 3 for on and 0 for off.
  const QList<QByteArray> sent = Requests();
  EXPECT_EQ(sent[2].mid(32, 5), QByteArray::fromHex("0300000000")) << "stream on";
  EXPECT_EQ(sent[4].mid(32, 5), QByteArray::fromHex("0000000000")) << "stream off";
  EXPECT_EQ(qzm().LogStreamOn, 0);
  EXPECT_EQ(qzm().LogStreamRx, 0);
  EXPECT_TRUE(Logged(QStringLiteral("Уровень сигнала")));
  EXPECT_TRUE(Logged(Ru(devices::CapTabContrMod, 6) + "\"17\""));
  EXPECT_TRUE(Logged(QStringLiteral("Соединение с сервером установлено")));
  EXPECT_EQ(ColourOf(QStringLiteral("Разрыв соединения")), polling::LogColour::Green);
  EXPECT_EQ(ColourOf(Ru(devices::CapTabContrMod, 6) + "\"17\""), polling::LogColour::Maroon);
  EXPECT_FALSE(monitor().DebugLog().Lines().isEmpty()) << "the raw chunks in the hidden log";
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(UvorMonitor, TwoEventsOfOneChunkAreReportedOnTwoTicks) {
  dev.logScript = "\r\n+CPIN: READY\r\n\r\n+CSQ: 20,0\r\n";
  monitor().Open();
  ASSERT_TRUE(RunUntil([this] { return Logged(QStringLiteral("Модем ВКЛ")); }));
  EXPECT_FALSE(Logged(QStringLiteral("Уровень сигнала"))) << "one report per tick";
  // The second event is already stored; no new data is needed, only another tick.
  monitor().tStepContrMod.Fire();
  EXPECT_TRUE(Logged(QStringLiteral("Уровень сигнала")));
  monitor().Close();
  ASSERT_TRUE(RunUntil([this] { return !engine().IsOpen(); }));
  // Code 101 also starts the stream, so LogStreamOn is checked as well to show that the last one
  // switched it off.
  EXPECT_EQ(RequestCodes().last(), 101) << "closing while collecting switches the stream off";
  EXPECT_EQ(qzm().LogStreamOn, 0);
}

TEST_F(UvorMonitor, AModemErrorEndsTheAnalysisInRed) {
  dev.logScript = "\r\nAT+CGATT=1\r\n\r\nERROR\r\n";
  monitor().Open();
  ASSERT_TRUE(RunUntil([this] { return Logged(QStringLiteral("подключение к GPRS")) && !engine().IsOpen(); }));
  EXPECT_EQ(ColourOf(QStringLiteral("ОШИБКА ВЫПОЛНЕНИЯ КОМАНДЫ")), polling::LogColour::Red);
  EXPECT_EQ(RequestCodes().last(), 101);
  // The text of an orderly end must not appear after an error, although the stream is switched off
  // in both cases.
  EXPECT_FALSE(Logged(Ru(devices::CapTabContrMod, 2)));
}

TEST_F(UvorMonitor, AFailedStartIsShownAndTheAnalysisNeverRuns) {
  // With a device that never answers, the start fails, so the scan timer must not be running and
  // no stream may be marked as received.
  dev.faults.silent = true;
  monitor().Open();
  ASSERT_TRUE(RunUntil([this] { return !messages().isEmpty() && !engine().IsOpen(); }));
  EXPECT_FALSE(monitor().tStepContrMod.IsActive());
  EXPECT_EQ(qzm().LogStreamRx, 0);
}

}  // namespace
