/*
 * Opens the two real uVor table windows on the simulated device and checks that their widgets show
 * what the logic behind them holds. Each test shows the window, runs simulated time until tInit is
 * done, lets Qt process its events, and then finds the controls by object name. Closing is tested
 * as well, because it must release the shared link state.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "devices/uvor/sim_request.h"
#include "devices/uvor/ui/table_windows.h"
#include "support/screenshot.h"
#include "uvor_tables_fixture.h"

namespace {

class TableWindows : public uvortest::UvorTablesFixture {};

TEST_F(TableWindows, TheSimWindowShowsItsControlsAndLog) {
  // QPointer turns null if the window deletes itself on closing, so the delete at the end is
  // harmless either way.
  QPointer<devices::TfWrSIM_Ph> w = new devices::TfWrSIM_Ph(ctx);
  w->show();
  time.Run([this] { return !sim().tInit.IsActive(); });
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Запись SIM"));
  auto* country = w->findChild<QComboBox*>(QStringLiteral("cbCountry"));
  auto* code = w->findChild<QLineEdit*>(QStringLiteral("leCode"));
  auto* start = w->findChild<QPushButton*>(QStringLiteral("bbStart"));
  auto* log = w->findChild<QTextEdit*>(QStringLiteral("reLog"));
  ASSERT_TRUE(country && code && start && log);
  EXPECT_EQ(country->currentText(), QStringLiteral("UA"));
  EXPECT_EQ(code->text(), QStringLiteral("*161#"));
  EXPECT_EQ(start->text(), QStringLiteral("Старт"));
  country->setCurrentIndex(devices::kSimUssd);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits it
  // itself.
  emit country->activated(devices::kSimUssd);
  start->click();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Ошибка параметров!")});
  EXPECT_TRUE(log->toPlainText().contains(QStringLiteral("Старт автозаписи номера карты SIM-1")));
  EXPECT_GE(w->width(), 400);
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_sim_window")));
  w->reject();
  EXPECT_EQ(qzm().SimWinOpen, 0);
  delete w;
}

TEST_F(TableWindows, TheTableWindowShowsTheReadTable) {
  dev.identText = "uVoU-52-07";
  // Has to come before the window: it leaves the engine open but hidden, and the table is read
  // through it.
  devices::StartCsdGprsLinkCheck(ctx);
  ASSERT_TRUE(engine().IsHidden());
  QPointer<devices::TfCSD_GPRS> w = new devices::TfCSD_GPRS(ctx);
  w->show();
  time.Run([this] { return !table().tInit.IsActive(); });
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Таблица разрешений CSD-GPRS"));
  auto* grid = w->findChild<QTableView*>(QStringLiteral("sgCSD_GPRS"));
  auto* timeout = w->findChild<QLineEdit*>(QStringLiteral("leTime_Out"));
  ASSERT_TRUE(grid && timeout);
  // The headings are ordinary data in row 0, so the 17 rows are one of headings and 16 of the
  // table.
  EXPECT_EQ(grid->model()->rowCount(), 17);
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("ном. телефона"));
  EXPECT_EQ(timeout->text(), QStringLiteral("48")) << "the simulator's page of zeros";
  EXPECT_EQ(RequestCodes().last(), 204);
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_csd_gprs_window")));
  // The hidden engine has no window the user could close, so closing the table must end it.
  w->reject();
  EXPECT_FALSE(engine().IsOpen()) << "closing the table closes the hidden engine";
  delete w;
}

}  // namespace
