/*
 * Drives whole reading runs against the fixture's simulated device, without real windows. A run
 * starts with the version check, which opens the reading state; confirming it then reads the
 * parameters and the planned kinds. RdKindPending holds the plan and ArcPresentCor what has been
 * read, both indexed by kind minus one. The tests stop, starve, refuse or restart a run at
 * different points and check which of these marks, grid rows and messages remain.
 */
#include "archive_fixture.h"
#include "params/param_state.h"
#include "shell/ui_port.h"

// The version is requested as kind 12 and the parameters as kind 1, so asking for kind 4 alone
// gives the order 12, 1, 4.
TEST_F(ArchiveFixture, OneKindReadsTheParametersFirst) {
  ASSERT_TRUE(ReadThroughWindow(4));
  EXPECT_EQ(Order(kinds), QList<int>({12, 1, 4}));
  EXPECT_EQ(A.rdWr.Gauge1Progress, A.rdWr.Gauge1Max);
  EXPECT_EQ(rec.Grid("StringGrid1").Cell(1, 1), "01.11.2024");
  // Two rows is the size of a grid that received no records.
  EXPECT_EQ(rec.Grid("StringGrid6").RowCount(), 2);  // nothing else was read
}

TEST_F(ArchiveFixture, KindsWithoutARequestDoNotHoldTheRun) {
  auto& settings = ctx.Part<shell::SettingsRecord>();
  for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
    settings.SetChecked(box, false);
  // These boxes put kinds in the plan that send no request of their own. The run has to clear
  // their pending marks without waiting for an answer, or it would never end.
  for (const char* box : {"CheckBox7", "CheckBox13", "CheckBox14"}) settings.SetChecked(box, true);
  ASSERT_TRUE(ReadThroughWindow(0));  // kinds 8 and 11 pending: the run still ends
  EXPECT_EQ(Order(kinds), QList<int>({12, 1}));
  EXPECT_EQ(L.ArcPresentCor[0], 1);
  EXPECT_EQ(L.ArcPresentCor[8 - 1], 0);  // nothing was read for them
  EXPECT_EQ(L.ArcPresentCor[11 - 1], 0);
  EXPECT_EQ(L.RdKindPending[8 - 1] + L.RdKindPending[11 - 1], 0);
}

// The block is the third of the hourly archive and holds records 16 to 23. Record n is shown in
// grid row n + 1, so the bad record 16 is in row 17, record 17 in row 18, and record 24, the first
// of the next block, in row 25.
TEST_F(ArchiveFixture, ABlockThatKeepsFailingIsTakenAtTheFourthDelivery) {
  // Ten bad deliveries are more than the run will ask for, so the block never arrives sound and
  // the limit of four is what ends the retries.
  dev.faults.badRecordBlocks[52 + 2] = 10;  // always bad
  int deliveries = 0;
  // The hook sees each frame as it is sent, so it counts requests for the block, first ones and
  // repeats alike, while it goes on filling the list of kinds.
  h.LogTxRS = [&](const QByteArray& frame) {
    kinds << L.ReqKind;
    if (quint8(frame[0]) == 0x22 && quint8(frame[1]) == 52 + 2) ++deliveries;
  };
  ASSERT_TRUE(ReadThroughWindow(3));
  EXPECT_EQ(deliveries, 4);
  const auto& hour = rec.Grid("StringGrid6");
  EXPECT_EQ(hour.Cell(0, 17), "00016");  // its first record: the number only
  EXPECT_EQ(hour.Cell(1, 17), "");
  EXPECT_EQ(hour.Cell(2, 18), "17:00");  // the rest of the block as sent
  EXPECT_EQ(hour.Cell(2, 25), "00:00");  // the next block read at its first delivery
}

