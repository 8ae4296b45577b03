/*
 * Works the group editor through its real widgets: keys are typed into the edits and buttons
 * clicked by object name, while the results are read from the shared record, the test UI's
 * messages and the index file. The record is put in new-group mode before the window is built over
 * the same context. A refused save must leave the window open with its contents, so one test can
 * go on from refusal to success.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "polling/group_index.h"
#include "polling/radsil.h"
#include "polling/radsil_record.h"
#include "polling/ui/radsil_window.h"
#include "polling_fixture.h"
#include "support/screenshot.h"

namespace {

using namespace polling;

class RadSilWindow : public pollingtest::PollingTest {
 protected:
  void SetUp() override {
    WriteLines("Group\\name_G.000", {"0/g1/Юг"});
    LoadGrList(ctx());
    ShowRadSil(ctx(), 1);
    window = std::make_unique<TfRadSil>(ctx());
    window->show();
    // Runs the event loop for a moment so that the events of showing are handled before a test
    // types or clicks.
    QTest::qWait(100);
  }
  template <class W>
  W* Find(const char* name) {
    // Matches both the widget class and the object name, so a right name with the wrong class also
    // gives null.
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Type(const char* edit, const QString& text) {
    QLineEdit* e = Find<QLineEdit>(edit);
    e->setFocus();
    // Selecting everything lets the first key replace the old text. The time edits take digits
    // only, the colon being supplied: "0800" becomes 08:00.
    e->selectAll();
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  void Click(const char* button) { Find<QPushButton>(button)->click(); }
  QStringList& messages() { return home.ui().messages; }

  // As a member of the derived class it is destroyed before the home and context in the base,
  // which it refers to.
  std::unique_ptr<TfRadSil> window;
};

TEST_F(RadSilWindow, RefusesBadWindowsAndNamesAndSavesANewGroup) {
  Type("MaskEdit_TimeB", QStringLiteral("0800"));
  Type("MaskEdit_TimeE", QStringLiteral("1000"));
  Type("MaskEdit_TimeP", QStringLiteral("0100"));
  Click("BitBtn_TimeQues");
  EXPECT_EQ(ctx().Part<RadSilRecord>().WindowRowCount(), 1);
  // 09:00 lies inside the accepted 08:00-10:00 window, so the second one is refused and its end,
  // 11:00, is quoted.
  Type("MaskEdit_TimeB", QStringLiteral("0900"));
  Type("MaskEdit_TimeE", QStringLiteral("1100"));
  Click("BitBtn_TimeQues");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages().last(), QStringLiteral("Ошибка набора времени !!! 11:00"));

  Click("BitBtn_NewGroup");
  EXPECT_EQ(messages().last(), QStringLiteral("Не определено имя  группы!!!"));
  Type("Edit_NameGr", QStringLiteral("Юг"));
  Click("BitBtn_NewGroup");
  EXPECT_EQ(messages().last(), QStringLiteral("Группа - Юг уже есть!!!"));
  EXPECT_TRUE(window->isVisible()) << "a refused save keeps the window open";

  EXPECT_FALSE(Find<QPushButton>("BitBtn_ChGroup")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("BitBtn_DelGr")->isEnabled());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Конфигуратор параметров группового опроса"));
  QStringList titles;
  for (auto* box : window->findChildren<QGroupBox*>()) titles << box->title();
  EXPECT_EQ(titles, (QStringList{"Группа", "Время опроса", "Опрос"}));
  EXPECT_EQ(Find<QLineEdit>("MaskEdit_TimeB")->accessibleName(), QStringLiteral("начало"));
  // Row 0 is the head and column 0 the number, so this cell is the first window's begin.
  EXPECT_EQ(Find<QTableView>("StringGrid_TimeGr")->model()->index(1, 1).data().toString(), QStringLiteral("08:00"));
  ASSERT_TRUE(SaveScreenshot(*window, QStringLiteral("TfRadSil")));
  const QImage shot(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/TfRadSil.png"));
  EXPECT_EQ(shot.size(), window->size());

  Type("Edit_NameGr", QStringLiteral("Северо-западная группа"));
  Click("BitBtn_NewGroup");
  EXPECT_FALSE(window->isVisible()) << "a save closes the window";
  // The name is cut to twenty characters.
  EXPECT_EQ(Lines("Group\\name_G.000").last(), QStringLiteral("0/240305070809/Северо-западная груп"));
}

TEST_F(RadSilWindow, EscapeAndCancelClose) {
  Click("BitBtn_Esc");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(home.Exists("Group\\curT.000"));
  EXPECT_EQ(Lines("Group\\name_G.000"), QStringList{"0/g1/Юг"});
}

}  // namespace
