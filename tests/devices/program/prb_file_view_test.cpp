// The parameters window after the exchange window's file command (tOpenFilePrb), through the
// program's own registration: the archive pages and the valve panel by edition.
#include <gtest/gtest.h>

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/start_timers.h"
#include "program_home.h"

namespace {

// The order matters: the test reads the list back by index, 0 for the hourly page, 2 for the
// monthly one and 5 for the operative one.
const QStringList kPages{"ЧАСОВОЙ", "СУТОЧНЫЙ", "МЕСЯЧНЫЙ", "АВАРИЙНЫЙ", "ВМЕШАТЕЛЬСТВ", "ОПЕРАТИВНЫЙ", "СЛУЖЕБНЫЙ"};
// Expected in place of the caption of a page the edition does not offer. The entry is replaced,
// not removed, so the indexes of the other pages hold.
const QString kDitto = QStringLiteral("-\"\"-");

TEST(PrbFileView, TheFileCommandLeavesThePagesAndTheValvePanelOfTheEdition) {
  struct Case {
    const char* name;
    int edition;
    quint8 tmac;
    const char* model;
    bool monthGrid, operGrid, monthPage, operPage;
    // pNo_Klapan, bEraseAllV, lTimeVent, lBanTap, bZeroErP
    std::array<bool, 5> valve;
  };
  // The five controls are made visible before the command runs, so five times true means that it
  // leaves them all showing.
  constexpr std::array<bool, 5> kUntouched{true, true, true, true, true};
  // In edition 8 the valve panel depends on the model as well. With TmacVariant 1 only pNo_Klapan
  // stays visible, ТАВО-ТСД keeps bZeroErP too, and a module without valve loses pNo_Klapan alone.
  // All four of these rows lose the monthly grid and page.
  const Case cases[] = {
      {"edition 0", 0, 0, "ТАВО-2.01", true, true, true, true, kUntouched},
      {"edition 5", 5, 0, "ПЛХ-W", false, false, false, false, kUntouched},
      {"edition 6", 6, 0, "ТАВО-ТСД", false, false, true, true, kUntouched},
      {"edition 9", 9, 0, "ТАВО-TM_C", false, false, false, false, kUntouched},
      {"edition 8, a module without valve", 8, 0, "ТАВО-TM", false, true, false, true, {false, true, true, true, true}},
      {"edition 8, ТАВО-ТСД", 8, 0, "ТАВО-ТСД", false, true, false, true, {true, false, false, false, true}},
      {"edition 8, TAVO-TSD in English", 8, 0, "TAVO-TSD", false, true, false, true, {true, false, false, false, true}},
      {"edition 8, TMAC", 8, 1, "ТАВО-TMAC", false, true, false, true, {true, false, false, false, false}},
  };
  const char* valveControls[] = {"pNo_Klapan", "bEraseAllV", "lTimeVent", "lBanTap", "bZeroErP"};
  for (const Case& c : cases) {
    programtest::ProgramHome home(c.edition);
    auto& ctx = home.ctx();
    auto& rec = ctx.Part<params::CorrectRecord>();
    rec.SetItems(QStringLiteral("TabbedNotebook2"), kPages);
    for (const char* v : valveControls) rec.SetVisible(QString::fromLatin1(v), true);
    // The variant and the model name have to be in place before the timer fires, as the edition 8
    // rows differ in nothing else that goes in.
    ctx.Part<archives::PagedState>().TmacVariant = c.tmac;
    ctx.Part<params::ModelProfile>().ModelName = QString::fromUtf8(c.model);
    ctx.Part<archives::ExchWindowHooks>().StartOpenFilePrb(home.Path(QStringLiteral("EEx_NewC\\pb_000815.prb")));
    // Fire stands in for the elapsed delay; the assertion also shows that StartOpenFilePrb armed
    // the timer.
    ASSERT_TRUE(ctx.Part<params::CorTimers>().tOpenFilePrb.Fire()) << c.name;
    EXPECT_EQ(rec.GridVisible(QStringLiteral("StringGrid3")), c.monthGrid) << c.name;
    EXPECT_EQ(rec.GridVisible(QStringLiteral("StringGrid5")), c.operGrid) << c.name;
    const QStringList pages = rec.Items(QStringLiteral("TabbedNotebook2"));
    // value() gives an empty string beyond the end, so a list that came back too short fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(pages.value(2), c.monthPage ? kPages[2] : kDitto) << c.name;
    EXPECT_EQ(pages.value(5), c.operPage ? kPages[5] : kDitto) << c.name;
    EXPECT_EQ(pages.value(0), kPages[0]) << c.name;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(rec.Visible(QString::fromLatin1(valveControls[i])), c.valve[size_t(i)]) << c.name << ": " << valveControls[i];
  }
}

}  // namespace