// Mended: a device that stops answering ends the reading run through the no-answer outcome
// instead of leaving it waiting: what was read stays, the plan is kept for "ДА ", and the
// person is told which port, device, speed and address did not answer.
TEST_F(ArchiveFixture, DeviceThatStopsAnsweringEndsTheRunKeepingWhatItRead) {
  // Tying the silence to the request kind rather than to elapsed time makes the break come after
  // the hourly archive is complete, however fast the machine is.
  h.LogTxRS = [this](const QByteArray&) {
    kinds << L.ReqKind;
    if (L.ReqKind == 4) dev.faults.noReply = 1000;  // silent from the daily archive on
  };
  archives::StartRdCor(ctx, 0);
  ASSERT_TRUE(WaitFor([this] { return A.rdWr.open; }));
  archives::RdWrYes(ctx);
  // The timer must be armed for a daily request before it is fired by hand; otherwise the loop
  // below could end at once without having produced a timeout.
  ASSERT_TRUE(WaitFor([this] { return L.Timer1.IsActive() && L.ReqKind == 4; }));
  int timeouts = 0;
  // Firing the timer directly stands for the waiting time. Events are processed after each shot so
  // that the repeat or the final outcome can run, and the bound of 300 keeps a run that never
  // gives up from looping forever.
  for (; timeouts < 300 && L.Timer1.Fire(); ++timeouts) QCoreApplication::processEvents();
  EXPECT_GT(timeouts, 0);
  ASSERT_TRUE(WaitFor([this] { return !home.ui().messages.isEmpty(); }, 2000));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral("нет ответа от корректора!!!\n"
                                                      "Порт COM2 (/dev/ttyS1), 9600 бод, адрес корректора 1\n"
                                                      "Чтение остановлено; прочитанное до сих пор осталось в окне."));
  EXPECT_FALSE(A.rdWr.running);
  EXPECT_FALSE(L.RdAllRun);
  EXPECT_TRUE(A.rdWr.open);
  EXPECT_EQ(L.ArcPresentCor[3 - 1], 1);
  EXPECT_EQ(rec.Grid("StringGrid6").Cell(1, 1), "01.11.2024");  // the hourly archive read before
  EXPECT_EQ(L.RdKindPending[4 - 1], 1);
  EXPECT_EQ(L.RdKindPending[5 - 1], 1);

  dev.faults.noReply = 0;  // answering again: "ДА " reads what is left
  h.LogTxRS = [this](const QByteArray&) { kinds << L.ReqKind; };
  // Confirming again without a new start continues from the kept plan, which is why the window had
  // to stay open and kinds 4 and 5 had to stay pending.
  archives::RdWrYes(ctx);
  ASSERT_TRUE(WaitFor([this] { return !A.rdWr.open; }));
  EXPECT_EQ(L.ArcPresentCor[4 - 1], 1);
  EXPECT_EQ(L.ArcPresentCor[7 - 1], 1);
  // The one message is still the earlier no-answer text; the resumed run adds none.
  EXPECT_EQ(home.ui().messages.size(), 1);
}

TEST_F(ArchiveFixture, StopKeepsThePlanNoAndEscapeClearIt) {
  archives::OpenRdWrCor(ctx, 24);
  archives::PlanRdKinds(ctx, 24);
  // Setting the flag by hand puts the state into a running reading without sending anything, so
  // only the effect of the stop on the plan is tested.
  A.rdWr.running = true;
  archives::RdWrStop(ctx);
  EXPECT_FALSE(A.rdWr.running);
  EXPECT_EQ(L.RdKindPending[3 - 1], 1);
  archives::RdWrNo(ctx);
  EXPECT_EQ(L.RdKindPending[3 - 1], 0);
  EXPECT_FALSE(A.rdWr.open);

  archives::PlanRdKinds(ctx, 5);
  // Planning a single kind also plans the parameters: index 0 is kind 1 and index 4 is kind 5,
  // hence the sum of 2.
  EXPECT_EQ(L.RdKindPending[0] + L.RdKindPending[4], 2);
  A.rdWr.running = true;
  archives::RdWrEnter(ctx);  // Enter while running: back to idle, plan cleared
  EXPECT_EQ(L.RdKindPending[4], 0);
}

