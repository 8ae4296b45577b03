#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/arc_page_decode.h"
#include "archives/classic/correct_binding.h"
#include "archives/paged/exchange_register.h"
#include "archives/paged/layout_sel.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_register.h"
#include "archives/classic/registration.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/ui/archive_windows.h"
#include "link/link_register.h"
#include "link/new_link_hooks.h"
#include "link/serial_facade.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/modbus_par.h"
#include "params/params_register.h"
#include "params/ui/correct_window.h"
#include "shell/settings_record.h"
#include "shell/ui/main_window.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/opening_ui.h"
#include "support/paged_sim_link.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

namespace {

using R = archives::RsNewCRecord;

constexpr quint32 kT0 = 86400u * 400;  // 04.02.2001 00:00
constexpr int kBadHourly = 5;          // the hourly record whose CRC is spoiled

// A data set of the simulated device: its code, its records (one every `step` seconds) and
// the box that selects it.
struct SetPlan {
  int code;
  int count;
  quint32 step;
  R::Id box;
};
const SetPlan kSets[] = {
    {2, 10, 3600, R::cbArcHour},        {3, 6, 86400, R::cbArcDay},  {4, 3, 86400 * 31, R::cbArcMon},
    {6, 5, 600, R::cbArcOper},          {9, 5, 900, R::cbArcChang},  {11, 3, 1800, R::cbSpec},
    {12, 3, 3600, R::cbArcAlarmH},
};
constexpr int kAlarmDays[2] = {1, 4};  // daily records with the alarm flag and an alarm page

int Area(int code) { return archives::FindArcRow(code); }
int Cell(int code, archives::ArcAreaCol col) { return archives::ArcAreaCell(Area(code) + 1, col); }

QString DateOf(quint32 sec) { return QDate(2000, 1, 1).addDays(sec / 86400).toString(QStringLiteral("dd.MM.yyyy")); }
QString TimeOf(quint32 sec) { return QTime(0, 0).addSecs(int(sec % 86400)).toString(QStringLiteral("HH:mm")); }

// A selective read of a device never read before, then a second one with a box cleared,
// then "Из файла", all pressed on the windows of the base edition: the parameters window's
// ТАВО-N item, the exchange window's boxes and buttons, the progress window. The device is
// the paged-memory simulator behind the in-process link or behind a pseudo-terminal pair.
class ExchangeThroughTheWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.shell.ProgEdition = 0;  // nTavo_B
    auto ui = std::make_unique<testsupport::OpeningUi>(ctx);
    opening = ui.get();
    ctx.SetUi(std::move(ui));
    devlink::RegisterLink(ctx);
    params::RegisterParams(ctx);
    params::RegisterModbusHandlers(ctx);
    archives::RegisterArchives(ctx);
    archives::RegisterPagedLine(ctx);
    archives::BindCorrectWindow(ctx);
    archives::RegisterExchange(ctx);
    BuildDevice();
  }
  void TearDown() override { ctx.Part<devlink::SerialFacade>().ClosePortRS(); }

  // Records in every archive area; hourly record 5 carries a wrong CRC. The pages of an area
  // beyond its records hold nothing: the device gives the short answer for them.
  void BuildDevice() {
    sim::IdentSpec id;
    id.serN = 4711;
    dev.SetIdent(id);
    const archives::LayoutSel sel = archives::CurrentLayoutSel(ctx);
    for (const SetPlan& s : kSets) {
      const int kind = Area(s.code);
      sim::FillArcArea(dev, kind, s.count, [&](int n) {
        sim::ArcRecordBuilder b(kind, sel);
        b.U16(0, quint16(n)).U32(1, kT0 + s.step * quint32(n));
        if (kind == 6) b.AlarmEntry(n + 1, 10, 20, 10, 1, 1000, 2000, 1.5f);
        if (s.code == 3 && (n == kAlarmDays[0] || n == kAlarmDays[1])) b.Raw(28, QByteArray::fromHex("1000"));
        QByteArray record = b.Bytes();
        if (s.code == 2 && n == kBadHourly) record[10] = char(record[10] ^ 0x5A);
        return record;
      });
      sim::PutArcPointer(dev, s.code, quint16(s.count - 1), kT0 + s.step * quint32(s.count - 1));
      MarkUnused(s.code, RecordPages(s.code, s.count));
    }
    std::set<int> alarmPages;
    for (int n : kAlarmDays) alarmPages.insert(Cell(5, archives::kAreaFirstPage) + n);
    MarkUnused(5, alarmPages);
    for (int n : kAlarmDays) {
      sim::ArcRecordBuilder alarm(Area(5), sel);
      alarm.U16(0, quint16(n)).U32(1, kT0 + 86400u * quint32(n));
      alarm.AlarmEntry(2, 30, 45, 15, 2, 1500, 2500, 0.5f).AlarmEntry(7, 1, 2, 1, 1, 0, 0, 0);
      sim::PutArcRecord(dev, Area(5), n, alarm.Bytes());
    }
  }

  void MarkUnused(int code, const std::set<int>& used) {
    const int first = Cell(code, archives::kAreaFirstPage);
    for (int page = first; page < first + Cell(code, archives::kAreaPages); ++page)
      if (!used.count(page)) dev.absentPages.insert(page);
  }

  // The pages that hold the set's records, from the first page of its area on.
  static std::set<int> RecordPages(int code, int count) {
    std::set<int> pages;
    for (int n = 0; n < count; ++n) pages.insert(Cell(code, archives::kAreaFirstPage) + n / Cell(code, archives::kAreaPerPage));
    return pages;
  }

  virtual QList<int> PagesRequested() = 0;
  virtual void ClearRequests() = 0;

  template <class W>
  W* Find(QWidget* in, R::Id id) {
    W* w = in->findChild<W*>(ctx.Part<R>().Name(id));
    EXPECT_NE(w, nullptr) << ctx.Part<R>().Name(id).toStdString();
    return w;
  }
  void Tick(QWidget* window, R::Id box, bool on) {
    auto* b = Find<QCheckBox>(window, box);
    if (!b) return;
    if (b->isChecked() != on) {
      if (byScreenReader) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      } else {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
      }
    }
    EXPECT_EQ(b->isChecked(), on) << ctx.Part<R>().Name(box).toStdString();
  }
  QWidget* ExchangeWindow() const {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == QLatin1String("fRS_NewC") && ctx.Part<R>().RS_NewCReady == 1 ? w : nullptr;
  }
  QString SelFile() const { return QString::fromLatin1(home.Read(QStringLiteral("Current\\sel_NC.000"))); }

  // The person's steps, each taken once its window is in front; every step runs from its
  // own timer event, so a window that one step opens does not hold up the next.
  void Run() {
    params::TCorrect correct(ctx);
    correct.show();
    shell::TMenuCorr owner(ctx);
    archives::ArchiveWindows windows(ctx, owner);
    params::UpdateCorMenu(ctx);

    const QList<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
        {"tick the data sets and read",
         [this](QWidget* w) {
           for (const SetPlan& s : kSets) Tick(w, s.box, true);
           EXPECT_TRUE(Find<QCheckBox>(w, R::cbArcAlarmD)->isChecked()) << "the daily alarms go with the daily box";
           ClearRequests();
           QTest::mouseClick(Find<QToolButton>(w, R::TB_rdSelCorr), Qt::LeftButton);
           firstRead = PagesRequested();
           firstSelFile = SelFile();
         }},
        {"clear the hourly box and read by keyboard",
         [this](QWidget* w) {
           Tick(w, R::cbArcHour, false);
           ClearRequests();
           QTest::keyClick(Find<QToolButton>(w, R::TB_rdSelCorr), Qt::Key_Space);
           secondRead = PagesRequested();
           secondSelFile = SelFile();
         }},
        {"load from the file", [this](QWidget* w) { QTest::mouseClick(Find<QToolButton>(w, R::TB_rdFile), Qt::LeftButton); }},
    };
    int next = 0;
    bool busy = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
      QWidget* w = ExchangeWindow();
      if (busy || next >= steps.size() || !w) return;
      busy = true;
      QTimer::singleShot(0, [&, w] {
        steps[next].second(w);
        ++next;
        busy = false;
      });
    });
    script.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the windows did not close; step " << next << " "
                    << (next < steps.size() ? steps[next].first : "after the last") << ", modal "
                    << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "none");
      ctx.Part<archives::PageFileState>().FileStepDone = 1;
      while (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) m->done(QDialog::Rejected);
    });
    guard.start(90000);

    QAction* item = correct.findChild<QAction*>(QStringLiteral("newCorr"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();  // the exchange window, modal until "Из файла" has loaded the file
    guard.stop();
    script.stop();
    EXPECT_EQ(next, steps.size()) << "the exchange window closed before the last step";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    CheckReads();
    CheckGrids(correct);
  }

  void CheckReads() {
    EXPECT_TRUE(opening->messages.isEmpty()) << opening->messages.join(u'|').toStdString();
    ASSERT_GE(firstRead.size(), 5);
    EXPECT_EQ(firstRead.mid(0, 5), (QList<int>{0, 1, 2, 3, 4}));
    const std::set<int> first(firstRead.begin(), firstRead.end());
    for (const SetPlan& s : kSets)
      for (int page : RecordPages(s.code, s.count)) EXPECT_TRUE(first.count(page)) << "set " << s.code << " page " << page;
    for (int n : kAlarmDays) EXPECT_TRUE(first.count(Cell(5, archives::kAreaFirstPage) + n)) << "daily alarm page of day " << n;
    // Codes 2, 3, 4, 5 (with the daily box), 6, 9, 11 and 12.
    EXPECT_EQ(firstSelFile, QStringLiteral("00111110010110\r\n"));

    ASSERT_GE(secondRead.size(), 5);
    EXPECT_EQ(secondRead.mid(0, 5), (QList<int>{0, 1, 2, 3, 4}));
    const int hourFirst = Cell(2, archives::kAreaFirstPage);
    const int hourLast = hourFirst + Cell(2, archives::kAreaPages) - 1;
    for (int page : secondRead) EXPECT_FALSE(page >= hourFirst && page <= hourLast) << "hourly page " << page << " read again";
    EXPECT_EQ(secondSelFile, QStringLiteral("00011110010110\r\n"));
    EXPECT_TRUE(opening->opened.contains(QStringLiteral("TfWrRdEEp:2"))) << "the progress window in its file mode";
  }

  // Every record position of a page read gives a row: the record's number, date and time,
  // or nothing for a record that fails its CRC.
  void CheckGrids(params::TCorrect& correct) {
    const auto& rec = ctx.Part<params::CorrectRecord>();
    for (const SetPlan& s : kSets) {
      if (s.code == 12) continue;
      const QString name = archives::ArcGridName(Area(s.code));
      SCOPED_TRACE(name.toStdString());
      const shell::GridModel& g = rec.Grid(name);
      const int pages = int(RecordPages(s.code, s.count).size());
      EXPECT_EQ(g.RowCount(), 3 + pages * Cell(s.code, archives::kAreaPerPage));
      EXPECT_EQ(g.Row(), 1) << "the grids stand on their first row";
      for (int n = 0; n < s.count; ++n) {
        const quint32 t = kT0 + s.step * quint32(n);
        if (s.code == 2 && n == kBadHourly) {
          EXPECT_EQ(g.RowTexts(n + 1).join(QString()), QString()) << "the record with the bad CRC gives an empty row";
          continue;
        }
        EXPECT_EQ(g.Cell(0, n + 1), QString::number(n)) << n;
        EXPECT_EQ(g.Cell(1, n + 1), DateOf(t)) << n;
        EXPECT_EQ(g.Cell(2, n + 1), TimeOf(t)) << n;
      }
      const int empty = s.count + 1;  // the first position after the newest record
      EXPECT_EQ(g.RowTexts(empty).join(QString()), QString()) << "an unused position gives an empty row";
    }
    // Alarm grids: one row per alarm entry of a record read.
    const shell::GridModel& hourAlarms = rec.Grid(QStringLiteral("strGr_AlHour"));
    ASSERT_EQ(hourAlarms.RowCount(), 3 + 3);
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(hourAlarms.Cell(0, n + 1), QString::number(n));
      EXPECT_EQ(hourAlarms.Cell(16, n + 1), QString::number(n + 1)) << "entry number";
    }
    const shell::GridModel& dayAlarms = rec.Grid(QStringLiteral("StringGrid4"));
    ASSERT_EQ(dayAlarms.RowCount(), 3 + 4);
    const QStringList entries = {"2", "7", "2", "7"};
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(dayAlarms.Cell(0, r), QString::number(kAlarmDays[(r - 1) / 2])) << r;
      EXPECT_EQ(dayAlarms.Cell(16, r), entries[r - 1]) << r;
    }
    // The parameters window shows the rows of its grids.
    auto* hourly = correct.findChild<QTableView*>(QStringLiteral("StringGrid6"));
    ASSERT_NE(hourly, nullptr);
    EXPECT_EQ(hourly->model()->rowCount(), rec.Grid(QStringLiteral("StringGrid6")).RowCount());
    EXPECT_EQ(hourly->model()->index(1, 1).data().toString(), DateOf(kT0));
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::OpeningUi* opening = nullptr;
  sim::PagedCorrector dev;  // the device, as it is served
  bool byScreenReader = false;  // the boxes ticked through the accessibility toggle action, else by mouse
  QList<int> firstRead, secondRead;
  QString firstSelFile, secondSelFile;
};

