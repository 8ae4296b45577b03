/*
 * Shows the selective-reading dialog and the alarm-code dialog as widgets and checks their texts,
 * their screen-reader names and how they close. The clock stands still at 21.12.2026 10:30, so
 * each expected start day is that date less the day count. The dialogs fill their texts around the
 * time they are shown, so a test waits for a text before it compares anything. The last test opens
 * both dialogs through the main window, which can do so only while the SelectiveWindows object
 * lives.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QApplication>
#include <QTimer>

#include "archives/classic/alarm_codes.h"
#include "archives/classic/alarm_signal.h"
#include "archives/classic/ui/selective_windows.h"
#include "shell/ui/main_window.h"
#include "archives/classic/selec_rd.h"
#include "archives/classic/ui/hhs_cr_window.h"
#include "archives/classic/ui/selec_rd_window.h"
#include "support/screen_reader.h"
#include "support/temp_home.h"

namespace {

const auto Read = ScreenReaderText;

// Searches by the name a screen reader gets, not by objectName, so a hit also proves that the
// control is announced. The first match wins; nullptr means that no child has the name.
QWidget* ByAccessibleName(QWidget* window, const QString& name) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (Read(w, QAccessible::Name) == name) return w;
  return nullptr;
}

class SelecRdWindow : public ::testing::Test {
 protected:
  // The clock is set before a test builds its window or calls a handler, because both take the day
  // from it.
  SelecRdWindow() {
    home.ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 12, 21), QTime(10, 30))));
  }
  QString Text(QWidget& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
  testsupport::TempHome home;
};

TEST_F(SelecRdWindow, ShowsTheDaysAndFollowsTheDayCount) {
  archives::TSelecRd window(home.ctx());
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Text(window, "StaticText1").isEmpty(); }, 2000));
  EXPECT_EQ(Text(window, "StaticText1"), "21.12.2026");
  EXPECT_EQ(Text(window, "StaticText2"), "10:30");
  EXPECT_FALSE(window.findChild<QLabel*>("StaticText2")->isVisible());
  EXPECT_EQ(Text(window, "StaticText3"), "20.12.2026");

  auto* spin = window.findChild<QSpinBox*>("SpinEdit1");
  // Five days back from 21.12 is 16.12.
  spin->setValue(5);
  EXPECT_EQ(Text(window, "StaticText3"), "16.12.2026");
  // Selecting all and pressing Backspace empties the field, a state that setValue cannot produce.
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Backspace);
  EXPECT_EQ(spin->text(), "1") << "an emptied count goes back to 1";
  EXPECT_EQ(Text(window, "StaticText3"), "20.12.2026");

  for (const char* name : {"НАЧАЛО", "КОНЕЦ", "Кол-во дней", "ДА", "НЕТ"})
    EXPECT_NE(ByAccessibleName(&window, QString::fromUtf8(name)), nullptr) << name;
  // The days are read as they show, and described by their heads.
  auto* start = window.findChild<QLabel*>("StaticText3");
  EXPECT_EQ(Read(start, QAccessible::Name), "20.12.2026");
  EXPECT_EQ(Read(start, QAccessible::Description), QString::fromUtf8("НАЧАЛО"));
  EXPECT_EQ(Read(window.findChild<QLabel*>("StaticText1"), QAccessible::Description), QString::fromUtf8("КОНЕЦ"));
  window.findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(SelecRdWindow, DayCountOutsideItsRangeBecomesOne) {
  // The timer handler runs first, as in a reading, and no window is needed: the handlers leave
  // their results in the record.
  archives::SelecRdTimer1Timer(home.ctx());
  auto& rec = home.ctx().Part<archives::SelecRdRecord>();
  for (const char* text : {"40", "0", "41", "x", "", "-3"}) {
    SCOPED_TRACE(text);
    archives::SelecRdSpinEdit1Change(home.ctx(), text);
    // 40 is the highest count kept and gives 11.11.2026; 41, 0, a negative number, a letter and an
    // empty text all fall back to 1, which gives 20.12.2026.
    const int expected = QString(text) == "40" ? 40 : 1;
    EXPECT_EQ(rec.Value("SpinEdit1"), expected);
    EXPECT_EQ(rec.Text("StaticText3"), QDate(2026, 12, 21).addDays(-expected).toString("dd.MM.yyyy"));
  }
}

TEST(HhsCrWindow, ListsTheAlarmCodesInTheInterfaceLanguageAndClosesOnEsc) {
  for (int lang : {1, 2, 3}) {
    SCOPED_TRACE(lang);
    testsupport::TempHome home;
    // The language is set before the window is built, and each language gets its own home, so
    // nothing carries over from the one before.
    home.ctx().shell.LangUI = quint8(lang);
    archives::THhs_cr window(home.ctx());
    window.show();
    auto* memo3 = window.findChild<QPlainTextEdit*>("Memo3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !memo3->toPlainText().isEmpty(); }, 2000));
    const QStringList lines = memo3->toPlainText().split('\n');
    // The count is checked apart from the table, since the comparison below would still hold if
    // the table itself lost a line.
    EXPECT_EQ(lines.size(), 21);
    EXPECT_EQ(lines, archives::AlarmCodeLines(lang));
    const archives::AlarmWindowTexts texts = archives::AlarmWindowCaptions(lang);
    EXPECT_EQ(window.windowTitle(), texts.caption);
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), texts.label2);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), texts.label4);
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo4")->toPlainText().split('\n'), archives::AlarmMaskColumn());
    EXPECT_EQ(memo3->accessibleName(), archives::AlarmColumnHeads(lang).value(0));
    EXPECT_EQ(archives::AlarmColumnHeads(lang).size(), 3);
    EXPECT_TRUE(memo3->isReadOnly());
    // The key goes to the memo, not to the window, so the read-only text must let Esc through to
    // the dialog.
    QTest::keyClick(memo3, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
  }
}

}  // namespace

namespace {

// Has to be called before the modal opening, which does not return until the dialog closes: the
// timer fires inside the dialog's own event loop, notes the name and closes it. The list is held
// by reference and must outlive those 50 ms.
void CloseModalSoon(QStringList& seen) {
  QTimer::singleShot(50, [&seen] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      seen << w->objectName();
      w->close();
    }
  });
}

TEST(SelectiveWindows, OpenByNameModallyThenReleaseAndBlinkTheMainWindow) {
  testsupport::TempHome home;
  home.ctx().Part<archives::AlarmSignal>().player = std::make_unique<platform::RecordingSoundPlayer>();
  shell::TMenuCorr mainWindow(home.ctx());
  {
    archives::SelectiveWindows windows(home.ctx(), mainWindow);
    QStringList seen;
    for (const char* name : {"TSelecRd", "THhs_cr"}) {
      CloseModalSoon(seen);
      EXPECT_TRUE(mainWindow.OpenByName(name, 0));
    }
    EXPECT_EQ(seen, QStringList({"TSelecRd", "THhs_cr"}));
    // No event loop runs between the openings and the checks, so deletions put off with
    // deleteLater are carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mainWindow.findChild<QDialog*>("TSelecRd"), nullptr) << "released after closing";
    EXPECT_EQ(mainWindow.findChild<QDialog*>("THhs_cr"), nullptr);

    archives::AlarmSoundOn(home.ctx());
    EXPECT_TRUE(mainWindow.Timer_indBlink.isActive());
    archives::AlarmSoundOff(home.ctx());
    EXPECT_FALSE(mainWindow.Timer_indBlink.isActive());
  }
  // The inner block has destroyed the SelectiveWindows object while the main window lives on, so
  // the name no longer finds an opener.
  EXPECT_FALSE(mainWindow.OpenByName("TSelecRd", 0)) << "the openers go with their owner";
}

}  // namespace
