/*
 * Covers the writing of a phone number to a SIM card at three levels: building the request
 * payload, recognising the device's reply, and the window's logic run against the simulated
 * device. The window tests share the fixture's simulated clock, so timers advance only while
 * time.Run is working. SimReplyQZM links the levels: while it is set, received chunks go to the
 * SIM window.
 */
#include <gtest/gtest.h>

#include "devices/uvor/sim_caps.h"
#include "devices/uvor/sim_request.h"
#include "link/receive_dispatcher.h"
#include "uvor_tables_fixture.h"

namespace {

using devices::BuildSimRequest;
using devices::SimRequestInput;
using devices::WrSimRecord;

struct RequestCase {
  const char* name;
  SimRequestInput in;
  QByteArray expected;  // empty: refused
};

// The payload is four bytes and an optional text. In modes 0 and 1 the third byte is the operator
// and the fourth is zero: {1, 1, 3, 4} gives 01 01 03 00. In modes 2 and 3 the third byte comes
// from the fourth input and the last is the text length after blanks are removed: "*1 61#" becomes
// "*161#", so {0, 2, 0, 4} gives 00 02 04 05 and the text.
TEST(SimRequest, IsBuiltFromTheControls) {
  const RequestCase cases[] = {
      {"UA Kyivstar SIM-1", {0, 0, 0, 2, {}}, QByteArray::fromHex("00000000")},
      {"RU Tele2 SIM-2", {1, 1, 3, 4, {}}, QByteArray::fromHex("01010300")},
      {"NO USSD SIM-2", {1, 3, 0, 2, QStringLiteral("+38 050 123 45 67")}, QByteArray::fromHex("0103020D") + "+380501234567"},
      {"USSD typed", {0, 2, 0, 4, QStringLiteral("*1 61#")}, QByteArray::fromHex("00020405") + "*161#"},
      {"USSD empty", {0, 2, 0, 2, {}}, {}},
      {"NO USSD only blanks", {0, 3, 0, 2, QStringLiteral("   ")}, {}},
      {"empty mode list", {0, -1, 0, 2, {}}, {}},
      {"number of 256 bytes", {0, 3, 0, 2, QString(256, QLatin1Char('7'))}, {}},
  };
  for (const auto& c : cases) {
    const auto r = BuildSimRequest(c.in);
    if (c.expected.isEmpty())
      EXPECT_FALSE(r) << c.name;
    else
      EXPECT_EQ(r.value_or(QByteArray()).toHex(), c.expected.toHex()) << c.name;
  }
  // The length has to fit one byte, so 255 is the longest text accepted and the 256 of the table
  // is refused.
  EXPECT_TRUE(BuildSimRequest({0, 3, 0, 2, QString(255, QLatin1Char('7'))})) << "255 bytes still go";
}

TEST(SimRequest, RepliesQualifyWithThreeBytesAndTheEndByte) {
  EXPECT_FALSE(devices::TakeSimReply(QByteArray::fromHex("00E1")));
  // The explicit sizes are needed because the data may begin with a zero byte, which would end a
  // plain C string. The literals are split so that the hex escape does not swallow the digits
  // after it. Here 1 + 10 = 11 bytes carry no end byte E1; the next array has it as its twelfth.
  EXPECT_FALSE(devices::TakeSimReply(QByteArray("\x00" "0501234567", 11)));
  const auto r = devices::TakeSimReply(QByteArray("\x08" "0501234567\xE1", 12));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 8);
  EXPECT_EQ(r->text, QStringLiteral("0501234567"));
}

class SimWindow : public uvortest::UvorTablesFixture {
 protected:
  // Returns only when tInit has finished, since the controls are filled by then and the tests may
  // change them.
  void OpenForm() {
    qzm().SimReplyQZM = 0;
    sim().Open();
    time.Run([this] { return !sim().tInit.IsActive(); });
  }
  WrSimRecord& rec() { return sim().Record(); }
  QStringList LogTexts() const {
    QStringList out;
    for (const auto& l : const_cast<SimWindow*>(this)->sim().Log().Lines()) out << l.text;
    return out;
  }
};

