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
    {"platform::DatabaseEngine::DriverAvailable",
     "a replacement for tests; while empty the engine check asks Qt SQL for its SQLite driver"},
    {"params::ModbusHooks::AfterLevelTimer",
     "what follows a granted access level is the exchange window's close timer (StartCloseWin); nothing else"},
    {"shell::Hooks::ClearArcDecodeByte",
     "no reading window keeps an archive-decoding byte; a new context starts with every state cleared"},
    {"archives::ExchWindowHooks::TakeModemMode", "no routine calls it"},
    {"archives::ExchWindowHooks::SetModemLinkMode", "no routine calls it"},
    {"archives::ExchWindowHooks::ClosePortCor", "no routine calls it; the exchange closes the port through the link"},
    // Filled by a window while it is open, and called only from its own work.
    {"params::CorrectHooks::CloseRS_NewC", "filled by the exchange window TfRS_NewC while it is open"},
    {"archives::KeyHooks::CloseDrnWindow", "filled by the memory-key window while it is open"},
    {"archives::ExchWindowHooks::CloseWrRdEEp", "filled by the progress window TfWrRdEEp while it is open"},
    {"archives::PageHooks::StopProgressTimer", "filled by the progress window TfWrRdEEp while it is open"},
    {"reports::CorReportHooks::ResumeAlarmGr", "filled by the report progress window while a group alarm report runs"},
    {"dbreports::ChartHooks::CloseMakeGrafMK", "filled by the chart set-up window TfMakeGrafMK while it is open"},
    {"devices::XmcHooks::MoveMainWindowTop", "filled by the telemetry corrector window TfTavoTM_C while it is open"},
};

// Slots whose work is not built yet, each with what is missing; filling one fails the test
// until it leaves this list.
const std::map<QString, const char*> kNotBuiltYet = {
    {"archives::AlarmHooks::SetSoundButtonImage",
     "the polling console's record does not hold the images of its tool buttons"},
    {"params::Hooks::SetLinkState",
     "which link-state byte the parameters window's reset sets to 1 is open (the link data mode or the modem "
     "link flag)"},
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
  QSet<QString> listedSeenEmpty;
  for (int edition = 0; edition < shell::EditionExeNames.Size(); ++edition) {
    const QString name = shell::EditionExeNames.Text(edition);
    testsupport::TempHome home;
    home.ctx().shell.ExeFileName = name;
    app::RegisterProgram(home.ctx());
    app::ProgramWindows windows(home.ctx());
    ASSERT_EQ(home.ctx().shell.ProgEdition, edition) << name.toStdString();
    for (const QString& entry : EmptySlots(home.ctx(), name)) {
      if (kEmptyByDesign.count(SlotOf(entry)) || kNotBuiltYet.count(SlotOf(entry)))
        listedSeenEmpty << SlotOf(entry);
      else
        unexpected << entry;
    }
  }
  EXPECT_TRUE(unexpected.isEmpty()) << "slots no registration fills:\n" << unexpected.join('\n').toStdString();
  // A listed slot that every edition fills leaves its list.
  for (const auto* list : {&kEmptyByDesign, &kNotBuiltYet})
    for (const auto& [slot, reason] : *list)
      EXPECT_TRUE(listedSeenEmpty.contains(slot)) << slot.toStdString() << " is filled now; " << reason;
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
