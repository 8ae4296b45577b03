/*
 * Feeds one reply frame at a time to QzmLink::RxReplyQZM and checks which window is released. The
 * reply code and the open flags in QzmState together decide the outcome, which shows either as
 * UvorHooks calls or as changed state. The hooks are replaced by recorders that note their names,
 * so a row can state both which of them run and in what order.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "devices/uvor/qzm_link.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/uvor_hooks.h"
#include "link/crc16.h"
#include "support/temp_home.h"

namespace {

using devices::QzmState;

// Builds a complete frame round a payload. The little-endian length in bytes 4-5 counts header,
// payload and CRC: the ten characters of "uVoU-52.13" give 34 + 10 = 44. The CRC is added last
// because it covers the payload too.
QByteArray Reply(quint8 code, const QByteArray& payload) {
  QByteArray f(32, '\0');
  f[0] = char(0x96);
  f.replace(1, 3, "QZM");
  qToLittleEndian(quint16(34 + payload.size()), f.data() + 4);
  f[9] = 1;
  f[31] = char(code);
  return devlink::AddCrc16(f + payload);
}

// Each accepted reply releases the window that waits for it, by its code and the open flags.
TEST(UvorReplyTable, RepliesReleaseTheirWindows) {
  // In a row, flags prepares the state before the reply arrives, started lists the hooks expected
  // in call order, and check examines the state afterwards.
  struct Case {
    const char* name;
    quint8 code;
    QByteArray payload;
    std::function<void(QzmState&)> flags;
    QStringList started;
    std::function<bool(const QzmState&)> check;
  };
  const auto none = [](QzmState&) {};
  // For rows that are judged by the started hooks alone.
  const auto any = [](const QzmState&) { return true; };
  // Several rows fix a precedence. With KronOpen and TaskOpen both set, 155 and 204 go to the
  // flow-computer window; MonitorOpen holds 155 back from the task window, and TaskReadDone makes
  // a 204 go unused even with PageWaitQZM set. For 195 the payload byte 1 gives PermWrQZM 2, the
  // byte 0 gives 1, and an empty payload leaves 0, so a refusal differs from no verdict.
  const Case cases[] = {
      {"101 ends the stream", 101, {}, [](QzmState& s) { s.LogStreamOn = 1; }, {}, [](const QzmState& s) { return s.LogStreamOn == 0; }},
      {"132 flags", 132, "f", none, {"DecodeFlags"}, any},
      {"133 telemetry", 133, "t", none, {"DecodeTelemetry"}, any},
      {"155 to the flow-computer window", 155, "uVoU-52.13", [](QzmState& s) { s.KronOpen = 1; s.TaskOpen = 1; s.TaskReadOn = 1; },
       {"tVers_uVor"}, [](const QzmState& s) { return s.VersionRxQZM == 1 && s.VersionTextQZM == "uVoU-52.13"; }},
      {"155 to the task window", 155, "uVoU-52.13", [](QzmState& s) { s.TaskOpen = 1; s.TaskReadOn = 1; }, {"tVersUVOR"}, any},
      {"155 not while the monitor is open", 155, "u", [](QzmState& s) { s.TaskOpen = 1; s.TaskReadOn = 1; s.MonitorOpen = 1; }, {}, any},
      {"175 written", 175, {}, none, {"tWrPar"}, any},
      {"186 SIM", 186, {}, none, {}, [](const QzmState& s) { return s.PageReplyQZM && s.SimReplyQZM && s.RxBufQZM.isEmpty(); }},
      {"193 ports", 193, {}, none, {"PortsWritten"}, [](const QzmState& s) { return s.PageReplyQZM == 1; }},
      {"195 allowed", 195, QByteArray(1, 1), none, {}, [](const QzmState& s) { return s.PermWrQZM == 2; }},
      {"195 forbidden", 195, QByteArray(1, 0), none, {}, [](const QzmState& s) { return s.PermWrQZM == 1; }},
      {"195 empty", 195, {}, none, {}, [](const QzmState& s) { return s.PermWrQZM == 0; }},
      {"202", 202, {}, none, {}, [](const QzmState& s) { return s.PageReplyQZM == 1; }},
      {"203", 203, {}, none, {}, [](const QzmState& s) { return s.PageReplyQZM == 1; }},
      {"204 awaited by a page read", 204, "p", [](QzmState& s) { s.PageWaitQZM = 1; s.KronOpen = 1; }, {},
       [](const QzmState& s) { return s.PageReplyQZM == 1; }},
      {"204 to the ports window itself", 204, "p", [](QzmState& s) { s.SetRSOpen = 1; s.KronOpen = 1; }, {},
       [](const QzmState& s) { return s.PageReplyQZM == 0; }},
      {"204 to the flow-computer window", 204, "p", [](QzmState& s) { s.KronOpen = 1; s.TaskOpen = 1; }, {"tRdEEx"}, any},
      {"204 to the task window", 204, "p", [](QzmState& s) { s.TaskOpen = 1; }, {"StepTaskRdBar", "tRdEEx_Task"}, any},
      {"204 after the task read is done", 204, "p", [](QzmState& s) { s.TaskOpen = 1; s.TaskReadDone = 1; s.PageWaitQZM = 1; }, {},
       [](const QzmState& s) { return s.PageReplyQZM == 0; }},
      {"any reply while the wait window is up", 200, {}, [](QzmState& s) { s.WrRdModeQZM = 2; }, {"tStepCom"}, any},
  };
  for (const Case& c : cases) {
    // A new home for each row keeps the flags and hooks of one case out of the next.
    testsupport::TempHome home;
    auto& ctx = home.ctx();
    QStringList started;
    auto& h = ctx.Part<devices::UvorHooks>();
    const std::pair<std::function<void()>*, const char*> hooked[] = {
        {&h.DecodeFlags, "DecodeFlags"}, {&h.DecodeTelemetry, "DecodeTelemetry"}, {&h.tVers_uVor, "tVers_uVor"},
        {&h.tVersUVOR, "tVersUVOR"},     {&h.tWrPar, "tWrPar"},                   {&h.PortsWritten, "PortsWritten"},
        {&h.tRdEEx, "tRdEEx"},           {&h.StepTaskRdBar, "StepTaskRdBar"},     {&h.tRdEEx_Task, "tRdEEx_Task"},
        {&h.tStepCom, "tStepCom"},
    };
    // The name is copied into the closure because the hook is called after this loop has ended.
    for (const auto& [slot, name] : hooked) *slot = [&started, n = QString::fromLatin1(name)] { started << n; };
    auto& s = ctx.Part<QzmState>();
    c.flags(s);
    auto& link = ctx.Part<devices::QzmLink>();
    link.tRePeatRS.SetManual(true);
    // The time-out must be running before the reply comes in, or the check that it has stopped
    // would prove nothing.
    link.tRePeatRS.Start(700);
    link.RxReplyQZM(Reply(c.code, c.payload));
    // Expected of every row, including those where no window takes the reply.
    EXPECT_EQ(s.ReplyGotQZM, 1) << c.name;
    EXPECT_FALSE(link.tRePeatRS.IsActive()) << c.name << ": the time-out stops";
    EXPECT_EQ(started, c.started) << c.name;
    EXPECT_TRUE(c.check(s)) << c.name;
  }
}

}  // namespace
