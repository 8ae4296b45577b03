/*
 * Runs the PLH write chain against the simulated device and checks what the device stored, what
 * the operator was told and how the run ended. An undisturbed run reads the device, writes the
 * password and the sixteen fields, reads again and shows the list; the other tests disturb one
 * step through a hook, a device fault or a bad field text. The fixture's log of written ids, its
 * read counter and its messages outlive a single run, so tests with a case table clear them before
 * each case.
 */
#include <QtEndian>

#include "archives/paged/exchange_state.h"
#include "archives/paged/modbus_error.h"
#include "archives/paged/rs_newc_record.h"
#include "devices/plh/wr_pp_plh.h"
#include "plh_chain_fixture.h"
#include "plh_read_back.h"
#include "shell/codec1251.h"

namespace {

using R = devices::WrPpRecord;

class PlhChain : public PlhChainFixture {};

// Reads the first four bytes, so the value must not be empty; a caller that may meet an empty one
// checks that first.
float StoredFloat(const QByteArray& value) { return qFromLittleEndian<float>(value.constData()); }

// The parameters window's controls as each write started: the value the field put there.
class PlhChainControls : public PlhChain {
 protected:
  void SetUp() override {
    PlhChain::SetUp();
    // Texts are noted when a write starts, because the read after the writes fills the same
    // controls from the device. The notes come in write order: id 47, then 10, then 16.
    beforeWrite = [this](int id) {
      auto& cor = ctx.Part<params::CorrectRecord>();
      if (id == 16) atWrite << cor.Text(params::MaskEdit1) + u' ' + cor.Text(params::MaskEdit2);
      if (id == 47) atWrite << cor.Text(QStringLiteral("LabeledEdit12"));
      if (id == 10) atWrite << cor.Text(QStringLiteral("LabeledEdit6"));
    };
  }
  QStringList atWrite;
};

TEST_F(PlhChainControls, WritesThePasswordThenTheSixteenFieldsBetweenTwoReads) {
  Run();
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  // 53 is the password's id and comes before the fields, which makes 17 writes in a whole run.
  EXPECT_EQ(writes, QList<int>{53} + kPlhFieldIds);
  EXPECT_EQ(reads, 2) << "read before and after";
  EXPECT_EQ(listsShown, 1) << "the written-parameter list ends the run";
  EXPECT_FALSE(open);
  EXPECT_FALSE(rec.Visible(R::lWinError));
  // Id 10 is not field 10: this id carries Qmax, while the tenth field, the date and time, is
  // written under id 16.
  EXPECT_FLOAT_EQ(StoredFloat(Stored(10)), 6.0f) << "Qmax reached the device";
  EXPECT_TRUE(Stored(45).startsWith(shell::ToCp1251(QString::fromUtf16(u"Київ"))));
  EXPECT_EQ(atWrite, (QStringList{"1001", "6", "01.12.2026 10:30"})) << "field 10 writes id 16 from MaskEdit1 and 2";
  EXPECT_EQ(rec.Text(R::lNumPLH), ctx.Part<archives::RsNewCRecord>().ItemText(archives::RsNewCRecord::lbCorrDRN).left(20));
  EXPECT_EQ(rec.Text(R::lNumPLH).size(), 20) << "the first 20 characters of the chosen device";
  EXPECT_EQ(rec.Text(R::lCurSost), QString::fromUtf16(u"чтение программируемых параметров")) << "the read back";
}

// The read after the write fills the parameters window from the device's pages: the list
// shows what the device took, not what the write left in the controls.
TEST_F(PlhChain, TheReadBackAndTheListShowTheValuesWritten) {
  Run();
  ASSERT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  ASSERT_EQ(listsShown, 1);
  ExpectListShowsTheSet(ctx);
}

TEST_F(PlhChain, TheReadBackShowsWhatTheDeviceHoldsNotWhatTheWriteSent) {
  // The device takes the set but keeps its own meter number: the read-back shows its number.
  sim.dev.storeInPages = [](sim::PagedCorrector& dev, int row, const QByteArray& value) {
    // Drops the value of id 14 only, so the exchange itself succeeds and just the stored page
    // differs from what was sent.
    if (params::RegMapCell(row, params::kRegId) != 14) sim::PutPlhParameter(dev, row, value);
  };
  Run();
  ASSERT_EQ(listsShown, 1);
  // toInt gives 0 for a zero as well as for a blank text; either way the 778 of the set must not
  // appear.
  EXPECT_EQ(PlhListValues(ctx).value(9).toInt(), 0);
  // Other fields still show the set, so the read-back as a whole did take place.
  ExpectListShowsTheSet(ctx, {1, 7, 16});
}

TEST_F(PlhChainControls, TheComputerClockGoesIntoMaskEditOneAndTwo) {
  rec.SetChecked(R::chSetTM_IBM, true);
  Run();
  // The clock's text replaces the 01.12.2026 10:30 of the set. value() gives an empty string if
  // the run stopped early, where an index would run past the list.
  EXPECT_EQ(atWrite.value(2), QStringLiteral("27.12.2026 08:05"));
  // Index 0 is the password, so the tenth field stands at index 10.
  EXPECT_EQ(writes.value(10), 16);
}

TEST_F(PlhChain, ValuesTheDeviceWouldRefuseAreNamedBeforeAnyWrite) {
  // One bad field per case: a text of 33 characters, an empty number, one out of range, one that
  // is no number, a zero meter number, and two texts the chain does not accept for their fields.
  struct Case {
    R::Id field;
    QString text;
    const char* named;
  } cases[] = {
      {R::cbTypeMeter, QString(33, u'T'), "Тип счетчика"},
      {R::leQmax, QString(), "Ошибка набора - Макс. расход газа \"\""},
      {R::leQmax, QStringLiteral("800000"), "Макс. расход газа \"800000\": число от "},
      {R::leQtrs, QStringLiteral("abc"), "Порог чувствит."},
      {R::ePLH_NumMeter, QStringLiteral("0"), "Номер счетчика"},
      {R::cbKimp, QStringLiteral("7"), "Коэфф.преобраз."},
      {R::cbWinterSum, QStringLiteral("ON"), "Автоперевод З/Л"},
  };
  for (const Case& c : cases) {
    // Puts back the field the case before has spoiled, so that one message is expected and it
    // names this case's field.
    FillSet();
    writes.clear();
    messages().clear();
    reads = 0;
    rec.SetText(c.field, c.text);
    Run();
    EXPECT_TRUE(writes.isEmpty()) << c.named;
    // The refusal comes even before the first read, so the device is not contacted for a set that
    // cannot be written.
    EXPECT_EQ(reads, 0) << c.named;
    EXPECT_FALSE(open);
    ASSERT_EQ(messages().size(), 1) << c.named;
    EXPECT_TRUE(messages()[0].contains(QString::fromUtf8(c.named))) << messages()[0].toStdString();
  }
}

// The device keeps 32 characters of each text: a longer subscriber text is refused whole,
// named with its length, before anything is written; 32 characters are written in full.
TEST_F(PlhChain, AnAddressOverThirtyTwoCharactersIsRefusedNotCut) {
  // The limit is tested on both sides: 33 characters are refused with their count in the message,
  // while 32 go through. id is the parameter under which the device keeps the field.
  struct Case {
    R::Id field;
    int chars;
    int id;
    const char* named;  // empty: written
  } cases[] = {
      {R::ePLH_Bran, 40, 44, "Адрес (40)"},
      {R::ePLH_Bran, 33, 44, "Адрес (33)"},
      {R::ePLH_rMark, 33, 47, "Лицевой счет/Код предприятия (33)"},
      {R::ePLH_Manu, 50, 45, "Населенный пункт/Предприятие (50)"},
      {R::EIC, 33, 82, "EIC (33)"},
      {R::ePLH_Bran, 32, 44, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    FillSet();
    writes.clear();
    messages().clear();
    reads = 0;
    // Taken in each case, since it is compared with the value after the refused run.
    const QByteArray before = Stored(c.id);
    rec.SetText(c.field, QString(c.chars, u'a'));
    Run();
    EXPECT_FALSE(open);
    // The accepted case: the stored text must be the 32 letters and nothing more, so neither a cut
    // nor padding passes.
    if (!*c.named) {
      EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
      EXPECT_EQ(writes, QList<int>{53} + kPlhFieldIds);
      EXPECT_EQ(shell::FromCp1251(Stored(c.id)), QString(32, u'a'));
      continue;
    }
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Stored(c.id), before) << "the device keeps what it had";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], QString::fromUtf16(u"Ошибка!!! В строке больше 32 символов: ") + QString::fromUtf8(c.named) +
                                 QString::fromUtf16(u". Ничего не записано."));
  }
}

