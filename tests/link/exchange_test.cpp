/*
 * Drives the request and reply exchange of the link against the fixture's simulated device. A test
 * sets the handler slots, the device faults and the state in L first, then sends with SendRdReq or
 * SendWrReq, because the answer may already be on its way after that. Answers come back in chunks
 * through ReceiveDispatch, which gathers them in L.RxBufRS until a reply is complete and a handler
 * is called. Pump lets queued chunks arrive, and time-outs pass only when a test fires them, since
 * the fixture puts the timers in manual mode. The results are read from the fixture's lists and
 * counters, which add up over a whole test.
 */
#include "link_fixture.h"

#include "link/follow_ups.h"
#include "link/frame.h"
#include "link/receive_dispatcher.h"
#include "link/request.h"

using namespace devlink;

// A 258-byte reply in three chunks is checked once, when the last chunk completes it.
TEST_F(LinkFixture, ReplyInThreeChunksIsCheckedOnce) {
  int decoded = 0;
  h.DecodeArcHour = [&] {
    ++decoded;
    EXPECT_EQ(L.RxPayload, dev.archive.mid(5 * 256, 256));
    return true;
  };
  // The chunks stay in `received`, so the test can hand them over one at a time and look at the
  // state in between.
  holdReplies = true;
  // The 258 bytes are a status byte, 256 bytes of data and a check byte; cut this way they arrive
  // as 100, 100 and 58.
  dev.faults.split = {100, 100};
  L.ReqKind = 3;
  SendRdReq(ctx, 0x20, 5, 0, ctx.shell.RepeatRS, 0);
  ASSERT_EQ(received.size(), 3);
  ReceiveDispatch(ctx, received[0]);
  ReceiveDispatch(ctx, received[1]);
  EXPECT_EQ(decoded, 0);
  EXPECT_TRUE(events.isEmpty());
  // The time-out still runs after 200 bytes, because only the complete reply ends the request.
  EXPECT_TRUE(L.Timer1.IsActive());
  ReceiveDispatch(ctx, received[2]);
  EXPECT_EQ(decoded, 1);
  EXPECT_FALSE(L.Timer1.IsActive());
  EXPECT_EQ(accepted.size(), 1);
  EXPECT_TRUE(L.RxBufRS.isEmpty());
  // Kinds count from 1 and the array from 0, so kind 3 is found at index 2.
  EXPECT_EQ(L.ArcPresentCor[3 - 1], 1);
}

// The last argument of SendRdReq is the number of further blocks. With 2 the link itself asks for
// arguments 11 and 12 once block 10 has been taken, which makes three requests from one call.
TEST_F(LinkFixture, FurtherBlocksFollowWithTheNextArgument) {
  QList<QByteArray> payloads;
  h.DecodeArcDayMon = [&] {
    payloads << L.RxPayload;
    return true;
  };
  L.ReqKind = 4;
  SendRdReq(ctx, 0x21, 10, 0, ctx.shell.RepeatRS, 2);
  Pump();
  ASSERT_EQ(payloads.size(), 3);
  // Command 0x21 reads 65536 bytes further on than 0x20 does, so argument 10 is the block at 65536
  // + 2560 = 68096.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(payloads[i], dev.archive.mid(65536 + (10 + i) * 256, 256));
  EXPECT_EQ(sent.size(), 3);
}

TEST_F(LinkFixture, RefusedBlockIsAskedForAgain) {
  int calls = 0;
  // The first call returns false and the second true. A handler that returns false refuses a block
  // whose frame was sound, and the link then sends the same request again without waiting for a
  // time-out.
  h.DecodeArcOper = [&] { return ++calls > 1; };
  L.ReqKind = 9;
  SendRdReq(ctx, 0x21, 3, 0, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0], sent[1]);
}

