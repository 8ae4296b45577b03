/*
 * Runs the real TCorrect window on a record that is filled by reading a simulated corrector over
 * the in-process link. ReadFromSimulator lays out the device's parameter area and then takes the
 * user's path: a menu command, a yes in the reading window and a wait for its end. Open builds the
 * window on the same context, before or after the reading, so both live updates and initial
 * filling are covered. Widgets are looked up by the control names the record uses, and their text,
 * state and accessible texts are compared with it. Further tests cover captions by language, menu
 * state, closing and screenshots.
 */
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "archives/classic/archive_fixture.h"
#include "archives/classic/correct_binding.h"
#include "param_fixture.h"
#include "params/access_levels.h"
#include "params/correct_captions.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/params_register.h"
#include "params/ui/correct_window.h"
#include "shell/editions.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/ui/accessible_names.h"
#include "support/screen_reader.h"

namespace {

using namespace paramtest;

const auto Read = ScreenReaderText;

// The window on the record of the demo corrector, read through the window's menu over the
// in-process link.
class Window : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    archives::BindCorrectWindow(ctx);
  }

  // Parameter n lies at byte 4 * n, so number 99 starts at byte 396. The bytes must be exactly
  // four: another length would make replace shift every parameter behind it.
  void Field(int n, const QByteArray& bytes) { dev.paramArea.replace(4 * n, 4, bytes); }

  void ReadFromSimulator() {
    // The order matters: the fill wipes the whole area, LoadDemoCorrector then restores what the
    // archives need, and the fields set below overwrite single parameters last.
    dev.paramArea.fill('\0');
    sim::LoadDemoCorrector(dev);  // the archive pointers again
    for (int n = 105; n <= 136; ++n) Field(n, "    ");
    Field(1, Bytes({15, 0, 9, 5}));
    Field(2, Bytes({0x80, 0, 1, 2}));
    Field(3, Bytes({0, 3, 1, 0}));
    Field(51, Single(0.6804f));
    Field(58, Single(160.0f));
    Field(97, DWord(123456));
    Field(99, DWord(4711));
    // The device counts whole minutes from its epoch: 9071 days times 1440 plus 605 for 10:05
    // makes 13062845.
    Field(70, DWord(quint32(kInitialised.toSecsSinceEpoch() - kDeviceEpoch.toSecsSinceEpoch()) / 60));
    Field(100, DWord(1234));
    const QByteArray enterprise = QByteArray("\xCF\xF0\xE5\xE4\xEF\xF0\xE8\xFF\xF2\xE8\xE5").leftJustified(32, ' ');
    // The name is padded with spaces to 32 bytes and cut into eight fields of four, 113 to 120.
    // The meter name goes into 105 to 112 in the same way.
    for (int k = 0; k < 8; ++k) Field(113 + k, enterprise.mid(4 * k, 4));
    const QByteArray meter = QByteArray("RVG G100").leftJustified(32, ' ');
    for (int k = 0; k < 8; ++k) Field(105 + k, meter.mid(4 * k, 4));
    Field(63, Single(1.6f));
    Field(71, Single(1520.5f));
    Field(74, Single(12.5f));
    Field(82, Single(240.25f));
    // A failed ASSERT leaves just this helper, not the calling test, which would then go on with
    // an unread record.
    ASSERT_TRUE(ReadByMenu("N18"));
    EXPECT_EQ(Order(kinds), QList<int>({12, 1}));
  }

  // A reading command of the RS-232 menu, then "ДА " in the reading window; waits for its end.
  bool ReadByMenu(const char* item) {
    // The enabled state is brought up to date first because the next line refuses a disabled item.
    // The result is true once the reading window has opened, been answered and closed again; it
    // does not tell whether the values read were right.
    params::UpdateCorMenu(ctx);
    if (!rec.Enabled(item) || !params::CorMenuCommand(ctx, item)) return false;
    if (!WaitFor([this] { return A.rdWr.open; })) return false;
    archives::RdWrYes(ctx);
    return WaitFor([this] { return !A.rdWr.open; });
  }

  // The initialisation date in device minutes since 01.01.2000 00:00.
  const QDateTime kDeviceEpoch{QDate(2000, 1, 1), QTime(0, 0), Qt::UTC};
  const QDateTime kInitialised{QDate(2024, 11, 1), QTime(10, 5), Qt::UTC};

  template <class W>
  W* Find(const char* name) {
    // Gives null when no child has both this name and the type W, so asking for the wrong widget
    // class fails like a wrong name.
    return win->findChild<W*>(QString::fromLatin1(name));
  }

  void Open() {
    win = std::make_unique<params::TCorrect>(ctx);
    win->resize(1280, 720);
    win->show();
    // Handles the events that showing the window has queued, so that checks and screenshots see it
    // laid out.
    QCoreApplication::processEvents();
  }

  // Being a member of the derived fixture, the window is destroyed before the members of
  // ArchiveFixture.
  std::unique_ptr<params::TCorrect> win;
};