TEST_F(PlhChain, AnExceptionMidRunShowsTheWriteError) {
  beforeWrite = [this](int id) {
    // The fault is armed as the write of id 10 starts, so the password and the fields before it
    // have already been accepted.
    if (id == 10) sim.dev.faults.exception = 0x04;
  };
  Run();
  EXPECT_EQ(writes.last(), 10) << "nothing after the refused write";
  EXPECT_TRUE(rec.Visible(R::lWinError));
  EXPECT_EQ(rec.Caption(R::lWinError), QString::fromUtf16(u"<-ошибка записи"));
  EXPECT_EQ(listsShown, 0);
  EXPECT_FALSE(open);
}

TEST_F(PlhChain, SilenceMidRunEndsWithThePartialWriteMessage) {
  sim.dev.faults.schedule = [this](int, sim::PagedRequest kind, sim::PagedReplyFaults& f) {
    // The fifth entry is the write in progress: the password and three fields are done, and the
    // fourth field, id 46, gets no answer. The count does not change while that request is
    // repeated, so repeats stay unanswered too.
    if (kind == sim::PagedRequest::Modbus && writes.size() == 5) f.silence = true;
  };
  Run();
  EXPECT_EQ(writes.last(), 46);
  ASSERT_FALSE(messages().isEmpty());
  // The message must name the field at which the run stopped and say that the device now holds
  // only part of the set.
  EXPECT_TRUE(messages().last().contains(QString::fromUtf16(u"Тип счетчика"))) << messages().last().toStdString();
  EXPECT_TRUE(messages().last().contains(QString::fromUtf16(u"только частично"))) << messages().last().toStdString();
  EXPECT_TRUE(rec.Visible(R::lWinError));
  EXPECT_EQ(listsShown, 0);
  EXPECT_FALSE(open);
}