TEST_F(LinkFixture, LongerReplyIsRefusedWithEvent3AndLeftToTheTimeout) {
  int decoded = 0;
  h.DecodeArcHour = [&] { return ++decoded, true; };
  // One byte too many makes 259 instead of 258. The surplus reply is neither decoded nor cleared
  // away; it stays in the buffer and the timer keeps running, so recovery is left to the time-out.
  dev.faults.extraByte = 1;
  L.ReqKind = 3;
  SendRdReq(ctx, 0x20, 0, 0, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(L.RxBufRS.size(), 259);
  EXPECT_EQ(events, QList<int>{3});
  EXPECT_EQ(decoded, 0);
  EXPECT_TRUE(L.Timer1.IsActive());
  // The time-out sends the request again; the sound reply is then taken.
  EXPECT_TRUE(L.Timer1.Fire());
  Pump();
  EXPECT_EQ(decoded, 1);
  // Event 5 comes from a time-out that found bytes in the buffer. Where nothing at all had
  // arrived, the tests below expect event 2.
  EXPECT_EQ(events, (QList<int>{3, 5}));
}

TEST_F(LinkFixture, NoAnswerMakesAllTriesThenTheNoAnswerOutcome) {
  L.chInitPort = false;
  ctx.shell.RepeatRS = 6;
  // The count of lost answers is far above the number of tries, so no try can succeed.
  dev.faults.noReply = 1000;
  SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0);
  // RepeatRS counts all tries, the first one included: 6 gives six writes and six time-outs, not
  // seven.
  EXPECT_EQ(RunOutTimeouts(), 6);
  EXPECT_EQ(port->Writes(), 6);
  // This is a list of six entries with the value 2, one for each unanswered try.
  EXPECT_EQ(events, QList<int>(6, 2));
  EXPECT_EQ(label49Shown, 1);
  EXPECT_FALSE(L.Timer1.IsActive());
}

TEST_F(LinkFixture, SingleTryEndsAtTheFirstTimeoutAndEndsAPolledDevice) {
  dev.faults.noReply = 1000;
  poll.PollMode = 1;
  poll.PollIdentReq = 1;
  SendRdReq(ctx, 0x00, 0, 32, 1, 0);
  EXPECT_EQ(RunOutTimeouts(), 1);
  // During a poll the failed request is reported by moving the poll to step 70 and clearing the
  // identification request; the label meant for the operator is not shown.
  EXPECT_EQ(poll.PollStepNo, 70);
  EXPECT_EQ(poll.PollIdentReq, 0);
  EXPECT_EQ(label49Shown, 0);
}

TEST_F(LinkFixture, ResetAtEveryTimeoutWhenAsked) {
  int setups = 0;
  h.CallInitPort = [&] { ++setups; };
  L.chInitPort = true;
  // Only one answer is lost, so the second try gets through and there is a single time-out. The
  // fault is used up by that and has to be set again for the second half.
  dev.faults.noReply = 1;
  SendRdReq(ctx, 0x00, 3, 46, 3, 0);
  EXPECT_EQ(RunOutTimeouts(), 1);
  EXPECT_EQ(setups, 1);
  L.CheckBox_ModemYes = true;
  dev.faults.noReply = 1;
  SendRdReq(ctx, 0x00, 3, 46, 3, 0);
  RunOutTimeouts();
  // The count is unchanged: with CheckBox_ModemYes set, a time-out does not set up the port again
  // even though chInitPort is still on.
  EXPECT_EQ(setups, 1);
}

// A rejected one-parameter write shows only the text of its first matching status bit.
TEST_F(LinkFixture, RejectedWriteShowsOneStatusText) {
  // Both values have two bits set, 0x28 being 0x20 with 0x08 and 0x48 being 0x40 with 0x08. The
  // text for 0x28 differs from the one for 0x20 alone, which is the wrong command text, so the
  // order in which the bits are tested matters.
  const std::pair<quint8, QString> cases[] = {
      {0x28, QStringLiteral("Номер корректора не совпал!!!")},
      {0x48, QStringLiteral("ЗАПИСЬ НЕВОЗМОЖНА, НЕТ ДОПУСКА")},
  };
  for (const auto& [status, text] : cases) {
    // The lists are compared as a whole, so they must be empty before each case. The spClosed
    // counter is not reset, which is why it reaches 2 after the loop.
    home.ui().messages.clear();
    levels.clear();
    dev.faults.writeStatus = status;
    L.OneParBusy = 1;
    L.WrParId = 5;
    SendWrReq(ctx, 0x80, 9, QByteArray::fromHex("01000000"), ctx.shell.RepeatRS, 0);
    EXPECT_EQ(RunOutTimeouts(), 1);  // no repeat
    EXPECT_EQ(home.ui().messages, QStringList{text});
    EXPECT_EQ(levels, QList<int>{0});
  }
  EXPECT_EQ(spClosed, 2);
}