TEST_F(Window, ShowsTheRecordReadFromTheSimulatorAndBindsBothWays) {
  // The window is opened before the reading on purpose: the label has to change from "X" to the
  // number while it is on screen.
  Open();
  EXPECT_EQ(Find<QLabel>("StaticText1")->text(), "X");
  ReadFromSimulator();
  // Numbers arrive with leading zeros: 4711 fills six places here, and 1234 fills seven in
  // LabeledEdit10.
  EXPECT_EQ(Find<QLabel>("StaticText1")->text(), "004711");
  EXPECT_EQ(Find<QLineEdit>("LabeledEdit1")->text(), "0.6804");
  EXPECT_EQ(Find<QLineEdit>("LabeledEdit10")->text(), "0001234");
  EXPECT_EQ(Find<QLineEdit>("LabeledEdit29")->text(), QString::fromUtf8("Предприятие"));
  EXPECT_EQ(Find<QComboBox>("ComboBox6")->currentText(), "9600");
  EXPECT_EQ(Find<QLineEdit>("MaskEdit3")->text(), "09:00");

  // Parameter controls are read-only until a password opens them.
  EXPECT_TRUE(Find<QLineEdit>("LabeledEdit12")->isReadOnly());
  params::ApplyAccessLevel(ctx, 3);
  QLineEdit* notes = Find<QLineEdit>("LabeledEdit12");
  notes->setFocus();
  // Selecting the old text makes the typed letters replace it instead of being added to it.
  notes->selectAll();
  QTest::keyClicks(notes, "abc");
  EXPECT_EQ(rec.Text(params::LabeledEdit12), "abc");
  Find<QComboBox>("ComboBox2")->setEditText("RVG-100");
  EXPECT_EQ(rec.Text(params::ComboBox2), "RVG-100");

  // From here the other direction is tested: changes made in the record must reach the widgets.
  rec.SetText(params::LabeledEdit28, QString::fromUtf8("Нитка 2"));
  EXPECT_EQ(Find<QLineEdit>("LabeledEdit28")->text(), QString::fromUtf8("Нитка 2"));
  rec.SetVisible(params::LabeledEdit16, true);
  // isVisible would also be false for a control on a tab page that is not in front; isHidden tells
  // just whether the control itself was hidden.
  EXPECT_FALSE(Find<QLineEdit>("LabeledEdit16")->isHidden());
  rec.SetReadOnly(params::LabeledEdit1, true);
  EXPECT_TRUE(Find<QLineEdit>("LabeledEdit1")->isReadOnly());

  rec.SetText(params::StaticText1, "X");
  EXPECT_EQ(Find<QLabel>("StaticText1")->text(), "X");
}

