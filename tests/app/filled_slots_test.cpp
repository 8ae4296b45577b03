#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "archives/classic/archive_state.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/page_steps.h"
#include "archives/paged/page_request.h"
#include "archives/paged/read_operations.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/paged/wr_rd_eep.h"
#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "database/cor_config.h"
#include "database/cor_config_record.h"
#include "database/queries.h"
#include "database/registry_lists.h"
#include "database/ui/bdmesk_window.h"
#include "link/modbus_exceptions.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "params/reg_map.h"
#include "params/version_profile.h"
#include "polling/group_index.h"
#include "polling/manual_modem.h"
#include "program_home.h"
#include "reports/print_ku.h"
#include "shell/check_list_model.h"
#include "shell/main_hooks.h"
#include "shell/menu_corr_record.h"
#include "shell/settings_record.h"
#include "shell/str_routines.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/virtual_clock.h"

// Each case runs through the slots as the program's own registration fills them.
namespace {

namespace kind = database::kind;
using apptest::ProgramHome;

int Rows(ProgramHome& home, quint32 bit) {
  const database::DataSetBD* ds = home.ts().Of(bit).Dat.DataSet();
  return ds && ds->Active() ? ds->RecordCount() : 0;
}

// Two registered correctors, an hourly record of the first; the database window on the
// second one.
void TwoCorrectorsOnTheSecond(ProgramHome& home) {
  ASSERT_TRUE(home.Register("123456"));
  ASSERT_TRUE(home.Register("654321"));
  home.Append(kind::nHour, "t123456", {{6, 7}, {7, "04.03.2024"}, {8, "12:00"}});
  database::FillCorCheckList(home.ctx());
  database::SelAllMesk(home.ctx());
  home.ts().Of(kind::Mesk).Dat.DataSet()->Next();
  database::ShowCorTabsBD(home.ctx());
}

// N2 of the report window closes every database table of the dispatcher before the report
// runs (their lists stay as they are).
TEST(ReportWindowSlots, PreviewClosesTheDatabaseTables) {
  ProgramHome home("nTavo_D");
  TwoCorrectorsOnTheSecond(home);
  ASSERT_TRUE(home.ts().Of(kind::Mesk).T.Active());
  ASSERT_TRUE(home.ts().Of(kind::nHour).T.Active());
  reports::PrintKuMenu(home.ctx(), reports::PrintKuRecord::N2);
  EXPECT_FALSE(home.ts().Of(kind::Mesk).T.Active());
  EXPECT_FALSE(home.ts().Of(kind::nHour).T.Active());
}

// Closing the report window in the database editions: the tables close, and the database
// window turns to the device selected in the polling console.
TEST(ReportWindowSlots, ClosingShowsTheTablesOfTheConsolesDevice) {
  for (const char* edition : {"nTavo_D", "nTavo_V"}) {
    ProgramHome home(edition);
    TwoCorrectorsOnTheSecond(home);
    auto& rec = home.ctx().Part<database::BDmeskRecord>();
    ASSERT_TRUE(rec.Caption.contains(QStringLiteral(u"№654321"))) << rec.Caption.toStdString();
    ASSERT_EQ(Rows(home, kind::nHour), 0);
    home.ctx().Part<shell::CorCheckList>().SetItemIndex(0);
    reports::PrintKuClose(home.ctx());
    EXPECT_TRUE(rec.Caption.contains(QStringLiteral(u"№123456"))) << edition << " " << rec.Caption.toStdString();
    EXPECT_EQ(Rows(home, kind::nHour), 1) << edition;
  }
}

// The interventions of the newer line show the values before and after by the register's
// type; the password rows keep "XXXX".
TEST(PageSlots, InterventionsShowTheirValues) {
  ProgramHome home("uVor");
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  const archives::LayoutSel sel{10, 0, 2};
  struct Case {
    int row;
    const char* before;
    const char* after;
  };
  // Row 1 is a 32-bit integer: 01 02 03 04 little-endian is 67305985, "ABCD" 1145258561.
  const Case cases[] = {{1, "67305985", "1145258561"}, {76, "XXXX", "XXXX"}};
  for (int n = 0; n < 2; ++n) {
    const int addr = params::RegMapCell(cases[n].row, params::kRegAddr);
    sim::ArcRecordBuilder iv(4, sel);
    iv.U16(0, quint16(n)).U32(1, 86400u * 10).U8(2, quint8(addr & 0xFF)).U8(3, quint8(addr >> 8)).U8(4, 0).U8(5, 1);
    iv.Raw(8, "\x01\x02\x03\x04\x05\x06\x07\x08").Raw(9, "ABCDEFGH");
    sim::PutArcRecord(dev, 4, n, iv.Bytes());
  }
  const QString path = home.Path("EEx_NewC\\pb_004711.prb");
  ASSERT_TRUE(sim::WritePageFileImage(dev, path));
  ASSERT_TRUE(archives::OpenPageFile(home.ctx(), path));
  archives::LoadArchivesLoop(home.ctx());
  archives::ClosePageFile(home.ctx());
  shell::GridModel& grid = home.ctx().Part<params::CorrectRecord>().Grid("StringGrid2");
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(grid.Cell(5, n + 1), QString::fromLatin1(cases[n].before)) << cases[n].row;
    EXPECT_EQ(grid.Cell(6, n + 1), QString::fromLatin1(cases[n].after)) << cases[n].row;
  }
}