TEST_F(LinkFixture, StatusDuringAGroupPollGoesToThePollLog) {
  struct Sink : polling::PollLogSink {
    // Colour and text are joined into one string so that a single comparison covers both; the
    // leading 2 in the expected line is the colour.
    void LogPollLine(quint8 colour, const QString& text) override { lines << QString::number(colour) + text; }
    QStringList lines;
  } sink;
  poll.log = &sink;
  poll.PollMode = 2;
  poll.CfgRepeat = 1;
  dev.faults.writeStatus = 0x20;
  L.OneParBusy = 1;
  SendWrReq(ctx, 0x80, 9, QByteArray(4, '\0'), 1, 0);
  RunOutTimeouts();
  EXPECT_EQ(sink.lines, QStringList{QStringLiteral("2Ошибочная команда!!!")});
  EXPECT_EQ(poll.PollStepNo, 70);
  // In a group poll the text goes to the log instead of a message, so that nothing waits for an
  // operator.
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(LinkFixture, RepeatsAreLoggedInAGroupPollFromTheSecondTimeout) {
  struct Sink : polling::PollLogSink {
    void LogPollLine(quint8, const QString& text) override { lines << text; }
    QStringList lines;
  } sink;
  poll.log = &sink;
  poll.PollMode = 2;
  poll.CfgRepeat = 3;
  poll.PollDevName = QStringLiteral("ГРС-1");
  dev.faults.noReply = 1000;
  SendRdReq(ctx, 0x00, 3, 46, 3, 0);
  EXPECT_EQ(RunOutTimeouts(), 3);
  // Three time-outs leave two lines, so one of them logs nothing.
  EXPECT_EQ(sink.lines, QStringList(2, QStringLiteral("ошибка обмена корректор -> \"ГРС-1\" повтор обмена!!!")));
}

TEST_F(LinkFixture, PasswordWriteWithoutAnswerIsNotRepeated) {
  dev.faults.noReply = 1000;
  L.OneParBusy = 1;
  L.WrParId = 0x31;
  // Six tries are passed, so the single write and the single time-out below cannot come from the
  // try count.
  SendWrReq(ctx, 0x80, 0x31, QByteArray("12345"), 6, 0);
  EXPECT_EQ(RunOutTimeouts(), 1);
  EXPECT_EQ(port->Writes(), 1);
  // The no-answer text, then what can be checked: port, device, speed, address.
  EXPECT_EQ(home.ui().messages,
            QStringList{QStringLiteral("нет ответа от корректора!!!\nПорт COM2 (/dev/ttyS1), 9600 бод, адрес корректора 1")});
  EXPECT_EQ(spClosed, 1);
  EXPECT_EQ(levels, QList<int>{0});
}

TEST_F(LinkFixture, AcknowledgedWriteReadsTheParameterBackOrRaisesTheLevel) {
  // The slot turns a parameter id into the argument used on the wire: 45 becomes 145, which is
  // what the read-back must ask for.
  h.ParamDeviceSlot = [](int id) { return id + 100; };
  int shown = 0;
  h.ShowParams = [&] { ++shown; };
  L.OneParBusy = 1;
  L.WrParId = 45;
  SendWrReq(ctx, 0x80, 145, QByteArray(4, '\0'), 6, 0);
  Pump();
  EXPECT_EQ(spClosed, 1);
  // The read-back is not sent straight from the acknowledgement but from Timer3, which is manual
  // here and has to be fired.
  ASSERT_TRUE(L.Timer3.IsActive());
  EXPECT_TRUE(L.Timer3.Fire());
  Pump();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[1], FrameCor(1, 0x00, 145, 64));  // ids 44..47 read 64 bytes
  EXPECT_EQ(L.OneParBusy, 1);

  // Parameter 0x33 takes the other path: after the acknowledgement Timer3 applies access level 2
  // and sends no read-back. The three frames at the end are therefore two writes and one read.
  L.WrParId = 0x33;
  SendWrReq(ctx, 0x80, 0x33, QByteArray("pass"), 6, 0);
  Pump();
  EXPECT_TRUE(L.Timer3.Fire());
  EXPECT_EQ(levels, QList<int>{2});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sent.size(), 3);
}