TEST_F(PlhChain, AWrongPasswordWritesNothingElse) {
  // Differs from the password the device was given, so the run must stop after its first write.
  rec.SetText(R::leSetPass_Adm, QStringLiteral("1111"));
  Run();
  EXPECT_EQ(writes, QList<int>{53});
  EXPECT_TRUE(rec.Visible(R::lWinError));
  // The device may hold nothing at all for id 10, and the emptiness check keeps StoredFloat from
  // reading bytes that are not there.
  EXPECT_TRUE(Stored(10).isEmpty() || StoredFloat(Stored(10)) == 0.0f);
  EXPECT_FALSE(open);
}

TEST_F(PlhChain, AReadThatLeavesAShortNumberEndsWithAMessage) {
  // shortRead tells after which read the number becomes too short. After the first, nothing may be
  // written; after the second, the 17 writes are done but the list must not be shown.
  struct Case {
    int shortRead;
    int writes;
    const char* message;
  } cases[] = {{1, 0, "ничего не записано"}, {2, 17, "после записи не прочитаны"}};
  for (const Case& c : cases) {
    writes.clear();
    messages().clear();
    reads = 0;
    listsShown = 0;
    // Replaces the fixture's hook, so it has to do the read and keep the count itself.
    ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp = [this, c](int mode) {
      archives::ShowWrRdEEp(ctx, mode, nullptr);
      if (++reads == c.shortRead) ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("17"));
    };
    // Undoes the short number the case before left behind; otherwise the next run would start with
    // it.
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("170017"));
    Run();
    EXPECT_EQ(writes.size(), c.writes);
    EXPECT_EQ(listsShown, 0);
    EXPECT_FALSE(open) << "the run ends";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QString::fromUtf8(c.message))) << messages()[0].toStdString();
  }
}

TEST_F(PlhChain, ARenewedModemStopComesFirstAndMustLeaveMoreThanTwentySeconds) {
  // The bound is strict: 21 seconds let the run go on and 20 do not. A failed stop ends the run
  // even with 33 seconds left.
  struct Case {
    quint8 failed;
    quint16 secondsLeft;
    bool writes;
  } cases[] = {{0, 33, true}, {0, 21, true}, {0, 20, false}, {1, 33, false}};
  for (const Case& c : cases) {
    writes.clear();
    messages().clear();
    // Cleared so that first() below is the first window of this run, which must be the modem stop
    // in mode 4.
    home.ui().opened.clear();
    reads = 0;
    auto& ex = ctx.Part<archives::ExchState>();
    ex.ModemPauseOn = 1;
    ex.ModemCmdFailed = c.failed;
    ex.ModemSecLeft = c.secondsLeft;
    Run();
    ASSERT_FALSE(home.ui().opened.isEmpty());
    EXPECT_EQ(home.ui().opened.first(), QStringLiteral("TfSetQZM:4"));
    EXPECT_EQ(!writes.isEmpty(), c.writes) << c.secondsLeft << " s, failed " << int(c.failed);
    EXPECT_EQ(reads > 0, c.writes);
    EXPECT_EQ(rec.Visible(R::lWinError), !c.writes);
    EXPECT_FALSE(open);
  }
}