TEST_F(ArchiveFixture, VersionReadUntilTwoAnswersAgree) {
  int idents = 0;
  h.LogTxRS = [&](const QByteArray& frame) {
    kinds << L.ReqKind;
    // The stored identification is changed as each request goes out, so every answer carries the
    // number of its own read.
    if (frame.startsWith(QByteArray::fromHex("020020"))) {
      ++idents;
      QByteArray ident = dev.slotData.value(0);
      // Reads 1, 2 and 3 end in '1', '2' and '3', and later ones in '9'. Reads 4 and 5 already
      // agree but belong to different pairs, so a sixth read is needed.
      ident[30] = char(idents < 4 ? '0' + idents : '9');  // answers differ until the fourth read
      dev.slotData.insert(0, ident);
    }
  };
  ASSERT_TRUE(ReadThroughWindow(2));
  EXPECT_EQ(idents, 6);  // pairs (1,2) and (3,4) differ; (5,6) agree
  // Six version reads appear as a single 12, because Order folds repeats of a kind.
  EXPECT_EQ(Order(kinds), QList<int>({12, 1}));
}

// None of these identifications leads to the reading window. The first four end in a message,
// while the last sets the newer-line flag and hands over to the StartNewCorRead hook without one.
TEST_F(ArchiveFixture, VersionTextsDecideWhatFollows) {
  struct Case {
    const char* ident;
    const char16_t* message;  // empty: none
    bool newer;
  };
  const Case cases[] = {
      {"MESK-1.02  X40z", u"Данная версия ПО корректора работает с программой \"Mesk\" !!!", false},
      {"MESK-1.02  X41x", u"Данная версия ПО корректора работает с программой \"MeskR\" !!!", false},
      {"MESK-1.02  X41y", u"Ошибка! Версия не определена!!!", false},
      {"MESK-1.02  ", u"Ошибка версия не определена!!!", false},
      {"Tavo-N     V46a", u"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    home.ui().messages.clear();
    QByteArray ident(c.ident);
    ident.resize(32, '\0');
    ident.replace(ident.size() - 3, 3, "\0\0\0");
    dev.slotData.insert(0, ident);
    bool newerRead = false;
    // The hook is set anew for each case because it captures that pass's own newerRead by
    // reference.
    ctx.Part<archives::Hooks>().StartNewCorRead = [&] { newerRead = true; };
    archives::StartRdCor(ctx, 0);
    ASSERT_TRUE(WaitFor([this] { return A.VersDone == 1; }));
    EXPECT_FALSE(A.rdWr.open);
    EXPECT_EQ(newerRead, c.newer);
    EXPECT_EQ(ctx.Part<params::ModelProfile>().NewCorFlag, c.newer ? 1 : 0);
    const QString expect = QString::fromUtf16(c.message);
    EXPECT_EQ(home.ui().messages, expect.isEmpty() ? QStringList() : QStringList{expect});
  }
}

TEST_F(ArchiveFixture, StartRefusesABusyOrMissingPort) {
  // The poll's step timer counts as a user of the port, so the start is refused before the port is
  // tried.
  poll.StepTimerOn = true;
  archives::StartRdCor(ctx, 0);
  EXPECT_EQ(home.ui().messages, QStringList({"Внимание!!!  Порт занят"}));
  poll.StepTimerOn = false;
  static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).SetPresent(false);
  archives::StartRdCor(ctx, 0);
  EXPECT_EQ(home.ui().messages.last(), "Ошибка открытия порта COM2");
  // Both refusals come before the version check: its window was not requested and its done flag is
  // untouched.
  EXPECT_EQ(A.VersDone, 0);
  EXPECT_FALSE(home.ui().opened.contains("TfVersRS:1"));
}

TEST_F(ArchiveFixture, ClosingWritesTheDatabaseOnlyAfterTheParameters) {
  QList<int> writes;
  // Recording the mode in place of a real write shows both how often the write is asked for and
  // with which mode.
  ctx.Part<archives::Hooks>().StartWrBD = [&](int mode) { writes << mode; };
  ASSERT_TRUE(ReadThroughWindow(2));
  EXPECT_EQ(rec.Text("StaticText1"), "004321");
  EXPECT_EQ(writes, QList<int>({5}));

  archives::StartRdCor(ctx, 2);
  ASSERT_TRUE(WaitFor([this] { return A.rdWr.open; }));
  // The new start has reset the serial number to "X", and closing in that state asks for no write,
  // so the list still holds only the 5 from the first reading.
  archives::RdWrNo(ctx);  // closed before anything was read: the number is still "X"
  EXPECT_FALSE(A.rdWr.open);
  EXPECT_EQ(rec.Text("StaticText1"), "X");
  EXPECT_EQ(writes, QList<int>({5}));
}