TEST_F(SimWindow, FillsByModeAndRefusesAnEmptyUssd) {
  OpenForm();
  EXPECT_EQ(rec().ItemIndex(WrSimRecord::cbCountry), devices::kSimUA) << "CountryVar 1";
  EXPECT_EQ(rec().Text(WrSimRecord::leCode), QStringLiteral("*161#"));
  EXPECT_FALSE(rec().Enabled(WrSimRecord::leCode));
  rec().SetItemIndex(WrSimRecord::cbCountry, devices::kSimRU);
  // Setting the index in the record is only half of a user's choice; the handler is called to
  // refill the controls that depend on it.
  sim().ModeChanged();
  rec().SetItemIndex(WrSimRecord::cbOper, 3);
  sim().OperatorChanged();
  EXPECT_EQ(rec().ItemText(WrSimRecord::cbOper), QStringLiteral("Теле2"));
  EXPECT_EQ(rec().Text(WrSimRecord::leCode), QStringLiteral("*201#"));
  rec().SetItemIndex(WrSimRecord::cbCountry, devices::kSimUssd);
  sim().ModeChanged();
  EXPECT_FALSE(rec().Visible(WrSimRecord::cbOper));
  EXPECT_TRUE(rec().Text(WrSimRecord::leCode).isEmpty());
  sim().Start();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Ошибка параметров!")});
  EXPECT_TRUE(Requests().isEmpty()) << "nothing sent";
  EXPECT_TRUE(rec().Enabled(WrSimRecord::bbStart));
}

TEST_F(SimWindow, ReadsThenWritesTheNumberAgainstTheSimulator) {
  // Status 0 brings the number that was read, status 8 reports that it has been written and ends
  // the run.
  dev.simScript = {sim::UvorDevice::SimText(0, "0501234567"), sim::UvorDevice::SimText(8, "OK")};
  OpenForm();
  poller.Start(50);
  sim().Start();
  ASSERT_EQ(RequestCodes(), (QList<int>{200, 155, 186}));
  // The payload follows the 32-byte header; these four bytes are the UA, SIM-1 request of the
  // table above.
  EXPECT_EQ(Requests()[2].mid(32, 4).toHex(), QByteArray("00000000"));
  EXPECT_FALSE(rec().Enabled(WrSimRecord::bbStart)) << "the device took the command";
  // Start returned once 186 was accepted. The two scripted replies arrive while time runs, and the
  // button comes back after the second.
  ASSERT_TRUE(time.Run([this] { return rec().Enabled(WrSimRecord::bbStart); }, 60000));
  const QStringList log = LogTexts();
  ASSERT_EQ(log.size(), 5) << log.join("\n").toStdString();
  EXPECT_TRUE(log[1].endsWith(" : Прочитан номер : "));
  EXPECT_TRUE(log[2].endsWith(" : 0501234567"));
  EXPECT_TRUE(log[3].endsWith(" : На карту записан номер: 0501234567"));
  const auto& lines = sim().Log().Lines();
  EXPECT_EQ(lines[0].colour, polling::LogColour::Maroon);
  EXPECT_EQ(lines[1].colour, polling::LogColour::Blue);
  EXPECT_EQ(lines[3].colour, polling::LogColour::Green);
  EXPECT_FALSE(rec().Visible(WrSimRecord::stTimeWr)) << "the counter is hidden at status 8";
  EXPECT_EQ(sim().SimNumber(), QStringLiteral("0501234567"));
}

TEST_F(SimWindow, AChunkThatDoesNotQualifyWaitsForMore) {
  OpenForm();
  // Puts the window into its receiving state by hand, as an accepted 186 would, so no request is
  // needed.
  qzm().SimReplyQZM = 1;
  devlink::ReceiveDispatch(ctx, QByteArray("\x07", 1));
  // The condition never holds, so the run goes on to its limit and gives the window every chance
  // to react to the single byte.
  time.Run([] { return false; });
  EXPECT_EQ(sim().Log().LineCount(), 0);
  // Joined with the byte kept from before, this makes status 7, the text and the end byte: one
  // reply, logged in red.
  devlink::ReceiveDispatch(ctx, QByteArray("no SIM\xE1"));
  time.Run([] { return false; });
  ASSERT_EQ(sim().Log().LineCount(), 1);
  EXPECT_EQ(sim().Log().Lines()[0].colour, polling::LogColour::Red);
  EXPECT_TRUE(sim().Log().Lines()[0].text.endsWith(" : no SIM"));
  EXPECT_TRUE(sim().ReplyText().isEmpty());
}

TEST_F(SimWindow, AnOldFirmwareLeavesStartEnabled) {
  // The version is asked for with 155 before the command, and this one stops the sequence there.
  dev.identText = "uVoU-01.40";
  OpenForm();
  sim().Start();
  EXPECT_EQ(RequestCodes(), (QList<int>{200, 155})) << "186 not sent";
  EXPECT_EQ(messages().size(), 1);
  EXPECT_TRUE(rec().Enabled(WrSimRecord::bbStart));
  EXPECT_FALSE(rec().Visible(WrSimRecord::stTimeWr));
}

TEST_F(SimWindow, ClosingStopsTakingChunks) {
  OpenForm();
  qzm().SimReplyQZM = 1;
  sim().Close();
  EXPECT_EQ(qzm().SimWinOpen, 0);
  EXPECT_EQ(qzm().SimReplyQZM, 0);
}

}  // namespace
