// The archive-record menu's deletion on real table files made by the program, read back
// through Qt SQL with its SQLite driver.
#include <gtest/gtest.h>

#include "database/bdmesk_tabs.h"
#include "database/field_access.h"
#include "database/queries.h"
#include "database/registry_fixture.h"
#include "polling/arc_record_menu.h"
#include "shell/main_hooks.h"

namespace {

namespace kind = database::kind;
// The number registered by MenuHome, 123456, with a "t" in front; the table files are looked up by
// this form.
const QString kId = QStringLiteral("t123456");

// Answers the questions in turn.
class ScriptedUi : public shell::RecordingUiPort {
 public:
  bool Confirm(const QString& text) override {
    questions << text;
    // Once the script runs out the answer is no, so a question that a test did not foresee refuses
    // the deletion.
    return answers.isEmpty() ? false : answers.takeFirst();
  }
  QList<bool> answers;
};

class MenuHome : public dbtest::RegistryHome {
 public:
  MenuHome() {
    auto ui = std::make_unique<ScriptedUi>();
    // The pointer is taken before ownership moves to the context. It stays usable as long as the
    // context keeps this port.
    scripted = ui.get();
    ctx().SetUi(std::move(ui));
    EXPECT_TRUE(Register("123456"));
    // Field 6 holds the record number, the one that the questions quote and that Stored collects.
    // The rows are appended before the tables are shown, so the listing opens with them in place.
    for (int n : {101, 102, 103}) Append(kind::nHour, kId, {{6, n}});
    Append(kind::nOper, kId, {{6, 7}});
    database::FindCorMesk(ctx(), kId);
    database::ShowCorTabsBD(ctx());
  }
  // The grid's record at the index of the listing becomes the selected one.
  void Select(quint32 bit, int index) { ts().Of(bit).Dat.DataSet()->GoTo(index); }
  // Reads the table file itself and not the open listing, so it tells what is really stored.
  // Besides the appended records the result starts with a 0: the hour archive gives 0, 101, 102,
  // 103, while index 1 of its listing is record 102.
  QList<int> Stored(quint32 bit) {
    QList<int> numbers;
    for (const QVariantMap& r : dbtest::RawRows(Path(database::TableRelPath(*database::FindKind(bit), kId)),
                                                database::FindKind(bit)->name))
      numbers << r.value(FieldName(bit, 6)).toInt();
    return numbers;
  }
  ScriptedUi* scripted = nullptr;
};

const QString kHourQuestion = QStringLiteral(u"Выделенную запись часового архива \"ном.зап.=102\" Удалить?");

TEST(ArcRecordMenu, TheSelectedRecordGoesOnlyAfterBothQuestions) {
  struct Case {
    QList<bool> answers;
    int questions;
    bool deleted;
  };
  // A refusal at the first question must keep the second from being asked, hence one question for
  // {false} and two for {true, false}. Both leave record 102 in place.
  for (const Case& c : {Case{{true, true}, 2, true}, Case{{false}, 1, false}, Case{{true, false}, 2, false}}) {
    MenuHome home;
    home.Select(kind::nHour, 1);
    home.scripted->answers = c.answers;
    EXPECT_EQ(polling::DelArcRec_nHour(home.ctx()), c.deleted);
    // Stops the test on a wrong count, because the list is indexed right below.
    ASSERT_EQ(home.scripted->questions.size(), c.questions);
    EXPECT_EQ(home.scripted->questions[0], kHourQuestion);
    if (c.questions == 2) {
      EXPECT_EQ(home.scripted->questions[1], "Delete record?");
    }
    EXPECT_EQ(home.Stored(kind::nHour), c.deleted ? (QList<int>{0, 101, 103}) : (QList<int>{0, 101, 102, 103}));
    // The operative archive of the same device must come through the deletion in the hour archive
    // unchanged.
    EXPECT_EQ(home.Stored(kind::nOper), (QList<int>{0, 7}));
  }
}

TEST(ArcRecordMenu, TheOperativeQuestionEndsInAMinus) {
  MenuHome home;
  home.Select(kind::nOper, 0);
  home.scripted->answers = {true, true};
  EXPECT_TRUE(polling::DelArcRec_nOper(home.ctx()));
  EXPECT_EQ(home.scripted->questions[0], QStringLiteral(u"Выделенную запись оперативного архива \"ном.зап.-7\" Удалить?"));
  EXPECT_EQ(home.Stored(kind::nOper), (QList<int>{0}));
}

TEST(ArcRecordMenu, NoSelectedRecordClosesWithoutAQuestion) {
  MenuHome home;
  // MenuHome appends nothing to this kind and no record is selected in it.
  home.ts().PrepQueryBD(kind::nChang);
  EXPECT_FALSE(polling::DelArcRec_nChang(home.ctx()));
  EXPECT_TRUE(home.scripted->questions.isEmpty());
}

TEST(ArcRecordMenu, ARecordNoLongerStoredIsSearchedToTheEndAndNothingIsDeleted) {
  MenuHome home;
  home.Select(kind::nHour, 1);
  ASSERT_EQ(database::GetFieldBD(home.ctx(), 2, 6), "102");  // the grid has shown the record
  const QString path = home.Path(database::TableRelPath(*database::FindKind(kind::nHour), kId));
  // The row is removed from the file behind the listing's back, so the question still names 102.
  // Both answers are yes, so the missing second question shows that the search for the record
  // failed first, not that the operator refused.
  ASSERT_EQ(dbtest::RawExec(path, {"DELETE FROM nHour WHERE hNumWrCor = 102"}), "");
  home.scripted->answers = {true, true};
  EXPECT_FALSE(polling::DelArcRec_nHour(home.ctx()));
  EXPECT_EQ(home.scripted->questions, QStringList{kHourQuestion});
  EXPECT_EQ(home.Stored(kind::nHour), (QList<int>{0, 101, 103}));
}

TEST(ArcRecordMenu, TheChartButtonServesTheKindsWithAChartOnceTheChartSetUpIsThere) {
  MenuHome home;
  for (int k = 2; k <= 9; ++k) EXPECT_FALSE(polling::BazGraphEnabled(home.ctx(), k)) << "no chart set-up yet: " << k;
  // The opener does nothing; its being registered under this name is what enables the button, and
  // then just for kinds 2, 3, 4 and 7.
  home.ctx().Part<shell::MainHooks>().FormOpeners.insert("TfMakeGrafMK", [](int) {});
  for (int k = 2; k <= 9; ++k)
    EXPECT_EQ(polling::BazGraphEnabled(home.ctx(), k), k == 2 || k == 3 || k == 4 || k == 7) << k;
  // Kind 7 reaches the chart window as argument 4, so the number passed on is not the kind itself.
  polling::BazGraph(home.ctx(), 7);
  EXPECT_EQ(home.scripted->opened, QStringList{"TfMakeGrafMK:4"});
}

}  // namespace
