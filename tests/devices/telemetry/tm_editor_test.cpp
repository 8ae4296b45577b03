/*
 * Checks the telemetry editor without its windows: saving by edition, editing one sensor channel,
 * and opening and closing. The hooks that would open a window or start a timer just record their
 * calls. Saving asks for confirmation in some editions, validates the texts, and on success calls
 * ShowWrAutoGRS. A channel edit goes from the grid row through the shared editor state to a view,
 * back to the state, and into the row when ApplyEditedRow runs. ProgEdition selects the rules, so
 * it is set before the call under test.
 */
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "devices/telemetry/par_tm.h"
#include "devices/telemetry/sensor_grids.h"
#include "devices/telemetry/tm_captions.h"
#include "devices/telemetry/tm_editor_state.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_save.h"
#include "devices/telemetry/tm_start.h"
#include "params/correct_record.h"
#include "devices/telemetry/tm_state.h"
#include "support/temp_home.h"

namespace {

using devices::TmRecord;
using R = TmRecord;

// Puts recorders in place of the hooks: chains for the step after a save, editorModes for the
// channel editor, edits for the start of tEdit. An empty chains therefore means that the save went
// no further.
class TmEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& h = ctx().Part<devices::TmHooks>();
    h.ShowWrAutoGRS = [this](int mode) { chains << mode; };
    h.ShowPar_TM = [this](int mode) { editorModes << mode; };
    h.StartEditTM = [this] { ++edits; };
    devices::SetTmCaptions(ctx(), tm);
  }
  // A set that passes every check of every edition.
  void FillValid() {
    for (R::Id id : {R::leManu, R::leBran, R::leEIC, R::lCodW_Ed, R::lPersAcc, R::lNameMet, R::leNumMeterW})
      tm.SetText(id, QStringLiteral("x"));
    for (R::Id id : {R::leKimpW, R::leQmaxW, R::leQminW, R::leQtrnW, R::leQtrsW, R::leMeterW}) tm.SetText(id, QStringLiteral("1"));
    tm.SetText(R::cbCurArc, QStringLiteral("выключено"));
    // Relies on leCurSens1 to leCurSens6 being consecutive in the Id enum; an id inserted between
    // them would make this loop fill the wrong field.
    for (int k = 0; k < 6; ++k) tm.SetText(R::Id(R::leCurSens1 + k), QStringLiteral("1"));
  }
  void Save(int edition) {
    ctx().shell.ProgEdition = edition;
    devices::SaveTm(ctx(), tm);
  }
  shell::AppContext& ctx() { return home.ctx(); }
  QStringList& messages() { return home.ui().messages; }
  devices::TmEditorState& es() { return ctx().Part<devices::TmEditorState>(); }

  testsupport::TempHome home;
  TmRecord tm;
  QList<int> chains, editorModes;
  int edits = 0;
};

// With leManu, leBran and leEIC empty, editions 4 and 0 refuse to save and the others go on. The
// question comes before the check: 4 and 0 ask and then refuse, while 8 and 9 go on without
// asking.
TEST_F(TmEditor, EmptyTextsByEdition) {
  struct Case {
    int edition;
    bool opens;
    const char* filled;  // what the empty organisation becomes
    bool asked;
  };
  const Case cases[] = {
      {5, true, "***", true}, {6, true, "", true}, {8, true, "", false},
      {9, true, "", false},   {4, false, "", true}, {0, false, "", true},
  };
  for (const Case& c : cases) {
    FillValid();
    for (R::Id id : {R::leManu, R::leBran, R::leEIC}) tm.SetText(id, QString());
    chains = {};  // unallocated like the expected empty list, so that Qt compares them without memcmp
    messages().clear();
    home.ui().questions.clear();
    Save(c.edition);
    EXPECT_EQ(chains, c.opens ? QList<int>{0} : QList<int>{}) << c.edition;
    EXPECT_EQ(home.ui().questions.size(), c.asked ? 1 : 0) << c.edition;
    if (c.edition == 5 || c.edition == 6) continue;  // the code/account text fills leEIC there
    EXPECT_EQ(tm.Text(R::leManu), QString::fromUtf8(c.filled)) << c.edition;
    // Three fields are empty but one message appears, naming EIC: an empty field found later
    // replaces the name of the one before it.
    if (!c.opens) {
      EXPECT_EQ(messages(), QStringList{QStringLiteral("Ошибка набора - EIC")}) << "the last empty field: " << c.edition;
      EXPECT_EQ(tm.Text(R::lWinError), QStringLiteral("EIC"));
    }
  }
  EXPECT_EQ(tm.Text(R::leBran), QString()) << "edition 0 left the empties as they were";
}