// Over the in-process link: the pages as the simulator saw the requests.
class ExchangeThroughTheWindowsInProcess : public ExchangeThroughTheWindows {
 protected:
  void SetUp() override {
    link = std::make_unique<testsupport::PagedSimLink>(ctx);
    ExchangeThroughTheWindows::SetUp();
    link->dev = dev;
    link->dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
  }
  QList<int> PagesRequested() override { return link->dev.pageRequests; }
  void ClearRequests() override { link->dev.pageRequests.clear(); }
  std::unique_ptr<testsupport::PagedSimLink> link;
};

TEST_F(ExchangeThroughTheWindowsInProcess, SelectiveReadsTakeTheBoxesAndTheFileFillsTheGrids) { Run(); }

// The same reads with the boxes toggled as a screen reader toggles them.
TEST_F(ExchangeThroughTheWindowsInProcess, BoxesToggledThroughAccessibilityChooseTheReads) {
  byScreenReader = true;
  Run();
}

// Over the real serial port: tavo-sim --paged serving the device's pages on a socat pair;
// the pages as the program sent their requests.
class ExchangeThroughTheWindowsOnAPty : public ExchangeThroughTheWindows {
 protected:
  void SetUp() override {
    ExchangeThroughTheWindows::SetUp();
    const QString image = home.Path(QStringLiteral("sim\\device.prb"));
    ASSERT_TRUE(sim::WritePageFileImage(dev, image));
    const QString simSide = home.Path(QStringLiteral("simside"));
    ASSERT_TRUE(pair.Start(home.Path(QStringLiteral("Ports/COM1")), simSide)) << "socat made no pair";
    ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE, {"--paged", "--tty", simSide, "--baud", "115200", "--pages", image}));
    auto& s = ctx.Part<shell::SettingsRecord>();
    s.SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(shell::SettingsRecord::pRSV_Speed, QStringLiteral("115200"));
    auto& log = ctx.Part<devlink::NewLinkHooks>().LogSentFrame;
    log = [this, frameLog = log](const QByteArray& frame) {
      if (frame.size() == 4 && (quint8(frame[0]) & 0x80)) sent << (((quint8(frame[0]) & 0x7F) << 8) | quint8(frame[1]));
      if (frameLog) frameLog(frame);
    };
  }
  QList<int> PagesRequested() override { return sent; }
  void ClearRequests() override { sent.clear(); }
  PtyPair pair;
  ServingProcess simulator;
  QList<int> sent;
};

TEST_F(ExchangeThroughTheWindowsOnAPty, SelectiveReadsTakeTheBoxesAndTheFileFillsTheGrids) { Run(); }

// A page file that cannot be opened ends the file mode with the file error instead of a
// load of nothing that looks finished.
TEST(PageFileMode, AFileThatCannotBeOpenedEndsWithTheFileError) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto ui = std::make_unique<testsupport::OpeningUi>(ctx);
  testsupport::OpeningUi& opening = *ui;
  ctx.SetUi(std::move(ui));
  archives::RegisterPagedLine(ctx);
  archives::RegisterExchange(ctx);
  shell::TMenuCorr owner(ctx);
  archives::ArchiveWindows windows(ctx, owner);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "the progress window did not close";
    while (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) m->done(QDialog::Rejected);
  });
  guard.start(20000);
  ctx.Part<params::CorrectHooks>().OpenPrbImage(home.Path(QStringLiteral("EEx_NewC\\pb_Nt000001.prb")));
  guard.stop();
  EXPECT_EQ(opening.opened, QStringList{QStringLiteral("TfWrRdEEp:2")});
  EXPECT_EQ(opening.messages, QStringList{QStringLiteral("ОШИБКА файла ")});
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0);
}

}  // namespace