// The service unpack grid comes with a loaded page file only while the main window's debug
// box is ticked.
TEST(PageSlots, TheUnpackGridFollowsTheMainWindowsDebugBox) {
  for (bool debug : {true, false}) {
    ProgramHome home("uVor");
    sim::PagedCorrector dev;
    sim::IdentSpec id;
    id.serN = 4711;
    dev.SetIdent(id);
    const QString path = home.Path("EEx_NewC\\pb_004711.prb");
    ASSERT_TRUE(sim::WritePageFileImage(dev, path));
    auto& cor = home.ctx().Part<params::CorrectRecord>();
    cor.SetGridVisible(QStringLiteral("SG_RezUnPack"), !debug);
    home.ctx().Part<shell::MenuCorrRecord>().SetChecked(QStringLiteral("CheckBox_DebugCh"), debug);
    ASSERT_TRUE(archives::OpenPageFile(home.ctx(), path));
    archives::LoadArchivesLoop(home.ctx());
    archives::ClosePageFile(home.ctx());
    EXPECT_EQ(cor.GridVisible(QStringLiteral("SG_RezUnPack")), debug);
  }
}

// Each page request logs its scan line in the exchange window's log while its debug box is
// ticked, but not while a group is polled.
TEST(PageSlots, PageRequestsLogTheirScanLine) {
  for (bool polling : {false, true}) {
    ProgramHome home("nTavo_T");
    auto& rec = home.ctx().Part<archives::RsNewCRecord>();
    rec.RS_NewCReady = 1;
    rec.SetChecked(archives::RsNewCRecord::chDebug, true);
    home.ctx().Part<archives::ExchState>().PollWinOpen = polling ? 1 : 0;
    archives::PageRequestAddress(home.ctx(), 37);
    QStringList lines;
    for (const archives::LogLine& line : rec.Log()) lines << line.text;
    EXPECT_EQ(lines.filter(QStringLiteral("curStr=0037")).size(), polling ? 0 : 1) << lines.join('|').toStdString();
  }
}

// A newer-protocol corrector behind the in-process link, on the virtual clock.
struct ModbusHome : ProgramHome {
  explicit ModbusHome(const char* edition) : ProgramHome(edition) {
    ctx().SetClock(std::make_unique<testsupport::VirtualClock>());
    link = std::make_unique<testsupport::PagedSimLink>(ctx());
    link->dev.corNum = 4711;
    ctx().Part<params::ModelProfile>().NewCorFlag = 1;
    ctx().Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("004711"));
  }
  testsupport::VirtualClock& clock() { return static_cast<testsupport::VirtualClock&>(ctx().clock()); }
  void RunFor(int ms) {
    link->Pump();
    clock().RunUntil([] { return false; }, clock().Elapsed() + ms);
  }
  std::unique_ptr<testsupport::PagedSimLink> link;
};

