// The group pack window and the choice window, offscreen, on packs of the independent Python
// writer (tests/polling/qbd_pack.py, Python's zlib).
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "pack_fixture.h"
#include "pack_running_ui.h"
#include "polling/console_hooks.h"
#include "polling/packs/ui/group_pack_windows.h"
#include "polling_fixture.h"

namespace pollingtest {
namespace {

class GroupPackWindowTest : public PollingTest {
 protected:
  // The context owns the interface, and the recorder only points to it. It is set before a test
  // builds its window, so that what the window reports is recorded.
  GroupPackWindowTest() {
    auto ui = std::make_unique<PackRunningUi>(ctx());
    recorder = ui.get();
    ctx().SetUi(std::move(ui));
  }
  // A Python pack of an unregistered corrector's parameter file.
  void PythonPack(const QString& id, const QByteArray& par, const QString& path) {
    // The staging folder lasts only for this call. The script has to finish packing before the
    // function returns.
    QTemporaryDir staging;
    WriteFile(staging.filePath("id.000"), id.toLatin1() + "\r\n");
    WriteFile(staging.filePath(QStringLiteral("p_%1.000").arg(id)), par);
    ASSERT_TRUE(RunQbdScript(QStringLiteral("pack"), staging.path(), path));
  }
  // Keeps the event loop turning until the condition holds or 20 seconds have passed, since the
  // windows do their work from events. The condition is asked once more at the end, so the result
  // is its state on return and not whether time ran out.
  static bool Pump(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
  PackRunningUi* recorder = nullptr;
};

TEST_F(GroupPackWindowTest, TheOpenWindowListsTheFoldersPacksAndReadsTheTickedOnes) {
  QTemporaryDir folder;
  PythonPack(QStringLiteral("t000001"), "first", folder.filePath("a.qbd"));
  PythonPack(QStringLiteral("t000002"), "second", folder.filePath("b.qbd"));
  // Must be written before the window is built, which takes its starting folder from it.
  WriteLines("Work\\Dir_RdGr.000", {folder.path()});

  polling::TfWrRd_Gr w(ctx(), 2);
  EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Группа - открыть *.qbd"));
  w.show();
  // The list is filled from the event loop, so its items may be touched only after this wait.
  ASSERT_TRUE(Pump([&] { return w.CheckListBox_Files->count() == 2; }));
  EXPECT_EQ(w.Edit_Dir->text(), folder.path());
  EXPECT_TRUE(w.Panel_Dir->isVisible());
  EXPECT_TRUE(w.BitBtn_Open->isVisible());
  EXPECT_EQ(w.BitBtn_Open->accessibleName(), QStringLiteral(u"Открыть"));
  EXPECT_EQ(w.CheckListBox_Files->item(0)->text(), QStringLiteral("a.qbd"));
  EXPECT_EQ(w.CheckListBox_Files->item(0)->checkState(), Qt::Checked);
  // Packs come up ticked. Taking the tick off b.qbd leaves a.qbd as the only one to be read.
  w.CheckListBox_Files->item(1)->setCheckState(Qt::Unchecked);

  w.BitBtn_Open->click();
  ASSERT_TRUE(Pump([&] { return w.winStep->toPlainText().contains(QStringLiteral(u"ДАННЫЕ ПРИБОРОВ ГРУППЫ ОТКРЫТЫ!!!")); }))
      << w.winStep->toPlainText().toStdString();
  // Once the run has started, the folder panel is hidden.
  EXPECT_FALSE(w.Panel_Dir->isVisible());
  // The corrector is not registered, yet its parameter file is still written.
  EXPECT_EQ(home.Read("Param\\p_t000001.000"), QByteArray("first"));
  EXPECT_FALSE(home.Exists("Param\\p_t000002.000"));
  EXPECT_TRUE(w.winStep->toPlainText().contains(QStringLiteral(u"*1* норма: \"a.qbd\"")));
  // Exactly one progress window was opened, for the one ticked pack.
  EXPECT_EQ(recorder->opened, QStringList{QStringLiteral("TfWR_fBD:1")});
  w.BitBtn_Exit->click();
  EXPECT_EQ(ctx().Part<polling::PackState>().GroupPackMode, 0);
}

TEST_F(GroupPackWindowTest, EscStopsTheRunAndClosesTheWindow) {
  polling::TfWrRd_Gr w(ctx(), 2);
  w.show();
  // Esc is sent only after the window's set-up has brought the mode to 1. Sent earlier, it would
  // not test the stopping of anything.
  ASSERT_TRUE(Pump([&] { return ctx().Part<polling::PackState>().GroupPackMode == 1; }));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &esc);
  EXPECT_FALSE(w.isVisible());
  // The stop mark stays set after closing, while the mode goes back to 0.
  EXPECT_EQ(ctx().Part<polling::PackState>().PackStop, 1);
  EXPECT_EQ(ctx().Part<polling::PackState>().GroupPackMode, 0);
}

TEST_F(GroupPackWindowTest, TheChoiceWindowNamesItsButtonsAndLeadsToTheGroupWindow) {
  QList<std::pair<int, int>> shown;
  // The hook takes the place of the real group window, so the click is recorded and no second
  // window appears.
  ctx().Part<polling::ConsoleHooks>().ShowWrRd_Gr = [&shown](int mode, int kind) { shown.append({mode, kind}); };
  polling::TfSelect_C_Gr w(ctx(), 2);
  EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Открыть *.qbd"));
  EXPECT_EQ(w.BitBtn_OneCor->accessibleName(), QStringLiteral(u"ОДИН ПРИБОР"));
  EXPECT_EQ(w.BitBtn_Group->accessibleName(), QStringLiteral(u"ГРУППА ПРИБОРОВ"));
  w.show();
  w.BitBtn_Group->click();
  // The choice window closes itself as it hands over. Opening, kind 2, needs no selected group.
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(shown, (QList<std::pair<int, int>>{{4, 2}}));
}

}  // namespace
}  // namespace pollingtest
