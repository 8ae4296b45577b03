// The paged-memory demo as a person meets it in the base edition: the program's whole
// registration and windows, the demo metering point of tavo-sim --paged --demo-data behind the
// in-process link; the parameters window's ТАВО-N, a selective read of the hourly, daily and
// monthly archives, then the parameters window's ОТЧЕТ and ПРОСМОТР of a day.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

#include "archives/paged/page_file.h"
#include "archives/paged/rs_newc_record.h"
#include "link/serial_facade.h"
#include "program_home.h"
#include "reports/print_ku_record.h"
#include "shell/caption_tables.h"
#include "shell/clock.h"
#include "shell/main_hooks.h"
#include "sim/demo_site_paged.h"
#include "support/opening_ui.h"
#include "support/paged_sim_link.h"
#include "support/report_cells.h"

namespace {

using testsupport::ReportCells;

using X = archives::RsNewCRecord;
using P = reports::PrintKuRecord;

// A step of the person's, taken when the window in front (a modal one, or none) is the one
// named; each runs from its own timer event, so a window it opens does not hold up the script.
struct Step {
  const char* front;  // objectName of the active modal window, or "" for none
  std::function<void(QWidget*)> act;
};

// The program of one run: the parameters window opens once and its closing ends the run.
class PagedDemoProgram {
 public:
  const QDateTime now{QDate(2026, 12, 21), QTime(13, 30)};

  PagedDemoProgram() {
    ctx.shell.ProgEdition = 0;  // nTavo_B, which keeps no database
    ctx.shell.BDEnabled = 0;
    ctx.shell.LangUI = 2;
    auto ui = std::make_unique<testsupport::OpeningUi>(ctx);
    opening = ui.get();
    ctx.SetUi(std::move(ui));
    ctx.SetClock(std::make_unique<shell::FixedClock>(now));
    sim::IdentSpec id;
    id.serN = 4711;
    link.dev.SetIdent(id);
    sim::LoadDemoSitePaged(link.dev, now);
  }
  ~PagedDemoProgram() { ctx.Part<devlink::SerialFacade>().ClosePortRS(); }

  static QWidget* Front() { return QApplication::activeModalWidget(); }
  template <class W>
  static W* Find(QWidget* in, const QString& name) {
    W* w = in->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void Tick(QWidget* window, X::Id box) {
    auto* b = Find<QCheckBox>(window, ctx.Part<X>().Name(box));
    if (b && !b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void Click(QWidget* window, X::Id button) {
    if (auto* b = Find<QToolButton>(window, ctx.Part<X>().Name(button))) QTest::mouseClick(b, Qt::LeftButton);
  }
  static void Trigger(QWidget* window, const char* action) {
    if (auto* a = Find<QAction>(window, QString::fromLatin1(action))) a->trigger();
  }

  // Runs the steps inside the parameters window's own loop, as the main window shows it.
  void Run(const QList<Step>& steps) {
    qsizetype next = 0;
    bool busy = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
      if (busy || next >= steps.size()) return;
      QWidget* front = Front();
      const QString want = QString::fromLatin1(steps[next].front);
      if (want.isEmpty() ? front != nullptr : !front || front->objectName() != want) return;
      if (want == QLatin1String("fRS_NewC") && ctx.Part<X>().RS_NewCReady != 1) return;
      if (want == QLatin1String("TPrint_ku") && ctx.Part<P>().Enabled(P::Timer_Init)) return;
      busy = true;
      QTimer::singleShot(0, [&, front] {
        // A step that opens a modal window returns only when it closes: the next one may go.
        const qsizetype step = next++;
        busy = false;
        steps[step].act(front ? front : Correct());
      });
    });
    script.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "stuck before step " << next << ", in front "
                    << (Front() ? Front()->objectName().toStdString() : "nothing");
      ctx.Part<archives::PageFileState>().FileStepDone = 1;
      while (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) m->done(QDialog::Rejected);
      if (QWidget* c = Correct()) c->close();
    });
    guard.start(120000);
    ctx.Part<shell::MainHooks>().ShowCorrect();
    guard.stop();
    script.stop();
    EXPECT_EQ(next, steps.size());
  }
  static QWidget* Correct() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TCorrect") && w->isVisible()) return w;
    return nullptr;
  }

  apptest::ProgramHome home{"nTavo_B"};
  shell::AppContext& ctx = home.ctx();
  testsupport::OpeningUi* opening = nullptr;
  testsupport::PagedSimLink link{ctx};
};