// A Modbus exception answer ends the exchange and names the exception, the parameter and
// its register.
TEST(ModbusSlots, AnExceptionAnswerShowsItsBox) {
  ModbusHome home("nTavo_B");
  home.link->dev.faults.exception = 0x02;
  params::RdOneParameter(home.ctx(), 33);
  ASSERT_TRUE(params::SendModbusRdPar(home.ctx(), 33));
  home.RunFor(500);
  const int row = params::RegMapRowOfId(33);
  const QString expected = "Err: " + devlink::ModbusExceptionText(devlink::ModbusErrIndex(0x02)) + " №33 \"" +
                           params::RegMapCaption(row) + "\" МВ=0x" +
                           shell::IntToHexText(params::RegMapCell(row, params::kRegAddr), 4);
  ASSERT_FALSE(devlink::ModbusExceptionText(devlink::ModbusErrIndex(0x02)).isEmpty());
  EXPECT_EQ(home.ui().messages, QStringList{expected});
  EXPECT_EQ(home.ctx().Part<params::ModbusParState>().ExchStopFlag, 1);
  EXPECT_EQ(home.ctx().Part<archives::ExchState>().StepStop, 1);
}

// An answer with another corrector's number shows its box.
TEST(ModbusSlots, AnotherCorrectorsAnswerIsNamed) {
  ModbusHome home("nTavo_B");
  home.link->dev.corNum = 4712;
  ASSERT_TRUE(params::SendModbusRdPar(home.ctx(), 33));
  home.RunFor(500);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Не совпал номер корректора!!!")});
}

// In edition 0 an acknowledged write is read again through the single-parameter window;
// other editions do not read again.
TEST(ModbusSlots, TheBaseEditionReadsAWrittenParameterAgain) {
  for (const auto& [edition, opens] : {std::pair{"nTavo_B", 2}, std::pair{"nTavo_D", 1}}) {
    ModbusHome home(edition);
    params::WriteOneParameter(home.ctx(), 45, QStringLiteral(u"Облгаз 123"));
    ASSERT_TRUE(params::BuildParamWriteRequest(home.ctx(), 45, QStringLiteral(u"Облгаз 123")));
    home.RunFor(1000);
    EXPECT_EQ(home.ui().opened.count(QStringLiteral("TWrRd_SpP:0")), opens) << edition;
    if (opens == 2) {
      EXPECT_EQ(home.ctx().Part<params::ModbusParState>().ParWrMode, 0);
      EXPECT_EQ(home.ctx().Part<params::ModbusParState>().ModParId, 45);
    }
  }
}

// Under synchronisation the database window offers neither the configurator nor the gas
// editor; without it both are there.
TEST(ConsoleSlots, SynchronisationDisablesTheDatabaseWindowsEditors) {
  for (bool synch : {true, false}) {
    ProgramHome home("nTavo_D");
    ASSERT_TRUE(home.Register("123456"));
    database::SelAllMesk(home.ctx());
    home.ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_SynchBD, synch);
    home.ctx().Part<shell::MainHooks>().SetSynchButtons();
    bool seen = false, editCor = false, editGas = false;
    QTimer::singleShot(50, [&] {
      auto* window = qobject_cast<database::TBDmesk*>(QApplication::activeModalWidget());
      if (!window) return;
      seen = true;
      editCor = window->Button("ToolButton_EditCor")->isEnabled();
      editGas = window->Button("ToolButton_EditGas")->isEnabled();
      window->Button("ToolButton_Exit")->click();
    });
    home.ctx().Part<shell::MainHooks>().FormOpeners.value("TBDmesk")(0);
    ASSERT_TRUE(seen) << synch;
    EXPECT_EQ(editCor, !synch);
    EXPECT_EQ(editGas, !synch);
  }
}