// Here SaveTm rebuilds leEIC from lCodW_Ed, lPersAcc and lNameMet, each padded to ten characters
// and joined with slashes. FillValid put x in all three, so each part is x and nine spaces, and
// the old text of leEIC is lost.
TEST_F(TmEditor, EditionFiveFillsEmptyTextsWithStars) {
  FillValid();
  for (R::Id id : {R::leManu, R::leBran}) tm.SetText(id, QString());
  Save(5);
  EXPECT_EQ(tm.Text(R::leManu), QStringLiteral("***"));
  EXPECT_EQ(tm.Text(R::leBran), QStringLiteral("***"));
  EXPECT_EQ(tm.Text(R::leEIC), QStringLiteral("x         /x         /x         ")) << "the code/account/meter text";
  EXPECT_EQ(chains, QList<int>{0});
}

TEST_F(TmEditor, MeterNumbersAreCheckedExceptInEditionSix) {
  for (int edition : {5, 6}) {
    FillValid();
    tm.SetText(R::leQminW, QStringLiteral("abc"));
    // A marker: the failed number check must leave this label alone, unlike the check for empty
    // fields, which writes the field's name into it.
    tm.SetText(R::lWinError, QStringLiteral("before"));
    chains.clear();
    messages().clear();
    Save(edition);
    if (edition == 6) {
      EXPECT_EQ(chains, QList<int>{0});
      EXPECT_TRUE(messages().isEmpty());
    } else {
      EXPECT_TRUE(chains.isEmpty());
      EXPECT_EQ(messages(), QStringList{QStringLiteral("Ошибка ввода, параметра -  \"Мин. расход: Qmin(м.куб./час)\"")});
      EXPECT_EQ(tm.Text(R::lWinError), QStringLiteral("before")) << "a failed number check leaves lWinError";
    }
  }
}

TEST_F(TmEditor, EditionEightNamesTheLastEmptyArchiveField) {
  FillValid();
  // A text of spaces counts as empty, as here and in leCurSens5. Of the three empty fields the
  // last is named, so the message is about sensor 5, not the archive choice or sensor 2.
  tm.SetText(R::cbCurArc, QStringLiteral(" "));
  tm.SetText(R::leCurSens2, QString());
  tm.SetText(R::leCurSens5, QStringLiteral("  "));
  Save(8);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Ошибка набора - Дельта зап.датчик 5")});
  EXPECT_TRUE(chains.isEmpty());
  EXPECT_TRUE(home.ui().questions.isEmpty());
}

TEST_F(TmEditor, EditionEightReportsABadLoopRangeByTypeName) {
  FillValid();
  auto& st = ctx().Part<devices::TmState>();
  st.AnTypeTM[1] = 2;  // B: a pressure loop sensor
  // With the type set above, the two range texts of channel 1 are checked as a range, and x and y
  // are no numbers.
  tm.SetText(R::lSens_1_0, QStringLiteral("x"));
  tm.SetText(R::lSens_1_1, QStringLiteral("y"));
  Save(8);
  EXPECT_TRUE(chains.isEmpty());
  ASSERT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
  EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Ошибка набора параметра - "))) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].size() > QStringLiteral("Ошибка набора параметра - ").size()) << "names the type";
}

TEST_F(TmEditor, NoToTheQuestionEmptiesTheErrorLabel) {
  FillValid();
  // Looks like the mark left by an earlier failed save. Answering No must wipe it, and nothing
  // more may open even though the set is valid.
  tm.SetText(R::lWinError, QStringLiteral("EIC"));
  home.ui().confirmAnswer = false;
  Save(4);
  EXPECT_EQ(home.ui().questions, QStringList{QStringLiteral("Данные записать?")});
  EXPECT_EQ(tm.Text(R::lWinError), QString());
  EXPECT_TRUE(chains.isEmpty());
}