TEST_F(LinkFixture, AlarmSignalSplitOverTwoChunksIsRecognised) {
  int alarmLabels = 0, alarmTimer = 0;
  h.ShowAlarmLabels = [&] { ++alarmLabels; };
  h.StartTimerIzmAlarm = [&] { ++alarmTimer; };
  // The signal is six bytes long and nothing was requested. Its first half must stay in the
  // buffer, or the second half could not be recognised.
  ReceiveDispatch(ctx, QByteArray::fromHex("9e0601"));
  EXPECT_EQ(alarmLabels, 0);
  EXPECT_EQ(L.RxBufRS.size(), 3);
  ReceiveDispatch(ctx, QByteArray::fromHex("310f89"));
  EXPECT_EQ(alarmLabels, 1);
  EXPECT_EQ(alarmTimer, 1);
  EXPECT_TRUE(L.RxBufRS.isEmpty());

  // The program's own alarm check (AlarmSigOff): labels, no warning timer; further
  // bytes in the same buffer do not hide the signal.
  L.AlarmSigOff = 1;
  SendRdReq(ctx, 0x00, 19, 6, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(alarmLabels, 2);
  EXPECT_EQ(alarmTimer, 1);
  // The reply clears the flag, so the next signal that comes unasked starts the warning timer
  // again, as the count of 2 below shows.
  EXPECT_EQ(L.AlarmSigOff, 0);
  EXPECT_FALSE(L.Timer1.IsActive());
  ReceiveDispatch(ctx, QByteArray::fromHex("9e0601310f8955"));
  EXPECT_EQ(alarmLabels, 3);
  EXPECT_EQ(alarmTimer, 2);
  EXPECT_EQ(L.RxBufRS, QByteArray::fromHex("55"));  // the byte behind the signal stays for what follows
}

TEST_F(LinkFixture, UnaskedAlarmFromTheSimulatorSplitIsRecognised) {
  int alarmTimer = 0;
  h.StartTimerIzmAlarm = [&] { ++alarmTimer; };
  // Here the signal travels through the port and its queued chunks, whereas the test above hands
  // the bytes to ReceiveDispatch directly.
  dev.SendAlarmSignal({1, 4});
  Pump();
  EXPECT_EQ(alarmTimer, 1);
}

TEST_F(LinkFixture, ParameterBlocksAreReadTwiceAndTheRepeatKeepsTheBlockStart) {
  int decodedBlocks = 0, shown = 0;
  h.ShowParams = [&] { ++shown; };
  h.DecodeParamReply = [&] {  // as the block decoder does: advance, ask for the next block
    ++decodedBlocks;
    // The start goes from 0 to 64 to 128 and is then held at 144, since 192 is past the end. As
    // 144 is not below 130, no fourth block is requested.
    L.ParamNum = quint16(std::min(L.ParamNum + 64, 144));
    if (L.ParamNum < 130) {
      // The kept copy and the read count belong to one block. They are cleared before the next
      // request, or the new block would be compared with the old one.
      L.ParBlockPrev.clear();
      L.ParBlockReads = 0;
      if (decodedBlocks == 1) dev.faults.noReply = 1;  // the first read of block 64 is lost
      SendRdReq(ctx, 0x40, quint8(L.ParamNum), 0, ctx.shell.RepeatRS, 1);
    }
  };
  L.ParamNum = 0;
  L.ParReqStart = 0;
  SendRdReq(ctx, 0x40, 0, 0, ctx.shell.RepeatRS, 1);
  Pump();
  ASSERT_EQ(decodedBlocks, 1);
  ASSERT_TRUE(L.Timer1.Fire());
  Pump();
  EXPECT_EQ(decodedBlocks, 3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(L.ReplyDone, 1);
  QList<int> starts;
  // The second byte of a frame is its argument. The cast keeps 128 from turning negative where
  // char is signed.
  for (const QByteArray& f : sent) starts << quint8(f[1]);
  // Block 0 is read twice. Block 64 takes three requests, one lost and two answered, and the
  // repeat asks for 64 again rather than for 0. Block 128 is taken after one read.
  EXPECT_EQ(starts, (QList<int>{0, 0, 64, 64, 64, 128}));
}

TEST_F(LinkFixture, ParameterBlockThatKeepsChangingIsTakenAfterSixReads) {
  int decoded = 0;
  h.DecodeParamReply = [&] { ++decoded; };
  int n = 0;
  dev.output = [&](const QByteArray& b) {
    port->Deliver(b);
    // The device memory changes after a reply has gone out, so the next read differs from the one
    // before. Byte 0 belongs to parameter 0, which the comparison of block 0 does not skip, so two
    // reads in a row do not match and only the limit of six ends the reading.
    dev.paramArea[0] = char(0x80 + ++n);
  };
  L.ParamNum = L.ParReqStart = 0;
  SendRdReq(ctx, 0x40, 0, 0, ctx.shell.RepeatRS, 1);
  Pump();
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(sent.size(), 6);
}

TEST_F(LinkFixture, MeasurementAndOneParameterRepliesGoToTheirHandlers) {
  int meas = 0, onePar = 0;
  h.ShowMeasReply = [&] { ++meas; };
  h.DecodeOneParReply = [&] { ++onePar; };
  // RdNext makes the link send a second request by itself when the identification reply is in.
  // That is why one call gives two measurement replies and ReqKind moves from 12 to 15.
  L.RdNext = 9;  // pressure snapshot after the identification
  L.ReqKind = 12;
  SendRdReq(ctx, 0x00, 0, 32, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(meas, 2);
  EXPECT_EQ(L.ReqKind, 15);
  EXPECT_EQ(sent.last(), FrameCor(1, 0x00, 3, 46));
  // With OneParBusy set, the same kind of read goes to DecodeOneParReply instead of ShowMeasReply.
  L.OneParBusy = 1;
  SendRdReq(ctx, 0x00, 20, 6, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(onePar, 1);
  EXPECT_EQ(spClosed, 0);
}

TEST_F(LinkFixture, OtherAddressesGetNoAnswer) {
  L.AdrCor = 2;
  // The device only answers frames that carry its own address, so the request to 2 stays without
  // any reply. Once both sides use 14, the next request is accepted.
  dev.address = 1;
  SendRdReq(ctx, 0x00, 3, 46, 1, 0);
  Pump();
  EXPECT_TRUE(received.isEmpty());
  L.AdrCor = 14;
  dev.address = 14;
  SendRdReq(ctx, 0x00, 3, 46, 1, 0);
  Pump();
  EXPECT_EQ(accepted.size(), 1);
}

// Mended: a missing port is refused and a request on it ends as unanswered.
TEST_F(LinkFixture, MissingPortIsRefusedAndRequestsEndAsUnanswered) {
  port->Close();
  port->SetPresent(false);
  EXPECT_FALSE(OpenPortCor(ctx, true));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Порт COM2 не найден")});
  EXPECT_EQ(L.RawPortMode, 1);
  // No time-out is started, because nothing was written that could be answered. The outcome is
  // queued instead and arrives with Pump.
  SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0);
  EXPECT_FALSE(L.Timer1.IsActive());
  EXPECT_EQ(label49Shown, 0);  // the outcome comes after the caller is done
  Pump();
  EXPECT_EQ(label49Shown, 1);
  EXPECT_EQ(port->Writes(), 0);

  poll.PollMode = 2;
  SendRdReq(ctx, 0x00, 3, 46, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(poll.PollStepNo, 70);
}

// Mended: a port that hangs up is closed by its component, and the request in flight ends
// at once through the no-answer outcome, which names the port and says it was closed; a
// hang-up with nothing in flight only blocks the link.
TEST_F(LinkFixture, PortThatHangsUpEndsTheRequestInFlight) {
  // Without an answer the request is still in flight when the port hangs up.
  holdReplies = true;
  SendRdReq(ctx, 0x00, 3, 46, 6, 0);
  ASSERT_TRUE(L.Timer1.IsActive());
  port->HangUp();
  EXPECT_FALSE(L.Timer1.IsActive());
  EXPECT_EQ(L.RawPortMode, 1);
  Pump();
  EXPECT_EQ(label49Shown, 1);
  // Five tries were left, but a closed port ends the request at once instead of using them up.
  EXPECT_EQ(port->Writes(), 1);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("нет ответа от корректора!!!\n"
                                                           "Порт COM2 (/dev/ttyS1), 9600 бод, адрес корректора 1\n"
                                                           "Порт закрыт: связь с устройством оборвалась.")});

  // Opening the port again lifts the block on the link. The second hang-up finds no request, so
  // the label count and the messages stay as they were.
  ASSERT_TRUE(OpenPortCor(ctx, true));
  EXPECT_EQ(L.RawPortMode, 0);
  port->HangUp();
  Pump();
  EXPECT_EQ(L.RawPortMode, 1);
  EXPECT_EQ(label49Shown, 1);
  EXPECT_EQ(home.ui().messages.size(), 1);
}

TEST_F(LinkFixture, PortThatCannotBeOpenedSaysWhy) {
  port->Close();
  port->SetRefuseOpen(platform::OpenFailure::NoAccess);
  EXPECT_FALSE(OpenPortCor(ctx, true));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral("Ошибка инициализации порта COM2")));
  // For a refusal of access the text must name the dialout group, which on many Linux systems
  // holds the right to use serial ports.
  EXPECT_TRUE(home.ui().messages[0].contains(QStringLiteral("dialout")));
  EXPECT_EQ(L.RawPortMode, 1);
}