// A message box answered late: while it is open the event loop goes on and every timer of the
// chain comes due; each run still ends with the writes and the one message it would have.
class LateBoxUi : public shell::RecordingUiPort {
 public:
  void Message(const QString& text, Icon icon) override {
    // The text is recorded before the nested work starts, so the messages keep their order even if
    // another box comes while this one is open.
    RecordingUiPort::Message(text, icon);
    // Runs before Message returns, so the chain's timers fire while the chain is still inside its
    // own call. Without a function set, the box behaves like the plain recorder.
    if (whileOpen) whileOpen();
  }
  std::function<void()> whileOpen;
};

TEST_F(PlhChain, RunsEndWhileTheirMessageBoxStaysOpen) {
  // writes counts the password: the exception at id 12 meets the thirteenth field, which gives 14,
  // and the silence at the third entry gives 3.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int writes;
    int messages;  // the link's own "no answer" box comes before the chain's
  } cases[] = {
      {"a refused value", [this] { rec.SetText(R::leQmax, QString()); }, 0, 1},
      {"an exception", [this] { beforeWrite = [this](int id) { if (id == 12) sim.dev.faults.exception = 0x04; }; }, 14, 1},
      {"silence", [this] {
         sim.dev.faults.schedule = [this](int, sim::PagedRequest kind, sim::PagedReplyFaults& f) {
           if (kind == sim::PagedRequest::Modbus && writes.size() == 3) f.silence = true;
         };
       }, 3, 2},
  };
  for (const Case& c : cases) {
    // The exception box of the case before comes 100 ms after its answer: let it come first.
    if (auto& err = ctx.Part<archives::ModbusErrTimer>().tErrRS_MB; err.IsActive()) err.Fire();
    auto ui = std::make_unique<LateBoxUi>();
    // The context takes ownership in the next line, so the reference is kept for reading the
    // messages. It is used only until the next case installs its own box.
    LateBoxUi& box = *ui;
    ctx.SetUi(std::move(ui));
    box.whileOpen = [&] {
      // Twenty rounds fire the four timers in turn and let the simulator work, so a chain that
      // still reacted to them would write more or show a second message.
      for (int i = 0; i < 20; ++i) {
        for (devlink::LinkTimer* t : {&chain.tAutoWr_PLH, &chain.tWrkRdPPar, &chain.tPassAdm, &chain.tWrkWrPPar}) t->Fire();
        sim.Pump();
      }
    };
    FillSet();
    writes.clear();
    // Hook and faults of the case before must go before arrange sets new ones, or two disturbances
    // would act in one run.
    beforeWrite = nullptr;
    sim.dev.faults = sim::PagedFaults{};
    c.arrange();
    Run();
    EXPECT_FALSE(open) << c.what;
    EXPECT_EQ(writes.size(), c.writes) << c.what;
    EXPECT_EQ(box.messages.size(), c.messages) << c.what << ": " << box.messages.join(" | ").toStdString();
    EXPECT_TRUE(box.messages.last().contains(c.writes == 0 ? QString::fromUtf16(u"Макс. расход газа") : QString::fromUtf16(u"частично")))
        << c.what << ": " << box.messages.last().toStdString();
  }
}

TEST_F(PlhChain, StopKeysCloseTheWindow) {
  // Keys the window does not take are reported as unhandled.
  for (int key : {65, 13, 27}) EXPECT_FALSE(chain.KeyDown(key));
  for (int key : {121, 32}) {
    // Set again for each key, since the key before has closed the window.
    open = true;
    EXPECT_TRUE(chain.KeyDown(key));
    EXPECT_FALSE(open);
  }
}

TEST_F(PlhChain, TheWriteButtonAsksChecksAndOpensTheChain) {
  // The chain opens only after both a yes and a complete set: a no ends it at the question, and an
  // empty leMeter ends it at the check.
  struct Case {
    bool yes;
    bool empty;
    int opened;
  } cases[] = {{false, false, 0}, {true, true, 0}, {true, false, 1}};
  for (const Case& c : cases) {
    // Gives leMeter its text back after the case that emptied it.
    FillSet();
    home.ui().opened.clear();
    home.ui().confirmAnswer = c.yes;
    if (c.empty) rec.SetText(R::leMeter, QString());
    devices::WrPpStartPLH(ctx, rec);
    EXPECT_EQ(home.ui().opened.count(QStringLiteral("TfWrAutoPLH:0")), c.opened);
  }
  EXPECT_EQ(home.ui().questions.value(0), QString::fromUtf16(u"Данные PLH записать?"));
}

}  // namespace