// The report reads the archives the parameters window holds. A selective read stores the
// device's pages in its page file and loads only its identification and parameters: left by
// "Выход", the report finds no archive. "Из файла" loads the page file just read into the
// window's archive grids, and the day report then holds the 24 hours of the gas day from the
// contract hour, with a day total that is the sum of its rows.
TEST(PagedDemoReport, TheDayReportTakesTheArchivesTheReadLoadsFromItsFile) {
  const struct {
    const char* name;
    X::Id leave;
    bool reported;
  } cases[] = {{"Выход after the read", X::TB_Exit, false}, {"Из файла after the read", X::TB_rdFile, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDemoProgram program;
    shell::AppContext& ctx = program.ctx;
    QStringList preview;
    const QList<Step> steps = {
        {"", [](QWidget* w) { PagedDemoProgram::Trigger(w, "newCorr"); }},
        {"fRS_NewC",
         [&program](QWidget* w) {
           for (X::Id box : {X::cbArcHour, X::cbArcDay, X::cbArcMon}) program.Tick(w, box);
           program.Click(w, X::TB_rdSelCorr);
         }},
        {"fRS_NewC", [&program, &c](QWidget* w) { program.Click(w, c.leave); }},
        {"", [](QWidget* w) { PagedDemoProgram::Trigger(w, "N14"); }},
        {"TPrint_ku",
         [&ctx, &program, &preview](QWidget* w) {
           P& rec = ctx.Part<P>();
           rec.SetRadio(P::RadioButton1);
           rec.SetRadio(P::RadioButton3);
           rec.SetText(P::DatePickerBeg, QStringLiteral("15.12.2026"));
           rec.SetText(P::DatePickerEnd, QStringLiteral("15.12.2026"));
           program.opening->messages.clear();
           PagedDemoProgram::Trigger(w, "N2");
           preview = PagedDemoProgram::Find<QPlainTextEdit>(w, QStringLiteral("RichEdit1"))->toPlainText().split(u'\n');
           PagedDemoProgram::Trigger(w, "N8");
         }},
        {"", [](QWidget* w) { w->close(); }},
    };
    program.Run(steps);
    const QStringList& messages = program.opening->messages;
    EXPECT_EQ(messages.contains(shell::WaitArcCaps.Text(2, 2)), !c.reported) << messages.join('|').toStdString();
    if (!c.reported) continue;
    double work = 0, std = 0;
    QStringList hours;
    QString total;
    for (const QString& l : preview) {
      const QStringList cells = ReportCells(l);
      if (cells.size() > 3 && (cells[0] == "15.12.2026" || cells[0] == "16.12.2026")) {
        hours << cells[0] + " " + cells[1];
        work += cells[2].toDouble();
        std += cells[3].toDouble();
      }
      if (l.startsWith(QStringLiteral(u"|Итого за сутки:"))) total = l;
    }
    ASSERT_EQ(hours.size(), 24) << preview.join('\n').toStdString();
    EXPECT_EQ(hours.first(), "15.12.2026 09:00");
    EXPECT_EQ(hours.last(), "16.12.2026 08:00");
    const QStringList t = ReportCells(total.mid(total.indexOf(QLatin1Char('|'), 1)));
    ASSERT_GE(t.size(), 2) << preview.join('\n').toStdString();
    // Each hour is rounded to hundredths on its row.
    EXPECT_NEAR(t[0].toDouble(), work, 0.121) << total.toStdString();
    EXPECT_NEAR(t[1].toDouble(), std, 0.121) << total.toStdString();
  }
}

}  // namespace