TEST_F(LinkFixture, OpeningClearsTheLinesUnlessAModemIsUsed) {
  port->Close();
  ASSERT_TRUE(OpenPortCor(ctx, false));
  EXPECT_FALSE(port->Rts());
  EXPECT_FALSE(port->Dtr());
  port->Close();
  // The line is raised by hand while the port is closed, so that the check can tell a line left
  // alone from one that was cleared.
  port->SetRts(true);
  L.ModemLinkFlag = true;
  ASSERT_TRUE(OpenPortCor(ctx, false));
  EXPECT_TRUE(port->Rts());
}

// Mended: bytes nobody asked for are capped, the newest kept.
TEST_F(LinkFixture, UnaskedBytesAreCappedKeepingTheNewest) {
  QByteArray chunk(1000, 'x');
  // This puts 20000 bytes into a buffer that has a smaller cap, with no request open that could
  // use them up.
  for (int i = 0; i < 20; ++i) ReceiveDispatch(ctx, chunk);
  ReceiveDispatch(ctx, QByteArray("END"));
  EXPECT_EQ(L.RxBufRS.size(), kRxBufCap);
  EXPECT_TRUE(L.RxBufRS.endsWith("xxEND"));
  EXPECT_GE(kRxBufCap, 4096);

  // Small chunks on another's storage, as a port hands them over: each byte kept, in order,
  // and the newest again past the cap.
  L.RxBufRS.clear();
  QByteArray all;
  // The pattern repeats after 23 letters, which is no multiple of the chunk size of 7, so a lost
  // or swapped chunk shows as a difference.
  for (int i = 0; i < 3000; ++i) all.append(char('a' + i % 23));
  for (qsizetype at = 0; at < all.size(); at += 7) {
    // fromRawData does not copy, so the chunk only points into `all`. The buffer has to take the
    // bytes over and must not rely on the chunk's storage.
    ReceiveDispatch(ctx, QByteArray::fromRawData(all.constData() + at, std::min<qsizetype>(7, all.size() - at)));
    ASSERT_EQ(L.RxBufRS, all.left(std::min<qsizetype>(at + 7, all.size()))) << at;
  }
  for (int i = 0; i < 3; ++i) ReceiveDispatch(ctx, all);
  EXPECT_EQ(L.RxBufRS, (all + all + all + all).right(kRxBufCap));
}

