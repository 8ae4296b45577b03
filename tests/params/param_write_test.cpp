/*
 * Checks the path of one edited parameter, from the Enter key in an edit to the bytes the
 * simulated corrector receives and the text read back. Enter runs the local checks and the
 * question, while WrParValue, used for logins, starts a write directly. A test usually logs in
 * first, because the access level decides whether an edit may be written, and then plays
 * acknowledgement and re-read with AckAndReRead. The later tests cover how that level locks
 * controls and clears password flags.
 */
#include "params/access_levels.h"
#include "params/param_edit.h"
#include "params/param_write.h"
#include "sim_write_fixture.h"

namespace {

using namespace paramtest;
using params::Ctl;

class ParamWrite : public SimWrite {
 protected:
  // Enters the password of a role through the corrector and lets the level come up.
  void Login(int entryId, const QString& password) {
    // A fatal failure here leaves only this helper, not the test, so tests that depend on the
    // level check it again afterwards.
    ASSERT_TRUE(params::WrParValue(ctx, {password, {}, {}}, entryId, "role"));
    AckAndReRead();
  }
  void Enter(Ctl control, const QString& text) {
    // The key handler takes its value from the record, so the text has to be there before the key
    // is sent.
    rec.SetText(control, text);
    params::OnParamEditKey(ctx, control, params::kKeyEnter);
  }
  // The two bytes that open the expected write payloads; the value follows them.
  QByteArray Number() const { return shell::WordToStr2(4711); }
};

TEST_F(ParamWrite, DensityInRangeIsWrittenAndReadBack) {
  Login(48, "1111");
  ASSERT_EQ(ps.CorAccessLevel, 1);
  rec.SetCaption(params::LabeledEdit1, "Density");
  Enter(params::LabeledEdit1, "0.7");
  // Exactly one question: the login asked none, only the edit did.
  ASSERT_EQ(ui.questions.size(), 1);
  EXPECT_EQ(ui.questions[0], QString::fromUtf8("Density \"0.7\" Записать?"));
  ASSERT_FALSE(dev.writes.isEmpty());
  // The write goes to variable 130, yet the value is found again as parameter 51. The two
  // numberings are separate and must not be mixed.
  EXPECT_EQ(dev.writes.last().slot, 130);
  EXPECT_EQ(dev.writes.last().data, Number() + Single(0.7f));
  AckAndReRead();
  EXPECT_EQ(dev.paramArea.mid(51 * 4, 4), Single(0.7f));
  EXPECT_EQ(rec.Text(params::LabeledEdit1), "0.7");
  // After the re-read the table holds the display text, not the four float bytes.
  EXPECT_EQ(ps.ParamTable[51], "0.7");
  EXPECT_EQ(L.OneParBusy, 0);
}

TEST_F(ParamWrite, OutOfRangeShowsTheRangeMessageAndSendsNothing) {
  Login(48, "1111");
  const int writes = dev.writes.size();
  rec.SetCaption(params::LabeledEdit1, "Density");
  // Too large, not a number, and empty are all refused with the same message before the question
  // is asked, and the message quotes the text as typed.
  for (const char* bad : {"2.0", "abc", ""}) {
    ui.messages.clear();
    Enter(params::LabeledEdit1, bad);
    ASSERT_EQ(ui.messages.size(), 1) << bad;
    EXPECT_EQ(ui.messages[0], QString::fromUtf8("Ошибка набора - Density \"") + bad + "\"");
  }
  EXPECT_EQ(dev.writes.size(), writes);
  EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(ParamWrite, MeterReadingIsSentTimesThePulseWeight) {
  Login(53, "3333");
  ASSERT_EQ(ps.CorAccessLevel, 3);
  rec.SetText(params::ComboBox9, "10");
  Enter(params::LabeledEdit7, "125");
  ASSERT_FALSE(dev.writes.isEmpty());
  EXPECT_EQ(dev.writes.last().slot, 141);
  // The reading is multiplied by the pulse weight and sent as an integer: 125 * 10 = 1250, bytes
  // E2 04 00 00 after the number.
  EXPECT_EQ(dev.writes.last().data, Number() + DWord(1250));
}

TEST_F(ParamWrite, TenCharacterNoteIsOne38ByteWrite) {
  Login(53, "3333");
  const int writes = dev.writes.size();
  Enter(params::LabeledEdit12, "Note 12345");
  AckAndReRead();
  ASSERT_EQ(dev.writes.size(), writes + 1);  // no further writes over the next variables
  const QByteArray data = dev.writes.last().data;
  EXPECT_EQ(dev.writes.last().slot, 253);
  // 2 bytes of number, 4 bytes in front of the text and a text field of 32 make 38. The
  // ten-character note is filled up with 22 spaces.
  ASSERT_EQ(data.size(), 38);
  EXPECT_EQ(data.left(6), Number() + Bytes({0, 0, 0, 0x80}));
  EXPECT_EQ(data.mid(6), QByteArray("Note 12345") + QByteArray(22, ' '));
  EXPECT_EQ(rec.Text(params::LabeledEdit12), "Note 12345");
}

TEST_F(ParamWrite, LockedControlReReadsWithoutAQuestion) {
  ASSERT_EQ(ps.CorAccessLevel, 0);
  const int writes = dev.writes.size();
  // Changes the value behind the program's back, so that 0.75 in the edit can only come from a
  // fresh read, and the typed 0.7 is seen to be discarded.
  Field(51, Single(0.75f));  // the corrector holds another value by now
  Enter(params::LabeledEdit1, "0.7");
  Pump([&] { return !L.OneParBusy; });
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_EQ(dev.writes.size(), writes);
  EXPECT_EQ(rec.Text(params::LabeledEdit1), "0.75");
}

TEST_F(ParamWrite, CorrectorRefusalsDropTheLevelAndSay) {
  // A wrong password: the corrector refuses, the level stays 0.
  ASSERT_TRUE(params::WrParValue(ctx, {"9999", {}, {}}, 48, "role"));
  // The refusal is taken in two steps: wait until the reply bytes have arrived, then fire the
  // timer by hand so that they are processed.
  Pump([&] { return !L.RxBufRS.isEmpty(); });
  L.Timer1.Fire();
  EXPECT_EQ(ps.CorAccessLevel, 0);
  ASSERT_FALSE(ui.messages.isEmpty());
  EXPECT_EQ(ui.messages.last(), QString::fromUtf8("Ошибочное значение пароля!!!"));
  // A write above the level: refused by the corrector, nothing changes there.
  const QByteArray before = dev.paramArea;
  // WrParValue accepts this at level 0 because it does not check the level itself; here the
  // corrector is the one that refuses.
  ASSERT_TRUE(params::WrParValue(ctx, {"0.7", {}, {}}, 1, "Density"));
  Pump([&] { return !L.RxBufRS.isEmpty(); });
  L.Timer1.Fire();
  EXPECT_EQ(ui.messages.last(), QString::fromUtf8("ЗАПИСЬ НЕВОЗМОЖНА, НЕТ ДОПУСКА"));
  EXPECT_EQ(dev.paramArea, before);
  // A refusal must release the exchange as well, otherwise it would still count as busy.
  EXPECT_EQ(L.OneParBusy, 0);
}

TEST_F(ParamWrite, LocalChecksSendNothing) {
  Login(53, "3333");
  const int writes = dev.writes.size();
  struct Case {
    Ctl control;
    QString text;
    const char* message;
  };
  // The text cases use 33 characters, one above the limit of 32. The combo box message takes its
  // name from the caption of Label4, set to "M" below.
  const Case cases[] = {
      {params::MaskEdit3, "9:00", "Ошибка набора времени !!! 9:00"},
      {params::ComboBox1, "no such method", "Ошибка значения переменной : M"},
      {params::LabeledEdit28, QString(33, 'L'), "Ошибка!!! В строке больше 32 символов"},
      {params::LabeledEdit29, QString(33, 'O'), "Ошибка!!! В строке больше 32 символов"},
      {params::ComboBox2, QString(33, 'M'), "Ошибка!!! В строке больше 32 символов"},
      {params::LabeledEdit12, QString(33, 'N'), "Ошибка!!! В строке больше 32 символов"},
  };
  rec.SetCaption(params::Label4, "M");
  for (const Case& c : cases) {
    ui.messages.clear();
    Enter(c.control, c.text);
    ASSERT_EQ(ui.messages.size(), 1) << c.text.toStdString();
    EXPECT_EQ(ui.messages[0], QString::fromUtf8(c.message));
  }
  // A corrector number of seven digits stops even a valid density: WrParValue returns false and
  // nothing is sent.
  rec.SetText(params::StaticText1, "1234567");
  ui.messages.clear();
  EXPECT_FALSE(params::WrParValue(ctx, {"0.7", {}, {}}, 1, "Density"));
  EXPECT_EQ(ui.messages.value(0), QString::fromUtf8("Ошибка номера корректра !!!"));
  EXPECT_EQ(dev.writes.size(), writes);
}

// Levels granted by the corrector's acknowledgement of each role's password.
TEST_F(ParamWrite, PasswordsRaiseTheLevelsOfTheRoleTable) {
  const std::pair<int, int> roles[] = {{48, 1}, {51, 2}, {53, 3}, {54, 4}};
  for (auto [id, level] : roles) {
    // Program and simulated corrector each keep their own level. Both are set back, or the level
    // of the previous role could hide a login that failed.
    params::ApplyAccessLevel(ctx, 0);
    dev.accessLevel = 0;
    Login(id, QString::number(dev.passwords.value(id)));
    EXPECT_EQ(ps.CorAccessLevel, level) << id;
    EXPECT_EQ(dev.accessLevel, level) << id;
  }
}

// `jlr` is put into model flag 9, and `locked` is the state expected at that level.
struct LockCase {
  bool jlr;
  int level;
  Ctl control;
  bool locked;
};

TEST_F(ParamWrite, ControlsLockAndUnlockByLevelAndModel) {
  // A higher level does not open everything. LabeledEdit5 opens at level 3 without flag 9 but
  // needs 4 with it, and LabeledEdit7, open at 3 without the flag, stays locked even at 4 with it.
  const LockCase cases[] = {
      {false, 0, params::LabeledEdit1, true},   {false, 1, params::LabeledEdit1, false},
      {false, 1, params::LabeledEdit2, false},  {false, 1, params::SpinEdit1, false},
      {false, 1, params::LabeledEdit13, false}, {false, 1, params::LabeledEdit_HvGc, false},
      {false, 4, params::LabeledEdit4, true},   {false, 4, params::LabeledEdit17, true},
      {false, 4, params::ComboBox_Lang, true},  {false, 3, params::LabeledEdit5, false},
      {true, 3, params::LabeledEdit5, true},    {true, 3, params::LabeledEdit10, true},
      {true, 4, params::LabeledEdit5, false},   {true, 4, params::LabeledEdit10, false},
      {true, 4, params::LabeledEdit6, true},    {true, 4, params::LabeledEdit8, true},
      {true, 4, params::LabeledEdit9, true},    {true, 4, params::LabeledEdit7, true},
      {false, 3, params::LabeledEdit7, false},
  };
  for (const LockCase& c : cases) {
    ctx.Part<params::ModelProfile>().Set(9, c.jlr);
    params::ApplyAccessLevel(ctx, c.level);
    EXPECT_EQ(rec.ReadOnly(c.control), c.locked) << rec.Name(c.control).toStdString() << " level " << c.level;
    EXPECT_EQ(rec.Colour(c.control) == shell::ColourRole::Inactive, c.locked) << rec.Name(c.control).toStdString();
  }
}

// A lock settles colour and read-only state together, whichever of the two was off, and a
// control already as it should be says no change.
TEST_F(ParamWrite, LockControlSetsColourAndReadOnlyTogether) {
  // `changes` is the number of properties that have to move: a normal, writable control being
  // locked needs 2, one already inactive and read-only needs 0.
  struct Case {
    shell::ColourRole colour;
    bool readOnly;
    bool locked;
    int changes;
  };
  const Case cases[] = {
      {shell::ColourRole::Inactive, true, true, 0},   {shell::ColourRole::Normal, true, true, 1},
      {shell::ColourRole::Inactive, false, true, 1},  {shell::ColourRole::Normal, false, true, 2},
      {shell::ColourRole::Normal, false, false, 0},   {shell::ColourRole::Inactive, false, false, 1},
      {shell::ColourRole::Normal, true, false, 1},    {shell::ColourRole::Inactive, true, false, 2},
  };
  for (const Case& c : cases) {
    rec.SetColour(params::Fl_Pconst, c.colour);
    rec.SetReadOnly(params::Fl_Pconst, c.readOnly);
    int changes = 0;
    // Connected after the starting state is set, so those setters are not counted, and
    // disconnected before the next case because the lambda refers to this round's counter.
    const auto counter = QObject::connect(&rec, &shell::ControlRecord::Changed, [&](int) { ++changes; });
    rec.LockControl(params::Fl_Pconst, c.locked);
    QObject::disconnect(counter);
    EXPECT_EQ(rec.ReadOnly(params::Fl_Pconst), c.locked);
    EXPECT_EQ(rec.Colour(params::Fl_Pconst),
              c.locked ? shell::ColourRole::Inactive : shell::ColourRole::Normal);
    EXPECT_EQ(changes, c.changes) << int(c.colour) << c.readOnly << c.locked;
  }
}

TEST_F(ParamWrite, LevelZeroClearsThePasswordFlags) {
  ctx.Part<params::PassState>().PassFlags[5] = 1;
  int pagedCleared = 0;
  ctx.Part<params::Hooks>().ClearPassLevels = [&] { ++pagedCleared; };
  // Level 3 must leave the flag and the hook alone. The hook count of 1 at the end therefore
  // belongs to level 0.
  params::ApplyAccessLevel(ctx, 3);
  EXPECT_EQ(ctx.Part<params::PassState>().PassFlags[5], 1);
  params::ApplyAccessLevel(ctx, 0);
  EXPECT_EQ(ctx.Part<params::PassState>().PassFlags[5], 0);
  EXPECT_EQ(pagedCleared, 1);
}

TEST_F(ParamWrite, F5CyclesThePagesWithoutAWrite) {
  // Page index 8 is the last, so F5 wraps round to 0.
  rec.SetItemIndex(params::TabbedNotebook1, 8);
  params::OnParamEditKey(ctx, params::LabeledEdit1, params::kKeyF5);
  EXPECT_EQ(rec.ItemIndex(params::TabbedNotebook1), 0);
  EXPECT_TRUE(ui.questions.isEmpty());
}

}  // namespace
