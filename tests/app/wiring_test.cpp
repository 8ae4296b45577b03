#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <map>

#include "app/hook_slots.h"
#include "app/program.h"
#include "shell/caption_tables.h"
#include "support/temp_home.h"

namespace {

// The slots that the program's own registration leaves empty on purpose, with the reason.
const std::map<QString, const char*> kEmptyByDesign = {
    {"devices::CalAccessRuleSlot::rule",
     "the device's calibration access rules are withheld from the program; without one the access exchange is "
     "not offered"},
};

// "set::slot" of every empty slot of the context, with the edition's start name.
QStringList EmptySlots(shell::AppContext& ctx, const QString& edition) {
  QStringList empty;
  for (const app::HookSetEntry& set : app::ProgramHookSets()) {
    const QString name = QString::fromLatin1(set.name);
    set.walk(ctx, [&](const char* slot, bool filled) {
      if (!filled) empty << name + "::" + QString::fromLatin1(slot) + " (" + edition + ")";
    });
  }
  return empty;
}

QString SlotOf(const QString& entry) { return entry.left(entry.indexOf(u' ')); }

TEST(Wiring, EverySlotIsFilledByTheProgramInEveryEdition) {
  QStringList unexpected;
  QSet<QString> designedSeenEmpty;
  for (int edition = 0; edition < shell::EditionExeNames.Size(); ++edition) {
    const QString name = shell::EditionExeNames.Text(edition);
    testsupport::TempHome home;
    home.ctx().shell.ExeFileName = name;
    app::RegisterProgram(home.ctx());
    app::ProgramWindows windows(home.ctx());
    ASSERT_EQ(home.ctx().shell.ProgEdition, edition) << name.toStdString();
    for (const QString& entry : EmptySlots(home.ctx(), name)) {
      if (kEmptyByDesign.count(SlotOf(entry)))
        designedSeenEmpty << SlotOf(entry);
      else
        unexpected << entry;
    }
  }
  EXPECT_TRUE(unexpected.isEmpty()) << "slots no registration fills:\n" << unexpected.join('\n').toStdString();
  // A slot on the list that every edition fills is no longer empty by design.
  for (const auto& [slot, reason] : kEmptyByDesign)
    EXPECT_TRUE(designedSeenEmpty.contains(slot)) << slot.toStdString() << " is filled now; " << reason;
}

// The list holds the sets of every subsystem, the link's handler slots among them, once each.
TEST(Wiring, TheListCoversTheHookSetsOfEverySubsystem) {
  QSet<QString> sets;
  for (const app::HookSetEntry& set : app::ProgramHookSets()) {
    const QString name = QString::fromLatin1(set.name);
    EXPECT_FALSE(sets.contains(name)) << name.toStdString() << " is listed twice";
    sets << name;
  }
  for (const char* set : {"shell::Hooks", "shell::MainHooks", "platform::PrinterAccess", "devlink::Handlers",
                          "devlink::NewLinkHooks", "params::Hooks", "params::ModbusHooks", "archives::PageHooks",
                          "database::CorConfigHooks", "polling::ConsoleHooks", "reports::ReportHooks",
                          "dbreports::ChartHooks", "devices::UvorHooks", "devices::CalAccessRuleSlot"})
    EXPECT_TRUE(sets.contains(QString::fromLatin1(set))) << set;
}

}  // namespace
