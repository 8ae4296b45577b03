/*
 * Edits a corrector's link settings and a gas through their editors and checks that each save
 * reaches the database by way of the wait window. The fixture registers the database, then
 * installs an opener that notes the operation number and runs the window modally. A save therefore
 * gets control back from the opener only after the window has closed, and the tests can read the
 * stored rows at once.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "../config_fixture.h"
#include "archives/paged/device_lists.h"
#include "database/db_register.h"
#include "shell/main_hooks.h"
#include "shell/ui/wr_bd_form.h"
#include "shell/wr_bd_state.h"
#include "support/opening_ui.h"

namespace {

// The configurator and the gas editor with the database's slots: their writes run as the
// wait window's operations 3 and 4 (SQLite through Qt SQL).
struct OperationsHome : dbtest::ConfigHome {
  // Borrowed: the context owns the object once SetUi has taken it.
  testsupport::OpeningUi* opening = nullptr;
  QList<int> operations;
  OperationsHome() {
    auto ui = std::make_unique<testsupport::OpeningUi>(ctx());
    opening = ui.get();
    ctx().SetUi(std::move(ui));
    database::RegisterDatabase(ctx());
    ctx().Part<shell::MainHooks>().FormOpeners.insert("TWr_BD", [this](int op) {
      operations << op;
      shell::TWr_BD window(ctx(), quint8(op));
      // Ends a stuck operation after 10 seconds instead of hanging the test; with the window as
      // context, the call is dropped if the window is destroyed sooner.
      QTimer::singleShot(10000, &window, [&] { window.done(0); });
      window.exec();
    });
  }
};

TEST(WrBDOperations, TheConfiguratorsChangedLinkSettingsAreWrittenBehindTheWaitWindow) {
  OperationsHome home;
  const database::LinkCfg links = dbtest::DefaultLinks("owner");
  ASSERT_TRUE(home.RegisterLinks("123456", links));
  database::PrepareEdCorBD(home.ctx(), 1);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  home.rec().SetText(database::EdCorBDRecord::LabeledEdit_TelCor, "0441234567");
  ASSERT_TRUE(database::saveCorBD(home.ctx()));
  EXPECT_EQ(home.operations, QList<int>{3});
  EXPECT_EQ(home.ctx().Part<shell::WrBDState>().WrBDText, archives::GetCorIdent(home.ctx()));
  database::LinkCfg changed = links;
  // The phone number is element 5; comparing the whole list also catches a save that alters
  // another setting.
  changed[5] = "0441234567";
  EXPECT_EQ(home.LinkFields(1), dbtest::ToList(changed));
}

TEST(WrBDOperations, TheGasEditorsChangesAreWrittenBehindTheWaitWindow) {
  OperationsHome home;
  home.AddGas("A", "0.68");
  database::SelAllGas(home.ctx());
  database::PrepareEdGas(home.ctx(), 1);
  database::EdGasInit(home.ctx());
  home.gasRec().SetText(database::EdGasRecord::LabeledEdit_NameGas, "C");
  ASSERT_TRUE(database::ChGasClick(home.ctx()));
  EXPECT_EQ(home.operations, QList<int>{4});
  const QList<QVariantMap> rows = home.Gases();
  // Stops the test before rows[1] is read if the row is absent.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(home.GasAt(rows[1], 3), "C");
  // Only the name was edited, from "A" to "C", so the 0.68 must survive the save.
  EXPECT_EQ(home.GasAt(rows[1], 4), "0.68");
}

}  // namespace