TEST_F(TmEditor, SaveClearsTheAbortFlag) {
  FillValid();
  es().DlgAbortFlag = 1;
  es().ErrParTM = QStringLiteral("old");
  Save(9);
  EXPECT_EQ(es().DlgAbortFlag, 0);
  EXPECT_EQ(es().ErrParTM, QString());
}

// Adds two analog rows and a discrete one. The grids are set up before the rows are written. The
// cells are number, code, name, action, lower limit, upper limit and channel; a discrete row has
// no limits, so its channel sits in column 4 instead of 6.
class ChannelEditor : public TmEditor {
 protected:
  void SetUp() override {
    TmEditor::SetUp();
    ctx().shell.ProgEdition = 4;
    devices::SetupEditorGrids(ctx(), tm);
    SetAnalogRow(1, "A", "Pабс1", "SMS/база", "0.5", "12", "1");
    SetAnalogRow(2, "T", "Tконтр.", "база", "-40", "85", "2");
    tm.SG_DiS().SetRowTexts(1, {"1", "A", "Загазованность 0", "база", "3"});
  }
  void SetAnalogRow(int row, const char* code, const char* name, const char* act, const char* min, const char* max,
                    const char* chan) {
    tm.SG_AnS().SetRowTexts(row, {QString::number(row), QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(act),
                                  QString::fromUtf8(min), QString::fromUtf8(max), QString::fromUtf8(chan)});
  }
  QStringList Row(bool analog, int row) {
    auto& g = analog ? tm.SG_AnS() : tm.SG_DiS();
    QStringList cells;
    for (int c = 1; c < g.ColCount(); ++c) cells << g.Cell(c, row);
    return cells;
  }
  // OpenChannelEditor takes the row into the editor state and calls ShowPar_TM, which is a
  // recorder here; StartParTm then builds the view that a window would show. The second step
  // depends on EdKindTM, so the order is fixed.
  devices::ParTmView Open(bool analog, int row) {
    devices::OpenChannelEditor(ctx(), tm, analog, row);
    return devices::StartParTm(ctx(), es().EdKindTM);
  }
  // Does the work of the tEdit timer. Writing back or erasing merely starts it through
  // StartEditTM; the grid row changes when ApplyEditedRow runs.
  void RunEdit() {
    ASSERT_GT(edits, 0) << "tEdit started";
    devices::ApplyEditedRow(ctx(), tm);
  }
};

TEST_F(ChannelEditor, DisableClearsTheRow) {
  devices::ParTmView v = Open(true, 1);
  EXPECT_EQ(editorModes, QList<int>{1});
  EXPECT_EQ(v.lReg, QStringLiteral("Аналоговый датчик "));
  EXPECT_EQ(v.names.size(), 27);
  devices::EraseParTm(ctx(), v);
  RunEdit();
  EXPECT_EQ(Row(true, 1), (QStringList{"0", "-\"-", "-\"-", "-\"-", "-\"-", "-\"-"}));
  EXPECT_EQ(es().TmFormOpen, 1);
}

// A name found in no list has no sensor code, so writing it back ends in the same cleared row as
// erasing does.
TEST_F(ChannelEditor, NameInNoListClearsTheRow) {
  devices::ParTmView v = Open(true, 1);
  v.name = QStringLiteral("typed");
  devices::WriteBackParTm(ctx(), v);
  RunEdit();
  EXPECT_EQ(Row(true, 1), (QStringList{"0", "-\"-", "-\"-", "-\"-", "-\"-", "-\"-"}));
}

