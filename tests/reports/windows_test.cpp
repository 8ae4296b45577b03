/*
 * Builds the report windows on the fixture's shared context and drives them by actions, mouse
 * clicks, keys and closing. A test either changes a record and reads the widget that shows it, or
 * acts on the window and reads the records, messages and files in the temporary home. Lambdas put
 * into the hooks answer for the save dialog and the progress window. Language, hooks and record
 * state are set before the window or call that reads them, so keep that order when adding a case.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "polling/charg_record.h"
#include "reports/page_print_record.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "reports/ui/page_print_window.h"
#include "reports/ui/print_ku_window.h"
#include "reports/ui/report_windows.h"
#include "reports/ui/wait_pr_window.h"
#include "reports/wait_pr.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/report_window_hooks.h"
#include "support/screenshot.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

class ReportWindows : public ReportsTest {
 protected:
  // Runs after the ReportsTest constructor, so the reports are already registered when the page
  // setup hook is looked up and called.
  void SetUp() override {
    shell::Call(ctx().Part<shell::Hooks>().DefaultPageSetup);
    ctx().shell.ProgEdition = 1;
  }
  template <class W>
  QStringList ActionTexts(W& window) {
    QStringList texts;
    for (QAction* a : window.template findChildren<QAction*>())
      if (a->isVisible() && !a->text().isEmpty()) texts << a->text();
    return texts;
  }
  // Finds the action by object name rather than by caption, so one lookup serves all three
  // languages. A name the window lacks gives null.
  QAction* Action(QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
  }
};

// Expected captions for one value of LangUI, held as UTF-8 bytes and decoded with fromUtf8 at each
// comparison.
struct LangCase {
  quint8 lang;
  const char* title;
  const char* print;
  const char* month;
  const char* setupTitle;
  // Text of N1 in TPagePrint. TPrint_ku has an action with the same object name, and its text is
  // compared with `print`.
  const char* yes;
};

const LangCase kLangs[] = {
    {1, "ЗВIТ", "ДРУК", "Місяць", "УСТАНОВКИ ЗВІТІВ", "ТАК"},
    {2, "ОТЧЕТ", "ПЕЧАТЬ", "Месяц", "УСТАНОВКИ ОТЧЕТОВ", "ДА"},
    {3, "REPORT", "PRINT", "Month", "REPORT SETTINGS", "YES"},
};

TEST_F(ReportWindows, BothWindowsShowTheirCaptionsInEachLanguage) {
  for (const LangCase& c : kLangs) {
    SCOPED_TRACE(c.lang);
    ctx().shell.LangUI = c.lang;
    {
      // The inner block destroys this window before TPagePrint is built and before the next
      // language is set, so the windows of two passes do not overlap.
      reports::TPrint_ku window(ctx());
      window.show();
      // Runs the event loop for a while, so that showing, layout and painting are done before the
      // texts and the screenshot are taken.
      QTest::qWait(250);
      EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
      EXPECT_EQ(Action(window, "N1")->text(), QString::fromUtf8(c.print));
      auto* month = window.findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
      ASSERT_NE(month, nullptr);
      EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
      EXPECT_EQ(month->accessibleName(), QString::fromUtf8(c.month));
      EXPECT_TRUE(month->isChecked());
      auto* units = window.findChild<QComboBox*>(QStringLiteral("dimen_Es"));
      ASSERT_NE(units, nullptr);
      EXPECT_EQ(units->count(), 3);
      const QString name = QStringLiteral("TPrint_ku_%1").arg(c.lang);
      ASSERT_TRUE(SaveScreenshot(window, name));
      // The picture is read back from disk: a file that is missing or damaged loads as a null
      // image of size 0 by 0, which cannot equal the window's size.
      const QImage shot(QCoreApplication::applicationDirPath() + "/screenshots/" + name + ".png");
      EXPECT_EQ(shot.size(), window.size());
      EXPECT_GE(window.width(), 800);
    }
    {
      reports::TPagePrint window(ctx());
      window.show();
      QTest::qWait(300);
      EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.setupTitle));
      EXPECT_EQ(Action(window, "N1")->text(), QString::fromUtf8(c.yes));
      // A child of a window not yet shown also reports false here, so the check has meaning only
      // after show().
      EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Panel3"))->isVisible(), false);
      const QString name = QStringLiteral("TPagePrint_%1").arg(c.lang);
      ASSERT_TRUE(SaveScreenshot(window, name));
      const QImage shot(QCoreApplication::applicationDirPath() + "/screenshots/" + name + ".png");
      EXPECT_EQ(shot.size(), window.size());
    }
  }
}

// The opener runs the window modally and returns only once it is closed. The test therefore looks
// inside from a timer and compares the results afterwards.
TEST_F(ReportWindows, OpenedFromTheConsoleWithAGroupItStartsInGroupStatistics) {
  ctx().shell.BDEnabled = 1;
  ctx().Part<reports::ReportHooks>().PrepareBdReport = [](quint8) { return false; };
  auto& groups = ctx().Part<polling::ChargRecord>().CheckListBox_ChGroup;
  // Each item is a group name padded to 20 characters and followed by a time between slashes. The
  // window's box must list only the trimmed name: "Юг" plus 18 blanks and "/08:00/" becomes "Юг".
  groups.SetItems({QStringLiteral(u"Юг").leftJustified(20) + "/08:00/", QStringLiteral(u"Северная").leftJustified(20) + "/09:00/"});
  // Index 1 is the second group, which the window must preselect.
  groups.SetItemIndex(1);
  QWidget owner;
  // The qualifier matters: inside this test body the plain name ReportWindows means the fixture
  // class.
  reports::ReportWindows windows(ctx(), owner);
  QString group, kind;
  QStringList items;
  // Filled by the timer while the window is open and compared after it has gone.
  bool stat = false, groupOn = false;
  // Has to be started before the opener is called, since that call blocks; the modal event loop
  // then delivers the timer.
  QTimer::singleShot(400, [&] {
    QWidget* w = QApplication::activeModalWidget();
    // A fatal assertion inside a lambda leaves only the lambda, not the test.
    ASSERT_NE(w, nullptr);
    groupOn = rec().Checked(R::RadioButton_Group);
    stat = rec().Checked(R::RadioButton_StatD);
    group = w->findChild<QComboBox*>(QStringLiteral("ComboBox_Group"))->currentText();
    items = rec().Items(R::ComboBox_Group);
    // Ends the modal loop, which lets the opener call below return.
    w->close();
  });
  // The argument 3 is the caller kind that the next line expects in the report state.
  ctx().Part<shell::MainHooks>().FormOpeners.value(QStringLiteral("TPrint_ku"))(3);
  EXPECT_EQ(state().RepCallerKind, 3);
  EXPECT_TRUE(groupOn);
  EXPECT_TRUE(stat);
  EXPECT_EQ(group, QStringLiteral(u"Северная"));
  EXPECT_EQ(items, (QStringList{QStringLiteral(u"Юг"), QStringLiteral(u"Северная")}));
  EXPECT_EQ(ctx().Part<shell::ReportWindowHooks>().ComboBox_GroupText(), QStringLiteral(u"Северная"))
      << "the console reads the group box";
  EXPECT_TRUE(home.Exists(QStringLiteral("Current/report.000"))) << "the close keeps the choices";
}

// Goes through the save paths in turn: empty preview, new file, refused overwrite, replaced
// extension and failed write. Later steps rely on the files and answers left by earlier ones.
TEST_F(ReportWindows, SavingThePreviewWritesTxtAndAsksBeforeOverwriting) {
  reports::TPrint_ku window(ctx());
  window.show();
  QTest::qWait(200);
  QStringList asked;
  ctx().Part<reports::ReportHooks>().AskSaveFile = [&](const reports::SaveAsk& ask) {
    asked << ask.folder + "|" + ask.filter;
    // Answered without an extension; the file expected on disk is Text/day.txt.
    return home.Path(QStringLiteral("Text/day"));
  };
  auto* preview = window.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
  ASSERT_NE(preview, nullptr);
  // QPlainTextEdit is a scroll area and takes its mouse events through the viewport, so the click
  // is sent there.
  QTest::mouseClick(preview->viewport(), Qt::RightButton);
  EXPECT_TRUE(asked.isEmpty()) << "an empty preview is not saved";

  rec().RichEdit1Lines.Append(QStringLiteral(u"Отчет N1"));
  // An empty second line: it shows as the trailing newline in the widget and as a second CR LF in
  // the file.
  rec().RichEdit1Lines.Append(QString());
  EXPECT_EQ(preview->toPlainText(), QStringLiteral(u"Отчет N1\n"));
  QTest::mouseClick(preview->viewport(), Qt::RightButton);
  const QString saved = home.Path(QStringLiteral("Text/day.txt"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0], home.Path(QStringLiteral("Text")) + QStringLiteral(u"|Файл в формате (*.txt)|*.txt"));
  // Each Cyrillic letter takes one byte, as in code page 1251, and each of the two lines ends with
  // CR LF.
  EXPECT_EQ(home.Read(QStringLiteral("Text/day.txt")), QByteArray("\xCE\xF2\xF7\xE5\xF2 N1\r\n\r\n"));
  EXPECT_EQ(messages().last(), QStringLiteral(u"Файл \"") + saved + QStringLiteral(u"\" ЗАПИСАН"));

  // From here on the overwrite question is answered no. The file must keep its first contents,
  // without "more", and no message may report a save.
  home.ui().confirmAnswer = false;
  rec().RichEdit1Lines.Append(QStringLiteral("more"));
  messages().clear();
  QTest::mouseClick(preview->viewport(), Qt::RightButton);
  EXPECT_EQ(home.ui().questions.last(), QStringLiteral(u"Файл \"") + saved + QStringLiteral(u"\"уже существует, перезаписать?"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(home.Read(QStringLiteral("Text/day.txt")), QByteArray("\xCE\xF2\xF7\xE5\xF2 N1\r\n\r\n"));

  // The refusal set above still holds, but Text/old.txt does not exist yet, so no overwrite
  // question stands in the way.
  ctx().Part<reports::ReportHooks>().AskSaveFile = [&](const reports::SaveAsk&) { return home.Path(QStringLiteral("Text/old.lst")); };
  reports::SavePreview(ctx());
  EXPECT_TRUE(home.Exists(QStringLiteral("Text/old.txt"))) << "another extension is replaced";

  // A plain file used as a folder makes the write fail whatever rights the test runs with.
  home.Write(QStringLiteral("Text/blocker"), "x");
  const QString unwritable = home.Path(QStringLiteral("Text/blocker/day.txt"));
  ctx().Part<reports::ReportHooks>().AskSaveFile = [&](const reports::SaveAsk&) { return unwritable; };
  messages().clear();
  reports::SavePreview(ctx());
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Ошибка записи файла ") + unwritable});
}

TEST_F(ReportWindows, ARunFromTheMenuEndsInThePreviewAndTheExitDeletesTheFiles) {
  reports::TPrint_ku window(ctx());
  window.show();
  QTest::qWait(200);
  EXPECT_FALSE(Action(window, "N2")->isEnabled()) << "the progress window is not there yet";
  EXPECT_FALSE(Action(window, "N12")->isEnabled());

  ctx().Part<reports::ReportHooks>().PrRepFooter = nullptr;  // the run's own lines only
  ctx().Part<reports::ReportHooks>().PeriodHasData = [] { return true; };  // checked in its own tests
  auto& openers = ctx().Part<shell::MainHooks>().FormOpeners;
  // Plays the run in place of the progress window: it sends three lines through the report hook
  // and then calls FinishReport, which must be set by that time.
  openers.insert(QStringLiteral("TWaitPr"), [this](int mode) {
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(ctx().Part<shell::MainHooks>().FinishReport != nullptr);
    for (const char* line : {"Title", "line 1", "line 2"}) ctx().Part<shell::Hooks>().WrRepLine(QString::fromLatin1(line));
    ctx().Part<shell::MainHooks>().FinishReport();
  });
  home.ui().opened.clear();
  reports::PrintKuInit(ctx());
  EXPECT_TRUE(Action(window, "N6")->isEnabled());
  // Under the test's user interface the request is only recorded as "TWaitPr:2"; the opener is
  // called by hand below.
  reports::ShowWaitPr(ctx(), 2);
  ASSERT_EQ(home.ui().opened, QStringList{"TWaitPr:2"});
  openers.value(QStringLiteral("TWaitPr"))(2);  // as the program's message-box port opens it
  EXPECT_TRUE(home.Exists(QStringLiteral("RpList1")));
  EXPECT_EQ(window.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().split('\n').value(4),
            QStringLiteral("     line 1"));
  EXPECT_EQ(ctx().shell.ReportPrintFlag, 1);

  // Leaving by N8 closes the window, removes both the page file and the report file, and sets the
  // print flag back to 0.
  Action(window, "N8")->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(home.Exists(QStringLiteral("RpList1")));
  EXPECT_FALSE(home.Exists(QStringLiteral("RepDay")));
  EXPECT_EQ(ctx().shell.ReportPrintFlag, 0);
}

TEST_F(ReportWindows, TheProgressWindowShowsTheWaitAndStopsOnF10) {
  using W = reports::WaitPrRecord;
  const std::pair<quint8, const char*> langs[] = {{1, "ЧЕКАЙТЕ"}, {2, "ОЖИДАЙТЕ"}, {3, "WAIT"}};
  for (const auto& [lang, caption] : langs) {
    SCOPED_TRACE(caption);
    ctx().shell.LangUI = lang;
    auto& w = ctx().Part<W>();
    // The record belongs to the context and is shared by all three passes, so it is cleared of the
    // previous one before being filled again.
    w.Reset();
    w.open = true;
    reports::SetWaitPrCaptions(ctx());
    // Set on the record before the window exists; the button being visible later shows that the
    // window takes over the record's state when built.
    w.SetVisible(W::sbExit, true);
    reports::TWaitPr window(ctx());
    window.show();
    QTest::qWait(20);
    EXPECT_EQ(window.accessibleName(), QString::fromUtf8(caption));
    const auto* stop = window.findChild<QLabel*>(QStringLiteral("Label_Stop"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->text().endsWith(QStringLiteral("\"F10\"")));
    auto* exit = window.findChild<QPushButton*>(QStringLiteral("sbExit"));
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_FALSE(window.findChild<QProgressBar*>(QStringLiteral("Gauge_StepPrn"))->isVisible());
    // The screenshot name carries no language, so a picture from another pass would overwrite this
    // one.
    if (lang == 2) {
      ASSERT_TRUE(SaveScreenshot(window, QStringLiteral("TWaitPr")));
    }
    // The previous pass left the flag at 1, which would hide an F10 that does nothing.
    ctx().Part<reports::ReportState>().RepStopFlag = 0;
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(ctx().Part<reports::ReportState>().RepStopFlag, 1);
    // Escape closes an ordinary QDialog, hence the check that this window stays open.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "only the run closes it";
    // The window goes away when the record asks for it, which is how a run ends it.
    w.closeWindow();
    EXPECT_FALSE(window.isVisible());
  }
}

}  // namespace