// A corrector first read over the manual modem is registered with the directory line it
// called, without its comment and blanks.
TEST(ConfiguratorSlots, ANewCorrectorReadOverTheModemTakesTheNumberCalled) {
  ProgramHome home("nTavo_D");
  auto& modem = home.ctx().Part<polling::ManualModem>();
  polling::OpenModC(home.ctx());
  modem.ModemPhone = QStringLiteral(u"044 123 45 67 // контора");  // the line the last dial took
  home.ctx().Part<params::CorrectRecord>().SetVisible(params::Label_ConnectModem, true);
  database::PrepareEdCorBD(home.ctx(), 0);
  ASSERT_TRUE(database::EdCorInit(home.ctx()));
  const auto& rec = home.ctx().Part<database::EdCorBDRecord>();
  EXPECT_EQ(rec.Text(database::EdCorBDRecord::ComboBox_Line), QStringLiteral(u"телефон"));
  EXPECT_EQ(rec.Text(database::EdCorBDRecord::LabeledEdit_TelCor), QStringLiteral("0441234567"));
}

// Clearing the version flags clears the identification's answer flags and the version
// read's reply flag with them.
TEST(ParamsSlots, TheIdentificationFlagsGoWithTheVersionFlags) {
  ProgramHome home("nTavo_T");
  auto& nl = home.ctx().Part<devlink::NewLink>();
  auto& arch = home.ctx().Part<archives::ArchiveState>();
  nl.ShortAnsNewP = 1;
  nl.EmptyPageNewP = 1;
  arch.IdentReplyOk = 1;
  params::ClearVersionFlags(home.ctx());
  EXPECT_EQ(nl.ShortAnsNewP, 0);
  EXPECT_EQ(nl.EmptyPageNewP, 0);
  EXPECT_EQ(arch.IdentReplyOk, 0);
}

// The progress line counts the repeats of the newer link.
TEST(LinkSlots, TheProgressLineCountsTheRepeats) {
  ModbusHome home("nTavo_T");
  home.link->dev.faults.noReply = 2;
  archives::WrRdEEpRun run(home.ctx(), archives::kReadProgParams);
  ASSERT_TRUE(archives::RequestPage(home.ctx(), 0));
  EXPECT_EQ(home.link->RunOutTimeouts(), 2);
  EXPECT_EQ(home.ctx().Part<devlink::NewLink>().ReplyOkNewP, 1) << "the third try is answered";
  run.BarTick();
  EXPECT_TRUE(run.Record().Text(archives::WrRdEEpRecord::lStepStr).endsWith(QStringLiteral("err.2")))
      << run.Record().Text(archives::WrRdEEpRecord::lStepStr).toStdString();
}

// A group index or group file that is there but cannot be read is named; a missing index
// is no error.
TEST(GroupFiles, AFileThatCannotBeReadIsNamed) {
  struct Case {
    const char* unreadable;  // made a folder, which no read opens
    bool withIndex;
  };
  for (const Case& c : {Case{"Group\\name_G.000", false}, Case{"Group\\grp1", true}, Case{nullptr, false}}) {
    ProgramHome home("nTavo_D");
    QDir().mkpath(home.Path("Group"));
    if (c.withIndex) home.Write("Group\\name_G.000", QByteArray("0/grp1/Group one\r\n"));
    if (c.unreadable) QDir().mkpath(home.Path(QString::fromLatin1(c.unreadable)));
    polling::LoadGrList(home.ctx());
    const QStringList expected =
        c.unreadable ? QStringList{QStringLiteral(u"Ошибка! при чтении файла ") + home.Path(QString::fromLatin1(c.unreadable))}
                     : QStringList{};
    EXPECT_EQ(home.ui().messages, expected) << (c.unreadable ? c.unreadable : "none");
  }
}

}  // namespace