TEST_F(ChannelEditor, WriteTakesTheEditedValuesAndTheCodeFollowsTheName) {
  devices::ParTmView v = Open(true, 1);
  EXPECT_EQ(v.name, QStringLiteral("Pабс1"));
  v.name = QStringLiteral("T1");
  v.min = QStringLiteral("-10");
  devices::WriteBackParTm(ctx(), v);
  // The code is looked up from the new name, so A becomes J with T1, while the untouched cells
  // keep their values.
  RunEdit();
  EXPECT_EQ(Row(true, 1), (QStringList{"J", "T1", "SMS/база", "-10", "12", "1"}));
}

TEST_F(ChannelEditor, DiscreteRowHidesTheLimitsAndKeepsThem) {
  // Markers for the limits, which a discrete row does not have. Opening the row must not touch
  // them, and the 1 and 2 put into the hidden fields must not replace them on writing back.
  es().EdRowTM[devices::EdMin] = QStringLiteral("7");
  es().EdRowTM[devices::EdMax] = QStringLiteral("8");
  devices::ParTmView v = Open(false, 1);
  EXPECT_EQ(editorModes, QList<int>{2});
  EXPECT_FALSE(v.limitsVisible);
  EXPECT_EQ(v.lReg, QStringLiteral("Дискретный "));
  EXPECT_EQ(v.names.size(), 13);
  v.min = QStringLiteral("1");
  v.max = QStringLiteral("2");
  v.channel = QStringLiteral("4");
  devices::WriteBackParTm(ctx(), v);
  EXPECT_EQ(es().EdRowTM[devices::EdMin], QStringLiteral("7"));
  EXPECT_EQ(es().EdRowTM[devices::EdMax], QStringLiteral("8"));
  RunEdit();
  EXPECT_EQ(Row(false, 1), (QStringList{"A", "Загазованность 0", "база", "4"}));
}

TEST_F(ChannelEditor, WhatTheEditorLocks) {
  struct Case {
    int edition;
    int row;
    QStringList after;
  };
  const Case cases[] = {
      {8, 1, {"A", "Pабс1", "SMS/база", "1", "2", "1"}},    // editions 8, 9: only the limits
      {9, 1, {"A", "Pабс1", "SMS/база", "1", "2", "1"}},
      {4, 2, {"J", "T1", "база", "-40", "85", "9"}},        // "T": the limits stay
  };
  for (const Case& c : cases) {
    // Restores the rows changed by the case before. SetUp also selects edition 4, so the edition
    // of the case has to be set after it.
    SetUp();
    ctx().shell.ProgEdition = c.edition;
    devices::ParTmView v = Open(true, c.row);
    EXPECT_EQ(v.typeEnabled, c.edition != 8 && c.edition != 9);
    EXPECT_EQ(v.limitsEnabled, c.row != 2);
    // The whole view is overwritten, so a locked field shows by keeping its old text. In editions
    // 8 and 9 row 1 takes just the limits 1 and 2; in edition 4 row 2 takes the name and channel 9
    // but keeps -40 and 85.
    v.name = QStringLiteral("T1");
    v.action = QStringLiteral("база");
    v.channel = QStringLiteral("9");
    v.min = QStringLiteral("1");
    v.max = QStringLiteral("2");
    devices::WriteBackParTm(ctx(), v);
    RunEdit();
    EXPECT_EQ(Row(true, c.row), c.after) << c.edition << " row " << c.row;
  }
}

TEST_F(ChannelEditor, EscChangesNothing) {
  const QStringList before = Row(true, 1);
  devices::ParTmView v = Open(true, 1);
  // The view is a copy: a change in it reaches neither the editor state nor the row until
  // WriteBackParTm is called.
  v.name = QStringLiteral("T1");
  EXPECT_EQ(edits, 0) << "closed without writing back: tEdit not started";
  EXPECT_EQ(Row(true, 1), before);
}

}  // namespace

