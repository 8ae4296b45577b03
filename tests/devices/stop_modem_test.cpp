/*
 * Exercises StopModem, which sends 200, 207 and 200 again and then counts 33 seconds down while
 * the modem stays off. The result is left in ExchState: ModemPauseOn for success, ModemCmdFailed
 * for any other end, and callers wait on these two. The first tests follow the successful path and
 * the countdown; the parameterised one breaks the sequence at different points and expects the
 * failure flag, a closed engine and the right message.
 */
#include "uvor_fixture.h"

#include <QtEndian>

#include "archives/paged/rs_newc_record.h"
#include "devices/uvor/uvor_caps.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "shell/device_caps.h"

namespace {

using uvortest::UvorFixture;

class UvorStopModem : public UvorFixture {
 protected:
  // The serial (bytes 9-12) each request carried.
  QList<quint32> RequestSerials() const {
    // Starts at byte 9 and takes four bytes, least significant first.
    QList<quint32> out;
    for (const QByteArray& r : Requests()) out << qFromLittleEndian<quint32>(r.constData() + 9);
    return out;
  }
};

TEST_F(UvorStopModem, TheStopSucceedsAndCountsThirtyThreeSecondsDown) {
  QList<int> shown;
  qint64 startedAt = -1;
  // Notes the simulated time at which 33 first shows, the start for measuring the countdown.
  hooks().ShowStopSec = [&](int s) {
    shown << s;
    if (s == 33) startedAt = time.NowMs();
  };
  qzm().DevIdQZM.Serial = 777;  // left by an earlier exchange
  ex().ModemCmdFailed = 1;      // and a failure of an earlier stop
  // The whole exchange runs inside this call; only the countdown is left for time.Run below.
  devices::StopModem(ctx);
  EXPECT_EQ(RequestCodes(), QList<int>({200, 207, 200}));
  EXPECT_EQ(RequestSerials(), QList<quint32>({0, dev.serial, 0})) << "the identity is zeroed before each 200";
  EXPECT_EQ(ex().ModemPauseOn, 1) << "StopModemDone";
  EXPECT_EQ(ex().ModemCmdFailed, 0) << "StopModemFail";
  EXPECT_EQ(ex().ModemSecLeft, 33);
  EXPECT_FALSE(engine().IsOpen()) << "the engine closes once the second 200 is answered";
  EXPECT_TRUE(dev.HandedOver());

  time.Run([this] { return ex().ModemSecLeft == 0; });
  // One step a second: 33 steps down to zero take 33000 ms of simulated time.
  EXPECT_EQ(time.NowMs() - startedAt, 33000);
  QList<int> expected;
  for (int s = 33; s >= 0; --s) expected << s;
  // Whatever was shown before 33 is skipped; from there each value down to 0 must appear exactly
  // once, 34 in all.
  EXPECT_EQ(shown.mid(shown.indexOf(33)), expected);
  EXPECT_EQ(ctx.Part<params::CorrectRecord>().Text(params::stTimeStopMod), QStringLiteral("0"));
  EXPECT_FALSE(ctx.Part<devices::ModemStopCountdown>().tStopMod.IsActive());
}

TEST_F(UvorStopModem, TheCountdownShowsInTheOpenExchangeWindowAndStopsAtZero) {
  auto& rec = ctx.Part<archives::RsNewCRecord>();
  // Marks the exchange window as open, so that the countdown writes its label there too.
  rec.RS_NewCReady = 1;
  auto& countdown = ctx.Part<devices::ModemStopCountdown>();
  countdown.Start(3);
  EXPECT_EQ(rec.Text(archives::RsNewCRecord::lTM_Stop), shell::MsgTab3.Text(16, 2) + "3");
  EXPECT_TRUE(rec.Visible(archives::RsNewCRecord::lTM_Stop));
  QStringList seen;
  // From 3 the timer fires three times, showing 2, 1 and 0, and then stops itself. The fourth Fire
  // returns false and ends the loop before its limit of five, so a timer that kept running would
  // add a value and fail the comparison.
  for (int i = 0; i < 5 && countdown.tStopMod.Fire(); ++i) seen << ctx.Part<params::CorrectRecord>().Text(params::stTimeStopMod);
  EXPECT_EQ(seen, QStringList({"2", "1", "0"}));
  EXPECT_FALSE(rec.Visible(archives::RsNewCRecord::lTM_Stop));
}

// Every end of the stop but its last step leaves StopModemFail set, so its callers never wait
// for ever.
struct FailureCase {
  const char* name;
  std::function<void(UvorFixture&)> arrange;
  // A function, not a list, because the table below is built during static initialisation, when
  // the text tables of other source files may not be ready yet.
  std::function<QStringList()> messages;
};

const FailureCase kFailures[] = {
    {"the port is refused", [](UvorFixture& t) { t.Port().SetPresent(false); },
     [] { return QStringList{shell::MsgTab3.Text(2, 2) + "COM1"}; }},
    {"the port does not open", [](UvorFixture& t) { t.Port().SetRefuseOpen(platform::OpenFailure::Busy); },
     [] { return QStringList{QStringLiteral("Ошибка инициализации порта COM1")}; }},
    {"no answer", [](UvorFixture& t) { t.Device().faults.silent = true; },
     [] { return QStringList{devices::CapTabQZM.Text(1, 2)}; }},
    {"no answer to the second 200",
     [](UvorFixture& t) {
       // The device falls silent when the 207 frame is written, so the sequence breaks after it
       // has begun; the message is the same as for no answer at all.
       t.OnWrite([&t](const QByteArray& w) {
         if (w.startsWith("iQZM") && quint8(w[31]) == 207) t.Device().faults.silent = true;
       });
     },
     [] { return QStringList{devices::CapTabQZM.Text(1, 2)}; }},
    {"a frame not written",
     [](UvorFixture& t) {
       t.OnWrite([&t](const QByteArray& w) {
         if (w.startsWith('U')) t.Context().Part<devlink::SerialFacade>().ClosePortRS();
       });
     },
     [] { return QStringList{shell::ModemDialCaps.Text(11, 2)}; }},
    {"F10",
     [](UvorFixture& t) {
       // The key press is deferred so that the engine is not cancelled from inside its own port
       // write. 121 is the key code of F10, and this end gives no message.
       t.OnWrite([&t](const QByteArray& w) {
         if (w.startsWith("iQZM")) t.Context().Defer([&t] { t.Context().Part<devices::SetQZMEngine>().KeyDown(121); });
       });
     },
     [] { return QStringList{}; }},
};

class UvorStopModemFails : public UvorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(UvorStopModemFails, SetsStopModemFail) {
  // The parameter is an index into kFailures.
  const FailureCase& c = kFailures[GetParam()];
  c.arrange(*this);
  devices::StopModem(ctx);
  EXPECT_FALSE(engine().IsOpen()) << c.name;
  EXPECT_EQ(ex().ModemCmdFailed, 1) << c.name;
  // The success flag must stay clear, or a caller would see both ends at once.
  EXPECT_EQ(ex().ModemPauseOn, 0) << c.name;
  // The first line of each message: the link may add why a port could not be used.
  QStringList firstLines;
  for (const QString& m : messages()) firstLines << m.section(u'\n', 0, 0);
  EXPECT_EQ(firstLines, c.messages()) << c.name;
}

// The upper bound is exclusive and follows the table's size, so an added row is run without
// further changes.
INSTANTIATE_TEST_SUITE_P(Ends, UvorStopModemFails, ::testing::Range(0, int(std::size(kFailures))));

}  // namespace