TEST_F(Window, CaptionsFollowTheInterfaceLanguage) {
  struct Case {
    int lang;
    const char* control;
    const char* caption;
  };
  // Captions are compared exactly, including leading spaces and the \r that breaks a line. The
  // texts show 3 as English, 2 as Russian and 1 as Ukrainian.
  const Case cases[] = {
      {3, "Correct", "CORRECTOR"},
      {3, "lSens", "Sensors"},
      {3, "Label45", "Conversion coefficient (imp./m.cube)"},
      {3, "Label47", "      ARCHIVES"},
      {3, "RadioButton5", " mm Hg"},
      {3, "ToolButton1", "Zoom table view window\r(key F4)"},
      {2, "Label47", "          АРХИВЫ"},
      {2, "Label51", "Текущее \rсостояние"},
      {2, "N27", "КОДЫ АВАРИЙНЫХ СИТУАЦИЙ"},
      {1, "LabeledEdit28", "Нитка"},
      {1, "Correct", "КОРЕКТОР"},
      {1, "bRdCurV", "ЧИТАННЯ"},
  };
  for (const Case& c : cases) {
    ctx.shell.LangUI = quint8(c.lang);
    // The captions are written anew by this call after LangUI is set. One context serves the whole
    // table, so a caption left over from the previous language would be found.
    params::SetCorCaptions(ctx);
    EXPECT_EQ(rec.Caption(c.control), QString::fromUtf8(c.caption)) << c.control << " in " << c.lang;
  }
  ctx.shell.LangUI = 3;
  params::SetCorCaptions(ctx);
  EXPECT_EQ(rec.Items(params::TabbedNotebook1).value(2), "SET.WORKING");
  EXPECT_EQ(rec.Items(params::TabbedNotebook1).value(3), "SET.WORKING");
  Open();
  EXPECT_EQ(win->windowTitle(), "CORRECTOR");
  EXPECT_EQ(win->TabbedNotebook1->tabText(3), "SET.WORKING");
  EXPECT_EQ(win->TabbedNotebook2->tabText(0), "HOURLY");
  // A labeled edit is found by its label's text, a static text is described by the label beside it.
  EXPECT_EQ(Read(Find<QLineEdit>("LabeledEdit28"), QAccessible::Name), "Thread");
  // The line break is for the eye: the label shows "Current \nstate", while the spoken text folds
  // the space and the break into one space.
  EXPECT_EQ(Read(Find<QLabel>("StaticText14"), QAccessible::Description), "Current state");
  EXPECT_EQ(Find<QLabel>("Label51")->text(), "Current \nstate");
}