TEST_F(LinkFixture, ModemTestWindowTakesEveryChunk) {
  QList<QByteArray> toTest;
  // While the test window is open its slot gets the chunk and the receive buffer stays empty.
  h.ModemTestOpen = [] { return true; };
  h.TesModReceive = [&](const QByteArray& c) { toTest << c; };
  ReceiveDispatch(ctx, "OK\r");
  EXPECT_EQ(toTest, QList<QByteArray>{"OK\r"});
  EXPECT_TRUE(L.RxBufRS.isEmpty());
}

TEST_F(LinkFixture, DialAnswerWithFFSendsTheInitStringAgain) {
  int inits = 0, carriers = 0;
  h.ModemDialInit = [&] { ++inits; };
  h.ClassifyDialAnswer = [](const QByteArray& rx) { return rx.contains("CONNECT") ? 2 : -1; };
  QList<int> codes;
  h.DialAnswer = [&](int c) { codes << c; };
  h.OnNoCarrier = [&](const QString&) { ++carriers; };
  poll.LinkDataMode = 0;
  // A byte FF in the answer while dialling starts the initialisation again, and what had been
  // received is dropped, so the next answer begins with an empty buffer.
  ReceiveDispatch(ctx, QByteArray::fromHex("41ff"));
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(L.RxBufRS.isEmpty());
  ReceiveDispatch(ctx, "CONNECT 9600\r");
  EXPECT_EQ(codes, QList<int>{2});
  // Once the link is in data mode with the modem on line, the loss of the carrier is reported to
  // OnNoCarrier rather than as a dial answer.
  poll.LinkDataMode = 1;
  poll.ModemOnLine = 1;
  ReceiveDispatch(ctx, "NO CARRIER");
  EXPECT_EQ(carriers, 1);
}