TEST_F(ArchiveFixture, StoppingTheVersionCheck) {
  dev.faults.noReply = 100;
  archives::StartRdCor(ctx, 0);
  ASSERT_TRUE(home.ui().opened.contains("TfVersRS:1"));
  // Stopping only after step 1 is reached means a request is outstanding and its repeat timer is
  // due to be cancelled.
  ASSERT_TRUE(WaitFor([this] { return A.VersStep == 1; }));  // the identification asked for
  archives::StopVersRS(ctx);
  EXPECT_EQ(A.VersDone, 1);
  EXPECT_EQ(L.RepeatLeftRS, 0);
  EXPECT_FALSE(L.Timer1.IsActive());
  const qsizetype sent = kinds.size();
  // A real pause gives any timer or queued step left behind the chance to show itself as another
  // step or another sent frame.
  QTest::qWait(300);
  EXPECT_EQ(A.VersStep, 1);  // no further step ran
  EXPECT_EQ(kinds.size(), sent);
  EXPECT_FALSE(A.rdWr.open);
}

TEST_F(ArchiveFixture, ClearingTheParametersMarksWhatIsNotReadYet) {
  // The names cover different sorts of control, since the clearing has to reach edits, lists and
  // plain texts alike.
  for (const char* name : {"StaticText1", "LabeledEdit29", "ComboBox2", "LabeledEdit_EsM"}) rec.SetText(name, "read");
  rec.SetVisible("StaticText_JLR", true);
  rec.SetVisible("StaticText1", true);
  archives::ClearParCor(ctx);
  for (const char* name : {"StaticText1", "LabeledEdit29", "ComboBox2", "LabeledEdit_EsM", "StaticText_JLR"})
    EXPECT_EQ(rec.Text(name), "X") << name;
  EXPECT_FALSE(rec.Visible("StaticText_JLR"));
  EXPECT_TRUE(rec.Visible("StaticText1")) << "only the calibration text is hidden";
  // These fields do not take the common "X": one gets four of them, and the spin boxes get
  // numbers.
  EXPECT_EQ(rec.Text("Edit_IzmAlarm"), "XXXX");
  EXPECT_EQ(rec.Text("SpinEdit1"), "0");
  EXPECT_EQ(rec.Text("SpinEdit2"), "1");
}

TEST_F(ArchiveFixture, TheFormResetLeavesTheNewerLinePanelsLockedAndHidden) {
  // Shown and open at the top level, as after a reading under a password.
  auto& ps = ctx.Part<params::ParamState>();
  // The access level, the group flag and the visible, unlocked controls are all set away from
  // their reset values, so each check after the reset proves a change and not a default.
  ps.CorAccessLevel = 4;
  ps.DpGroupOn = 1;
  rec.ShowDpGroup(true);
  rec.ShowKindGroups(1);
  const params::Ctl groups[] = {params::Fl_Pconst, params::Fl_Tconst, params::Fl_Qconst, params::eQconst,
                                params::Fl_dPconst, params::e_dPmin, params::e_dPmax, params::e_dP, params::leDlt_dP};
  // Unlocking and filling every control first matters because the reset must restore four things
  // for each: lock, colour, visibility and text.
  for (const params::Ctl c : groups) {
    rec.LockControl(c, false);
    rec.SetText(c, "1");
  }
  rec.ResetCorForm();
  EXPECT_EQ(ps.CorAccessLevel, 0);
  EXPECT_EQ(ps.DpGroupOn, 0);
  for (const params::Ctl c : groups) {
    EXPECT_TRUE(rec.ReadOnly(c)) << rec.Name(c).toStdString();
    EXPECT_EQ(rec.Colour(c), shell::ColourRole::Inactive) << rec.Name(c).toStdString();
    EXPECT_FALSE(rec.Visible(c)) << rec.Name(c).toStdString();
    EXPECT_EQ(rec.Text(c), "X") << rec.Name(c).toStdString();
  }
  EXPECT_TRUE(rec.Visible(params::Button1)) << "the older line's area is back";
}