TEST_F(Window, ValueLabelsAreReadByTheValueShownAndDescribedByTheirCaption) {
  Open();
  ReadFromSimulator();
  // Value label, the caption label beside it.
  const std::pair<const char*, const char*> shown[] = {
      {"StaticText1", "Label1"},   {"StaticText22", "Label52"}, {"StaticText4", "Label21"},
      {"StaticText18", "Label24"}, {"StaticText10", "Label46"}, {"StaticText2", "Label36"},
      {"StaticText37", "Label37"},
  };
  for (const auto& [valueName, captionName] : shown) {
    // The checks below are the same lines for each pair, so a failure needs the label's name to be
    // traced.
    SCOPED_TRACE(valueName);
    auto* value = Find<QLabel>(valueName);
    auto* caption = Find<QLabel>(captionName);
    ASSERT_TRUE(value && caption);
    const QString text = rec.Text(valueName);
    // "X" stands in the number label before a reading. Without this check two unfilled texts would
    // agree and the comparisons below would prove nothing.
    EXPECT_FALSE(text.isEmpty() || text == "X") << "the read shows a value";
    EXPECT_EQ(value->text(), text);
    EXPECT_EQ(Read(value, QAccessible::Name), text);
    const QString spoken = shell::SpokenCaption(rec.Caption(captionName));
    EXPECT_FALSE(spoken.isEmpty());
    EXPECT_EQ(Read(value, QAccessible::Description), spoken);
    EXPECT_EQ(Read(caption, QAccessible::Name), spoken);
  }
  // The loop takes its expected texts from the record and SpokenCaption, so an error there could
  // pass unnoticed. The fixed strings here pin down the number, the date and two captions.
  auto* number = Find<QLabel>("StaticText1");
  EXPECT_EQ(Read(number, QAccessible::Name), "004711");
  EXPECT_EQ(Read(number, QAccessible::Description), QString::fromUtf8("Номер прибора")) << "this edition reads devices";
  auto* initialised = Find<QLabel>("StaticText37");
  EXPECT_EQ(Read(initialised, QAccessible::Name), "01.11.2024 10:05");
  EXPECT_EQ(Read(initialised, QAccessible::Description), QString::fromUtf8("Дата инициализации корректора"));

  // The name follows the record, the description the interface language.
  rec.SetText(params::StaticText1, "X");
  EXPECT_EQ(Read(number, QAccessible::Name), "X");
  ctx.shell.LangUI = 3;
  params::SetCorCaptions(ctx);
  EXPECT_EQ(Read(number, QAccessible::Description), "Corrector number");
  EXPECT_EQ(Read(number, QAccessible::Name), "X");

  // Edits, combo boxes and buttons keep their captions as names. On Linux Qt reads a combo box
  // by its text and tells its caption through the label relation.
  EXPECT_EQ(Read(Find<QLineEdit>("LabeledEdit28"), QAccessible::Name), "Thread");
  auto* method = Find<QComboBox>("ComboBox1");
  EXPECT_EQ(method->accessibleName(), shell::SpokenCaption(rec.Caption("Label4")));
  QStringList labels;
  for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(method)->relations(QAccessible::Label))
    labels << label->text(QAccessible::Name);
  // Comparing the whole list also catches a second label tied to the same combo box.
  EXPECT_EQ(labels, QStringList{shell::SpokenCaption(rec.Caption("Label4"))});
  EXPECT_EQ(Read(Find<QPushButton>("Button1"), QAccessible::Name), shell::SpokenCaption(rec.Caption("Button1")));
  EXPECT_FALSE(rec.Caption("Button1").isEmpty());
}

TEST_F(Window, ArchiveGridsExposeTheirCellsToScreenReaders) {
  ReadFromSimulator();
  // The archive is read after the parameters and before the window opens, so the grid is built on
  // a model that already has rows.
  ASSERT_TRUE(ReadByMenu("N3"));
  Open();
  const shell::GridModel& model = rec.Grid("StringGrid6");
  // More than two rows make 0, 1 and the last row three different ones.
  ASSERT_GT(model.RowCount(), 2);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Find<QTableView>("StringGrid6"));
  ASSERT_TRUE(grid && grid->tableInterface());
  int checked = 0;
  for (int c = 0; c < model.ColCount(); ++c) {
    if (model.ColHidden(c)) continue;
    for (int r : {0, 1, model.RowCount() - 1}) {
      // The argument order differs: cellAt takes row then column, while Cell of the grid model
      // takes column then row.
      QAccessibleInterface* cell = grid->tableInterface()->cellAt(r, c);
      ASSERT_NE(cell, nullptr) << r << "," << c;
      EXPECT_EQ(cell->text(QAccessible::Name), model.Cell(c, r)) << r << "," << c;
      ++checked;
    }
  }
  // If every column were hidden, the loop would compare nothing and still pass. The next check
  // likewise rules out a match of blank cells.
  EXPECT_GT(checked, 0);
  EXPECT_FALSE(model.Cell(1, 1).isEmpty());
}

