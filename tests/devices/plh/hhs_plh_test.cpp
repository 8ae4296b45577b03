/*
 * Checks the window that lists nine alarm names with their short names and hexadecimal codes. The
 * text functions are tested first, then the window that fills three memos from them, and last the
 * two ways to open it: the menu hook and the main window's opening by name. The language is set in
 * the shell state before a window is built, and the memos are filled only once the event loop has
 * run the start timer, so the tests wait for text before comparing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "devices/plh/hhs_plh_texts.h"
#include "devices/plh/plh_register.h"
#include "devices/plh/ui/hhs_plh_window.h"
#include "devices/plh/ui/plh_windows.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "shell/ui/main_window.h"
#include "support/screen_reader.h"
#include "support/temp_home.h"

using namespace devices;

namespace {

QString MemoText(QWidget& w, const char* name) { return w.findChild<QPlainTextEdit*>(name)->toPlainText(); }

// The bit each row's mask stands for, and the short name, in every language.
TEST(HhsPlhTexts, NineRowsPerLanguageWithTheirBitsAndShortNames) {
  // Each code is a mask with a single bit set, written as six hex digits: bit 3 gives 000008, and
  // bit 20, the highest here, gives 100000, which still fits.
  const int bits[kHhsPlhRows] = {3, 7, 9, 10, 11, 15, 16, 19, 20};
  const QStringList codes = HhsPlhCodes();
  const QStringList shorts = HhsPlhShortNames();
  ASSERT_EQ(codes.size(), kHhsPlhRows);
  ASSERT_EQ(shorts.size(), kHhsPlhRows);
  for (int row = 0; row < kHhsPlhRows; ++row) {
    SCOPED_TRACE(row + 1);
    EXPECT_EQ(codes[row].size(), 6);
    bool ok = false;
    EXPECT_EQ(codes[row].toUInt(&ok, 16), 1u << bits[row]);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(shorts[row].startsWith(QLatin1Char(' ')));
  }
  EXPECT_EQ(shorts[3], QStringLiteral(" Бат < 10%"));
  // The eighth row carries a ditto mark instead of a name, in the short list and in the full list
  // of each language.
  EXPECT_EQ(shorts[7], QStringLiteral(" -\"\"-"));
  for (int lang : {1, 2, 3}) {
    SCOPED_TRACE(lang);
    const QStringList lines = HhsPlhNameLines(lang);
    ASSERT_EQ(lines.size(), kHhsPlhRows);
    for (int row = 0; row < kHhsPlhRows; ++row) {
      EXPECT_TRUE(lines[row].startsWith(QString::number(row + 1) + QStringLiteral("   "))) << lines[row].toStdString();
      // The row number and three spaces take four characters, so anything longer proves that a
      // name follows.
      EXPECT_GT(lines[row].size(), 4);
    }
    EXPECT_EQ(lines[7], QStringLiteral("8   -\"\"-"));
    EXPECT_EQ(HhsPlhWindowTexts(lang).columns.size(), 3);
  }
  EXPECT_EQ(HhsPlhNameLines(3)[3], QStringLiteral("4   Battery capacity < 10%"));
  EXPECT_EQ(HhsPlhWindowTexts(2).caption, QStringLiteral("Аварийные ситуации"));
  EXPECT_EQ(HhsPlhWindowTexts(1).exitHint, QStringLiteral("Вихід - \"Esc\""));
  EXPECT_EQ(HhsPlhWindowTexts(3).columns, QStringList({"Name of alarm", "Short", "Code"}));
}

TEST(HhsPlhWindow, FillsTheNamesAfterItsStartTimerAndClosesOnEsc) {
  for (int lang : {1, 2, 3}) {
    SCOPED_TRACE(lang);
    testsupport::TempHome home;
    home.ctx().shell.LangUI = quint8(lang);
    TfHhs_PLH window(home.ctx());
    window.show();
    auto* memo1 = window.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_TRUE(memo1->toPlainText().isEmpty()) << "empty until the start timer";
    // The timer can fire only while events are processed, which qWaitFor does for up to two
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !memo1->toPlainText().isEmpty(); }, 2000));
    EXPECT_EQ(memo1->toPlainText().split('\n'), HhsPlhNameLines(lang));
    EXPECT_EQ(MemoText(window, "Memo2").split('\n'), HhsPlhShortNames()) << "the same in every language";
    EXPECT_EQ(MemoText(window, "Memo3").split('\n'), HhsPlhCodes());
    const HhsPlhCaptions texts = HhsPlhWindowTexts(lang);
    EXPECT_EQ(window.windowTitle(), texts.caption);
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), texts.header);
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), texts.exitHint);
    EXPECT_EQ(ScreenReaderText(memo1, QAccessible::Name), texts.columns.value(0));
    EXPECT_EQ(ScreenReaderText(window.findChild<QPlainTextEdit*>("Memo3"), QAccessible::Name), texts.columns.value(2));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    if (lang == 2) {
      const QImage shot = window.grab().toImage();
      ASSERT_FALSE(shot.isNull());
      // Holds at a device pixel ratio of 1, since a grabbed image is measured in device pixels.
      EXPECT_EQ(shot.size(), window.size());
      EXPECT_TRUE(shot.save(QDir::temp().filePath("tfhhs_plh.png")));
    }
    // The key goes to a memo and not to the window, because Esc has to close it while a text field
    // has the focus.
    QTest::keyClick(window.findChild<QPlainTextEdit*>("Memo2"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
  }
}

TEST(HhsPlhWindow, TheAlarmCodesCommandOpensItInEditionThree) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  ctx.shell.ProgEdition = 3;
  EXPECT_FALSE(params::CorMenuItemReady(ctx, "N27")) << "disabled while its slot is empty";
  // Registration fills the hook behind menu item N27, which turns the item from disabled to ready
  // and makes the call below possible.
  RegisterPlh(ctx);
  EXPECT_TRUE(params::CorMenuItemReady(ctx, "N27"));
  ctx.Part<params::CorrectHooks>().ShowHhs_PLH();
  EXPECT_EQ(home.ui().opened, QStringList({"TfHhs_PLH:0"}));
}

TEST(HhsPlhWindow, EveryOpeningByNameShowsTheNineNamesOnceAndReleasesTheWindow) {
  testsupport::TempHome home;
  shell::TMenuCorr mainWindow(home.ctx());
  {
    // Lives in its own block so that its end can be observed: once it is destroyed, the main
    // window no longer finds an opener for the name.
    PlhWindows windows(home.ctx(), mainWindow);
    for (int opening = 0; opening < 2; ++opening) {
      SCOPED_TRACE(opening);
      QStringList names;
      QTimer poll;
      poll.setInterval(20);
      // OpenByName does not return while the modal window is open, so the timer does the reading
      // and closing from inside the window's own event loop. It passes over ticks until the right
      // window is active and its names are filled in.
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w || w->objectName() != "TfHhs_PLH" || MemoText(*w, "Memo1").isEmpty()) return;
        names = MemoText(*w, "Memo1").split('\n');
        QTest::keyClick(w, Qt::Key_Escape);
      });
      poll.start();
      EXPECT_TRUE(mainWindow.OpenByName("TfHhs_PLH", 0));
      poll.stop();
      EXPECT_EQ(names.size(), kHhsPlhRows);
      // A deferred delete runs only when the event loop gets to it; sending these events by hand
      // lets the next check see the window gone. The second round shows that it can be opened
      // again afterwards.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(mainWindow.findChild<QDialog*>("TfHhs_PLH"), nullptr) << "released after closing";
    }
  }
  EXPECT_FALSE(mainWindow.OpenByName("TfHhs_PLH", 0)) << "the opener goes with its owner";
}

}  // namespace