namespace {

class TmStart : public TmEditor {
 protected:
  params::CorrectRecord& cor() { return ctx().Part<params::CorrectRecord>(); }
};

// lEIC_TM holds three parts of ten characters with slashes between them. They go to lCodW_Ed,
// lPersAcc and lNameMet in that order, with the padding kept and the slashes dropped.
TEST_F(TmStart, EditionFiveTakesTheMeterPanelAndTheCodeAccountParts) {
  ctx().shell.ProgEdition = 5;
  const std::pair<const char*, const char*> fields[] = {
      {"lOrg_TM", "ГРС"}, {"lEIC_TM", "K1        /A2        /M3        "}, {"leQmaxW", "16"},
      {"leDel", "10"},    {"cbTypeM_W", "ВЧ"}, {"StaticText1", "000017"}, {"meContTm_TM", "07:00"},
  };
  for (const auto& [name, text] : fields) cor().SetText(QString::fromLatin1(name), QString::fromUtf8(text));
  devices::StartTm(ctx(), tm);
  EXPECT_TRUE(tm.Visible(R::pMeterW));
  EXPECT_FALSE(tm.Visible(R::pCurArc));
  EXPECT_EQ(tm.Text(R::leQmaxW), QStringLiteral("16"));
  EXPECT_EQ(tm.Text(R::seDel), QStringLiteral("10"));
  EXPECT_EQ(tm.Text(R::lCodW_Ed), QStringLiteral("K1        ")) << "the ten characters of the part";
  EXPECT_EQ(tm.Text(R::lPersAcc), QStringLiteral("A2        "));
  EXPECT_EQ(tm.Text(R::lNameMet), QStringLiteral("M3        "));
  EXPECT_EQ(tm.Text(R::meContTm), QStringLiteral("07:00"));
  EXPECT_EQ(tm.Text(R::lSerNum), QStringLiteral("Серийный номер прибора 000017"));
  EXPECT_EQ(es().TmFormOpen, 1);
  EXPECT_EQ(ctx().Part<archives::ExchWindowState>().ParEditorOpen, 1);
  // The divider follows the output type. НЧ sets it to 0, so on the way back to ВЧ the 10 has to
  // be fetched again from leDel of the parameters window.
  tm.SetText(R::cbTypeOutM, QStringLiteral("НЧ"));
  devices::TypeOutChanged(ctx(), tm);
  EXPECT_EQ(tm.Text(R::seDel), QStringLiteral("0"));
  tm.SetText(R::cbTypeOutM, QStringLiteral("ВЧ"));
  devices::TypeOutChanged(ctx(), tm);
  EXPECT_EQ(tm.Text(R::seDel), QStringLiteral("10")) << "the divider of the parameters window comes back";
}

TEST_F(TmStart, EditionsHideTheirControls) {
  struct Case {
    int edition;
    bool texts, meterList, archive;
  };
  for (const Case c : {Case{8, false, false, true}, Case{9, false, false, false}, Case{6, true, false, false},
                       Case{4, true, true, false}}) {
    // A new record for each edition, so that visibility left by the case before cannot leak in.
    TmRecord fresh;
    ctx().shell.ProgEdition = c.edition;
    devices::StartTm(ctx(), fresh);
    EXPECT_EQ(fresh.Visible(R::leManu), c.texts) << c.edition;
    EXPECT_EQ(fresh.Visible(R::lPersAcc), c.texts) << c.edition;
    EXPECT_EQ(fresh.Visible(R::pParMeter), c.meterList) << c.edition;
    EXPECT_EQ(fresh.Visible(R::pCurArc), c.archive) << c.edition;
    EXPECT_FALSE(fresh.Visible(R::pMeterW)) << c.edition;
  }
}

TEST_F(TmStart, CloseWritesTheSettingsAndLowersTheFlags) {
  ctx().shell.ProgEdition = 5;
  devices::StartTm(ctx(), tm);
  // This writes to the TmRecord held by the context, not to the fixture's tm, so the label is read
  // from there.
  devices::ShowTmStopSec(ctx(), 42);
  EXPECT_TRUE(ctx().Part<TmRecord>().Visible(R::lStopMod));
  EXPECT_EQ(ctx().Part<TmRecord>().Text(R::lStopMod), QStringLiteral("42"));
  devices::CloseTm(ctx(), tm);
  EXPECT_TRUE(home.Exists("Current\\InitTM.000"));
  EXPECT_EQ(es().TmFormOpen, 0);
  EXPECT_EQ(ctx().Part<archives::ExchWindowState>().ParEditorOpen, 0);
}

}  // namespace
