/*
 * Checks how an alarm selection is kept in a three-line text file and edited through a record,
 * both directly and through the window that shows it. Loading turns the file into a 16-bit word
 * and two switches and sets the ticks from them; continuing writes the ticks and switches back to
 * both the file and the word. Character n of the third line is bit n-1 of the word, and item 15
 * stays out of both. The fixture counts the resume hook and the close signal, because continuing
 * and cancelling must each fire both exactly once.
 */
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/alarm_items.h"
#include "reports/alarm_mask.h"
#include "reports/cor_report_hooks.h"
#include "reports/ui/mask_al_window.h"
#include "reports_fixture.h"
#include "shell/main_hooks.h"
#include "support/screenshot.h"

namespace {

using namespace reportstest;
using M = reports::MaskAlRecord;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
const QString kFile = QStringLiteral("Current/mask_nhs.000");

class AlarmMaskFile : public ReportsTest {
 protected:
  // Both counters have to be attached before a test continues or cancels, since those calls are
  // what fires the hook and the signal.
  void SetUp() override {
    ctx().Part<reports::CorReportHooks>().ResumeAlarmGr = [this] { ++resumed; };
    QObject::connect(&mask(), &M::CloseRequested, [this] { ++closed; });
  }
  M& mask() { return ctx().Part<M>(); }
  reports::AlarmMask& state() { return ctx().Part<reports::AlarmMask>(); }
  void WriteMask(const QStringList& lines) { home.Write(kFile, Cp1251Lines(lines)); }
  // Ticks come in list order, which has no row for item 15: index 13 is item 14 and index 14 is
  // item 16.
  QList<bool> Ticks() {
    QList<bool> ticks;
    for (int i = 0; i < mask().NHS.Count(); ++i) ticks << mask().NHS.Checked(i);
    return ticks;
  }
  int resumed = 0, closed = 0;
};

TEST_F(AlarmMaskFile, WithoutAFileEverythingIsTickedAndContinueStoresIt) {
  reports::MaskAlInit(ctx());
  EXPECT_FALSE(mask().Enabled(M::tInit));
  ASSERT_EQ(mask().NHS.Count(), 15);
  EXPECT_EQ(mask().NHS.Item(0), S("01 Откл.датчика давления(работа по Pconst)"));
  EXPECT_EQ(mask().NHS.Item(13), S("14 Проверка без демонтажа"));
  EXPECT_EQ(mask().NHS.Item(14), S("16 Пропало питание счетчика"));
  EXPECT_EQ(Ticks(), QList<bool>(15, true));
  EXPECT_TRUE(mask().Checked(M::cbAllCorr));
  EXPECT_TRUE(mask().Checked(M::chPrnNHS));
  reports::MaskAlContinue(ctx());
  // Fourteen ones, a zero for item 15, which has no row to tick, and a one for item 16. As bits
  // that is 0xFFFF without 0x4000, the 0xBFFF expected next.
  EXPECT_EQ(home.Read(kFile), QByteArray("1\r\n1\r\n1111111111111101\r\n"));
  EXPECT_EQ(state().AlarmMaskWord, 0xBFFF);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(AlarmMaskFile, StoredChoicesComeBackAndChangesAreStored) {
  WriteMask({"0", "0", "1 0 1 0 0 0 0 0 0 0 0 0 0 0 1 1"});  // blanks ignored; character 15 never counts
  reports::MaskAlInit(ctx());
  // Characters 1, 3 and 16 give 0x0001 + 0x0004 + 0x8000; the "1" at character 15 would have added
  // 0x4000.
  EXPECT_EQ(state().AlarmMaskWord, 0x8005);
  EXPECT_EQ(state().MaskAllCorr, 0);
  EXPECT_EQ(state().MaskPrnNum, 0);
  QList<bool> ticks(15, false);
  ticks[0] = ticks[2] = ticks[14] = true;
  EXPECT_EQ(Ticks(), ticks);
  EXPECT_FALSE(mask().Checked(M::cbAllCorr));
  // Index 6 is bit 6, so continuing adds 0x0040 and turns 0x8005 into 0x8045.
  mask().NHS.SetChecked(6, true);  // item 7
  mask().SetChecked(M::chPrnNHS, true);
  reports::MaskAlContinue(ctx());
  EXPECT_EQ(home.Read(kFile), QByteArray("0\r\n1\r\n1010001000000001\r\n"));
  EXPECT_EQ(state().AlarmMaskWord, 0x8045);
  EXPECT_EQ(state().MaskPrnNum, 1);
}

// Other than 16 characters on line 3: nothing selected; characters other than "1" select
// nothing.
TEST_F(AlarmMaskFile, LineThreeRules) {
  // The first two lines are one character short and one too long. In the third, characters 1 and 3
  // drop 0x0001 and 0x0004 from 0xBFFF, giving 0xBFFA. The fourth sets only character 15, which
  // does not count.
  const std::pair<const char*, quint16> cases[] = {
      {"111111111111111", 0x0000},
      {"11111111111111111", 0x0000},
      {"x1?1111111111121", 0xBFFA},
      {"0000000000000010", 0x0000},
  };
  for (const auto& [line, word] : cases) {
    SCOPED_TRACE(line);
    WriteMask({"1", "1", QString::fromLatin1(line)});
    reports::LoadAlarmMask(ctx());
    EXPECT_EQ(state().AlarmMaskWord, word);
  }
  // A missing third line is not treated like one of the wrong length: it leaves the default
  // selection instead of an empty one.
  WriteMask({"1"});
  reports::LoadAlarmMask(ctx());
  EXPECT_EQ(state().AlarmMaskWord, 0xBFFF);
}

TEST_F(AlarmMaskFile, CancelLeavesTheFileAndStopsTheRun) {
  const QByteArray stored = Cp1251Lines({"1", "0", "0000000000000001"});
  home.Write(kFile, stored);
  reports::MaskAlInit(ctx());
  // These ticks are set after loading and then cancelled, so the word must still be the 0x8000
  // read from the file.
  mask().NHS.SetAllChecked(true);
  ctx().Part<reports::ReportState>().RepStopFlag = 0;
  reports::MaskAlCancel(ctx());
  EXPECT_EQ(home.Read(kFile), stored);
  EXPECT_EQ(ctx().Part<reports::ReportState>().RepStopFlag, 1);
  EXPECT_EQ(state().AlarmMaskWord, 0x8000);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(closed, 1);
}

// "Current" is a file: the mask cannot be stored, which is said, and the run goes on.
TEST_F(AlarmMaskFile, AMaskThatCannotBeStoredIsReported) {
  home.Write(QStringLiteral("Current"), QByteArray("not a folder"));
  reports::MaskAlInit(ctx());
  mask().NHS.SetChecked(0, false);
  reports::MaskAlContinue(ctx());
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("mask_nhs.000")));
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(AlarmMaskFile, ShowMaskAlOpensTheWindowOnlyForAValidPeriod) {
  bool valid = false;
  // The hook captures the flag by reference, so the same hook refuses the first call and accepts
  // the second.
  ctx().Part<reports::MaskAlHooks>().GetRepPeriodBD = [&valid] { return valid; };
  // Starts at 1 so that the 0 checked at the end proves that a valid opening clears the stop flag.
  ctx().Part<reports::ReportState>().RepStopFlag = 1;
  EXPECT_FALSE(reports::ShowMaskAl(ctx()));
  EXPECT_EQ(messages(), QStringList{S("Ошибка выбранного периода!!!")});
  EXPECT_TRUE(home.ui().opened.isEmpty());
  valid = true;
  EXPECT_TRUE(reports::ShowMaskAl(ctx()));
  EXPECT_EQ(home.ui().opened, QStringList{QStringLiteral("TfMaskAl:0")});
  EXPECT_EQ(ctx().Part<reports::ReportState>().RepStopFlag, 0);
  EXPECT_EQ(state().GrRepFlag, 1);
}

TEST_F(AlarmMaskFile, WindowShowsTheFifteenItemsAndContinues) {
  reports::TfMaskAl window(ctx());
  window.show();
  // The event loop needs time to show and lay out the window before its sizes are measured and the
  // picture is taken.
  QTest::qWait(200);
  auto* list = window.findChild<QListView*>(QStringLiteral("chNHS"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->rowCount(), 15);
  EXPECT_EQ(list->model()->index(14, 0).data().toString(), S("16 Пропало питание счетчика"));
  EXPECT_EQ(list->accessibleName(), S("Маска внештатных ситуаций"));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_GE(window.width(), 400);
  // The list must be tall enough for all fifteen text lines.
  EXPECT_GE(list->height(), 15 * list->fontMetrics().height());
  ASSERT_TRUE(SaveScreenshot(window, QStringLiteral("TfMaskAl")));
  auto* next = window.findChild<QPushButton*>(QStringLiteral("sbNextAlGr"));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->accessibleName(), S("ПРОДОЛЖИТЬ"));
  // One click has to do all that continuing does: hide the window, write the file and call the
  // resume hook.
  next->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(home.Read(kFile), QByteArray("1\r\n1\r\n1111111111111101\r\n"));
  EXPECT_EQ(resumed, 1);
}

TEST_F(AlarmMaskFile, RegisteredWithTheFormOpeners) {
  QWidget owner;
  reports::RegisterMaskAlWindow(ctx(), &owner);
  EXPECT_TRUE(ctx().Part<shell::MainHooks>().FormOpeners.contains(QStringLiteral("TfMaskAl")));
  // Unregistering must take the opener out again, because it was registered with an owner widget
  // that lives only as long as this test.
  reports::UnregisterMaskAlWindow(ctx());
  EXPECT_FALSE(ctx().Part<shell::MainHooks>().FormOpeners.contains(QStringLiteral("TfMaskAl")));
}

}  // namespace