TEST_F(LinkFixture, SwitchingTheComponentSendsThroughTheOther) {
  // The fixture opened only the other component, so this one has to be opened before the switch.
  standardPort->Open();
  L.chSpRS_On = true;
  SendRdReq(ctx, 0x00, 3, 46, 1, 0);
  Pump();
  EXPECT_EQ(standardPort->Writes(), 1);
  EXPECT_EQ(port->Writes(), 0);
  EXPECT_EQ(accepted.size(), 1);
  EXPECT_TRUE(port->IsOpen());  // the first component's port stays open
}

TEST_F(LinkFixture, ArchiveEndStopsFurtherBlocksAndEndsTheReadAllRun) {
  int blocks = 0, gaugeMax = 0, timer2 = 0;
  h.DecodeArcAlarm = [&] { return ++blocks, true; };
  // The end is reported at the second block, so the run stops there although ten further blocks
  // were allowed.
  h.ArchiveEndReached = [&] { return blocks == 2; };
  h.Gauge1Max = [&] { ++gaugeMax; };
  h.AllKindsDone = [] { return true; };
  h.StartReadTimer2 = [&] { ++timer2; };
  L.RdAllRun = true;
  L.ReqKind = 6;
  L.RdKindPending[6 - 1] = 1;
  SendRdReq(ctx, 0x20, 0, 0, ctx.shell.RepeatRS, 10);
  Pump();
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(sent.size(), 2);
  EXPECT_EQ(L.ArcEndSeen, 1);
  EXPECT_EQ(L.RdKindPending[6 - 1], 0);
  EXPECT_EQ(L.ArcPresentCor[6 - 1], 1);
  EXPECT_EQ(gaugeMax, 2);
  // With no kind left to read, the end of this archive also ends the whole run and starts the
  // second timer once.
  EXPECT_FALSE(L.RdAllRun);
  EXPECT_EQ(timer2, 1);
}

TEST_F(LinkFixture, CoefficientTableReadThatGetsNoAnswerReportsIt) {
  int failed = 0;
  h.Z300TableRead = [] { return true; };
  h.Z300ReadFailed = [&] { ++failed; };
  dev.faults.noReply = 1;
  SendRdReq(ctx, 0x00, 150, 6, 1, 0);
  EXPECT_EQ(RunOutTimeouts(), 1);
  EXPECT_EQ(failed, 1);
  // The first failure showed no message, as no status byte had come. The write below gets a status
  // of 0x20 and so leaves the one text in the list.
  EXPECT_EQ(events, QList<int>{2});
  // With bytes in hand the status byte is shown.
  dev.faults.writeStatus = 0x20;
  SendWrReq(ctx, 0x80, 150, QByteArray(4, '\0'), 1, 0);
  RunOutTimeouts();
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Ошибочная команда!!!")});
}
