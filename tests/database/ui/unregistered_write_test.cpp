#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include "../write_fixture.h"
#include "database/db_register.h"
#include "database/queries.h"
#include "database/ui/config_windows.h"
#include "database/ui/wait_wr_window.h"
#include "database/write_request.h"
#include "shell/delay_ms.h"
#include "support/opening_ui.h"

namespace {

// A corrector read over the cable but not yet registered: the write request opens the
// configurator, its save registers the corrector, and the write window then stores the read.
TEST(UnregisteredWrite, TheConfiguratorRegistersTheCorrectorAndTheReadIsWritten) {
  dbtest::WriteHome home;
  auto ui = std::make_unique<testsupport::OpeningUi>(home.ctx());
  testsupport::OpeningUi& opening = *ui;
  home.ctx().SetUi(std::move(ui));
  database::RegisterDatabase(home.ctx());
  database::RegisterWaitWrWindow(home.ctx());
  QWidget owner;
  database::ConfigWindows windows(home.ctx(), owner);
  home.SetGrid("StringGrid6", {dbtest::HourRow(1, 10), dbtest::HourRow(2, 11)});

  // The person saves the configurator as soon as it is in front.
  QString front;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != QLatin1String("TfEdCorBD")) return;
    person.stop();
    front = w->objectName();
    for (QAction* a : w->findChild<QMenuBar*>()->actions())
      if (a->objectName() == QLatin1String("saveCorBD")) a->trigger();
  });
  person.start(20);
  database::StartWrBD(home.ctx(), 5);
  for (int i = 0; i < 200 && home.Stored(database::kind::nHour).size() < 2; ++i) shell::DelayMs(20);
  EXPECT_EQ(front, "TfEdCorBD");
  EXPECT_EQ(opening.opened, QStringList({"TfEdCorBD:0", "TWaitWr_BD:0"}));
  EXPECT_TRUE(database::SelCorBD(home.ctx(), home.Id()));
  EXPECT_EQ(home.Stored(database::kind::nHour).size(), 2);
  EXPECT_EQ(home.ws().DbWritePending, 0);
  EXPECT_TRUE(opening.messages.isEmpty()) << opening.messages.join("; ").toStdString();
}

}  // namespace