TEST_F(Window, MenuItemsFollowTheEditionTheSettingsAndTheWorkThatIsThere) {
  Open();
  auto action = [this](const char* name) { return win->findChild<QAction*>(QString::fromLatin1(name)); };
  ASSERT_NE(action("N18"), nullptr);
  params::UpdateCorMenu(ctx);
  EXPECT_TRUE(action("N18")->isEnabled());  // the reading run is there
  EXPECT_FALSE(action("N14")->isEnabled());  // the report window is not yet
  EXPECT_TRUE(params::CorMenuMissing(ctx).contains("N14"));
  EXPECT_TRUE(action("N5")->isEnabled());
  // An empty function is enough: N14 is enabled because the hook is set, once UpdateCorMenu has
  // looked again.
  ctx.Part<params::CorrectHooks>().ShowPrint_ku = [] {};
  params::UpdateCorMenu(ctx);
  EXPECT_TRUE(action("N14")->isEnabled());
  int kind = -1;
  // Replaces the real reading run, so that triggering an item just records the kind it passes: 2
  // for N18 and 9 for N12.
  ctx.Part<params::CorrectHooks>().StartRdCor = [&kind](int k) { kind = k; };
  action("N18")->trigger();
  EXPECT_EQ(kind, 2);
  action("N12")->trigger();
  EXPECT_EQ(kind, 9);

  EXPECT_FALSE(action("JLR")->isVisible());
  EXPECT_TRUE(action("N20")->isVisible());
  ctx.shell.ProgEdition = 0;
  // Applies the edition set on the line before to the menus; the change must reach the actions of
  // a window that is already open.
  shell::SetCorrectBaseMenus(ctx);
  EXPECT_FALSE(action("N20")->isVisible());
  EXPECT_FALSE(action("rdRS_232")->isVisible());
}

TEST_F(Window, ClosingEndsTheProgram) {
  int closed = 0;
  ctx.Part<shell::Hooks>().CloseMainWindow = [&closed] { ++closed; };
  Open();
  params::CorMenuCommand(ctx, "N5");  // no hook to close the window: the core only asks
  EXPECT_EQ(closed, 0);
  win->close();
  EXPECT_EQ(closed, 1);
  // Closing a window that is already closed must not call the hook a second time.
  win->close();
  EXPECT_EQ(closed, 1);
}

TEST_F(Window, ShowCorrectRunsUntilTheWindowCloses) {
  params::RegisterCorrectWindow(ctx);
  int closed = 0;
  ctx.Part<shell::Hooks>().CloseMainWindow = [&closed] { ++closed; };
  // The timer has to be set first because ShowCorrect returns only after the window closes. It
  // fires once, so the window must be up after 50 ms or nothing would close it. Unlike in the test
  // before, N5 does close the window here, since RegisterCorrectWindow has run.
  QTimer::singleShot(50, [this] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TCorrect" && w->isVisible()) params::CorMenuCommand(ctx, "N5");
  });
  ctx.Part<shell::MainHooks>().ShowCorrect();
  EXPECT_EQ(closed, 1);
}

TEST_F(Window, ScreenshotsOfTheParameterPagesAndAFilledArchivePage) {
  ReadFromSimulator();
  ASSERT_TRUE(ReadByMenu("N3"));
  ASSERT_GT(rec.Grid("StringGrid6").RowCount(), 3);
  Open();
  const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(dir));
  for (int page = 0; page < win->TabbedNotebook1->count(); ++page) {
    win->TabbedNotebook1->setCurrentIndex(page);
    // Lets the newly chosen page be laid out before it is grabbed; the pictures go into a folder
    // beside the test program.
    QCoreApplication::processEvents();
    EXPECT_TRUE(win->grab().save(dir + QString("/correct_page%1.png").arg(page)));
  }
  // Page 0 holds the hourly archive, the one that N3 has filled.
  win->TabbedNotebook2->setCurrentIndex(0);
  Find<QToolButton>("ToolButton5")->click();  // last row
  EXPECT_EQ(rec.Grid("StringGrid6").Row(), rec.Grid("StringGrid6").RowCount() - 1);
  Find<QToolButton>("ToolButton3")->click();  // first row
  // The first row the button can reach is 1, not 0; the last is RowCount() - 1.
  EXPECT_EQ(rec.Grid("StringGrid6").Row(), 1);
  QCoreApplication::processEvents();
  auto* grid = Find<QTableView>("StringGrid6");
  EXPECT_EQ(grid->model()->index(1, 1).data().toString(), rec.Grid("StringGrid6").Cell(1, 1));
  EXPECT_TRUE(win->grab().save(dir + "/correct_archive_hourly.png"));
}

}  // namespace
