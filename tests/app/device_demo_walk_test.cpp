// A newcomer's run of device demos of the README (./scripts/run.sh --demo --plh, uVor --demo): the edition the script starts, the simulator it serves on COM1
// (tavo-sim on a pseudo-terminal through the real QSerialPort path, unpaced), and only what
// the windows offer: the device window opens (the PLH device is read and its parameters
// shown), in one run of the program that ends through its own exit.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "walk_through_fixture.h"

namespace {

using namespace apptest;

// The main window has started and offers its device menu.
bool MainWindowReady() {
  QAction* item = apptest::Item(Shown(QStringLiteral("TMenuCorr")), "noTuning");
  return item && item->isEnabled() && !Front();
}

// The paged-memory exchange window in front, ready to read.
bool ExchangeReady() {
  auto* read = In<QToolButton>(Front(), "TB_rdPPar");
  return FrontIs("fRS_NewC") && read && read->isVisible() && read->isEnabled();
}

QString FieldText(QWidget* window, const char* name) {
  if (auto* e = In<QLineEdit>(window, name)) return e->text();
  if (auto* l = In<QLabel>(window, name)) return l->text();
  return {};
}

void PrintBoxes(const apptest::Person& person) {
  for (const auto& b : person.boxes()) std::cout << "box [" << b.step.toStdString() << "] " << b.text.toStdString() << "\n";
}

// ./scripts/run.sh --demo --plh: the PLH edition reads the PLH device in its exchange window
// and shows its parameters.
TEST(DeviceDemoWalk, PlhDeviceReadInTheExchangeWindow) {
  apptest::NewcomerRun run("nTavo_T", {QStringLiteral("--demo-data"), QStringLiteral("--plh"), QStringLiteral("--admin-password"), QStringLiteral("4321")});
  ASSERT_TRUE(run.SimulatorServes());
  apptest::Person person;
  person.Then("the main window: its device menu", MainWindowReady,
              [] { Trigger(Shown(QStringLiteral("TMenuCorr")), "noTuning"); });
  person.Then("the parameters window: the exchange window", [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TCorrect")), "newCorr"); });
  person.Then("the exchange window: Параметры", ExchangeReady, [] { Click(Front(), "TB_rdPPar"); });
  person.Then("the device's parameters are read: Выход",
              [] { return ExchangeReady() && In<QToolButton>(Front(), "TB_rdPPar")->isEnabled() &&
                          FieldText(Shown(QStringLiteral("TCorrect")), "StaticText1") != QStringLiteral("X"); },
              [] { Click(Front(), "TB_Exit"); }, 60000);
  person.Then("ВЫХОД ends the program", [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TCorrect")), "N5"); });
  EXPECT_TRUE(person.Run(120000));
  EXPECT_TRUE(person.ErrorBoxes().isEmpty()) << person.ErrorBoxes().join(u'\n').toStdString();
  PrintBoxes(person);
}

// ./scripts/run.sh uVor --demo: the uVor edition opens its device window with the modem-controller
// on COM1.
TEST(DeviceDemoWalk, UvorWindowOpensAndItsExitEndsTheProgram) {
  apptest::NewcomerRun run("uVor", {QStringLiteral("--uvor"), QStringLiteral("--log-script"),
                                    QStringLiteral(TAVO_SOURCE_DIR "/resources/demo/uvor_modem_log.txt")});
  ASSERT_TRUE(run.SimulatorServes());
  apptest::Person person;
  person.Then("the main window: its device menu", MainWindowReady,
              [] { Trigger(Shown(QStringLiteral("TMenuCorr")), "noTuning"); });
  person.Then("the uVor window opens; ВЫХОД ends the program", [] { return FrontIs("fUVOR"); },
              [] { Click(Front(), "TB_Exit"); });
  EXPECT_TRUE(person.Run(120000));
  PrintBoxes(person);
}

}  // namespace
