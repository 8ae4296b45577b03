/*
 * Drives two dialogs against the fixture's context. What would need a person or the desktop is
 * replaced beforehand by hooks held in context parts: the save question gets a fixed answer and an
 * opened document is only recorded. Each test fills its context parts and files before it builds
 * the window, then checks the dialog result together with what the run left behind.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "database/write_state.h"
#include "params/correct_menu_state.h"
#include "reports/pr_xls_record.h"
#include "reports/prt_file_writer.h"
#include "reports/report_hooks.h"
#include "reports/ui/pr_xls_window.h"
#include "reports/ui/zagr_file_window.h"
#include "reports_fixture.h"
#include "shell/form_modes.h"
#include "shell/ui/desktop_services.h"
#include "support/screenshot.h"

namespace {

using namespace reportstest;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class FileWindows : public ReportsTest {
 protected:
  // Matches the accessible name or the visible text, so check boxes and push buttons share one
  // lookup; the first match wins, and nullptr means that no button fits.
  QAbstractButton* Button(QWidget& w, const QString& name) {
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
      if (b->accessibleName() == name || b->text() == name) return b;
    return nullptr;
  }
};

TEST_F(FileWindows, ExportWindowNamesItsControlsAndOpensTheSavedWorkbook) {
  QStringList opened;
  ctx().Part<shell::DesktopServices>().OpenDocument = [&opened](const QString& path) {
    opened << path;
    return true;
  };
  ctx().Part<reports::ReportHooks>().AskSaveFile = [this](const reports::SaveAsk&) {
    return home.Path(QStringLiteral("Excel/w.xls"));
  };
  home.Write(QStringLiteral("Excel/keep"), "");
  reports::TPrXls window(ctx());
  window.show();
  EXPECT_EQ(window.windowTitle(), S("Запись файла в формате \"Excel\""));
  for (const char* box : {"Часовой архив", "Суточный архив", "Месячный архив", "Архив аварий", "Архив вмешательств",
                          "Оперативный архив"}) {
    QAbstractButton* b = Button(window, S(box));
    ASSERT_NE(b, nullptr) << box;
    EXPECT_TRUE(b->isChecked()) << box;
  }
  ASSERT_NE(Button(window, S("Стоп")), nullptr);
  EXPECT_FALSE(Button(window, S("Стоп"))->isEnabled());
  EXPECT_TRUE(SaveScreenshot(window, QStringLiteral("TPrXls")));
  Button(window, S("Запись"))->click();
  // The save hook answers with w.xls, yet the path opened ends in w.xlsx, so the extension changes
  // between the answer and the opening. Comparing the whole list also proves a single opening.
  EXPECT_EQ(opened, QStringList{home.Path(QStringLiteral("Excel/w.xlsx"))});
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(FileWindows, ReportFileWindowLoadsAndAsksForTheDatabaseWrite) {
  ctx().shell.BDEnabled = 1;
  cor().SetText(params::StaticText2, S("ТАВО-1.02  W46a"));
  auto& hourly = cor().Grid(QStringLiteral("StringGrid6"));
  hourly.SetColCount(7);
  hourly.SetCell(6, 0, S("Vстд(м.куб)"));
  // Written from the texts and grid cells set just above, so those have to come first; the window
  // then loads this same path.
  ASSERT_TRUE(reports::WritePrtFile(ctx(), home.Path(QStringLiteral("Report/b.prt"))));
  cor().OpenDialog1FileName = home.Path(QStringLiteral("Report/b.prt"));
  ctx().Part<params::CorMenuState>().PrtFileMode = 1;
  ctx().Part<shell::FormModes>().ZagrFileName = S("Файл: b.prt");
  reports::TZagrFile window(ctx());
  // Must be started before exec, which blocks until the dialog closes. With the window as context
  // object, a call still pending is dropped once the window is destroyed.
  QTimer::singleShot(5000, &window, &QDialog::reject);  // a window that never closes fails below
  EXPECT_EQ(window.exec(), QDialog::Accepted);
  EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
  EXPECT_EQ(ctx().Part<database::WriteState>().DbWritePending, 1);
  EXPECT_EQ(ctx().Part<database::WriteState>().DataSrcKind, 4);
}

}  // namespace
