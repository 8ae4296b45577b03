/*
 * Calls the handlers of the database window directly, with no window on screen, on a registry kept
 * in a temporary home. Handlers change the shared window record and the open data sets; the tests
 * read captions, flags and row counts from there, and opened windows as texts of the form
 * name:mode. Selecting a corrector takes two steps: the registry cursor moves, then ShowCorTabsBD
 * loads that corrector's tables. The last tests check the grid column tables and the unit
 * conversions, which need no selection.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "database/bdmesk_handlers.h"
#include "database/bdmesk_hooks.h"
#include "database/bdmesk_openers.h"
#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "database/grid_columns.h"
#include "database/queries.h"
#include "database/unit_conv.h"
#include "params/param_state.h"
#include "registry_fixture.h"
#include "shell/form_modes.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "support/virtual_clock.h"

namespace {

using database::BDmeskRecord;
namespace kind = database::kind;

// Two registered correctors, the registry and gas lists shown, the first row selected.
struct WindowHome : dbtest::RegistryHome {
  // The first registered corrector, t123456, is the current row afterwards. Its archive tables are
  // left to the tests, which add rows first and then call ShowCorTabsBD. EXPECT is used because
  // ASSERT contains a return and cannot stand in a constructor.
  WindowHome() {
    EXPECT_TRUE(Register("123456"));
    EXPECT_TRUE(Register("654321"));
    database::SelAllMesk(ctx());
  }
  BDmeskRecord& rec() { return ctx().Part<BDmeskRecord>(); }
  int Rows(quint32 bit) {
    // A missing, closed or empty data set gives 0 alike, so a test that cares whether a table is
    // open must ask Active() itself.
    const database::DataSetBD* ds = ts().Of(bit).Dat.DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
  }
  QStringList Files(const QString& folder) { return QDir(Path(folder)).entryList(QDir::Files); }
  void SetSynch(bool on) {
    ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_SynchBD, on);
  }
};

TEST(BDmesk, TheSelectedRowShowsItsTablesAndCaption) {
  WindowHome home;
  // Rows go in before ShowCorTabsBD, which is the call that brings them into the grid.
  home.Append(kind::nHour, "t123456", {{6, 7}, {7, "04.03.2024"}, {8, "12:00"}});
  home.Append(kind::nHour, "t123456", {{6, 8}, {7, "04.03.2024"}, {8, "13:00"}});
  database::ShowCorTabsBD(home.ctx());
  const QVariantMap row = home.Registry().value(1);
  ASSERT_EQ(row.value("kIdentif").toString(), "t123456");
  EXPECT_EQ(home.rec().Caption, QStringLiteral(u"Таблицы БД   (выбран: ") + row.value("kTypeMesk").toString() +
                                    QStringLiteral(u" №") + row.value("kSerialNum").toString() + ")");
  EXPECT_EQ(home.Rows(kind::nHour), 2);
  EXPECT_EQ(home.Rows(kind::nDay), 0);
  EXPECT_FALSE(home.rec().AlarmNewLayout);

  // The second row: the first corrector's rows go.
  home.ts().Of(kind::Mesk).Dat.DataSet()->Next();
  // The cursor has moved to 654321, but the lists follow only with this call. That corrector has
  // no hour rows, so the 2 from before must become 0.
  database::ShowCorTabsBD(home.ctx());
  EXPECT_EQ(home.Rows(kind::nHour), 0);
  EXPECT_TRUE(home.rec().Caption.contains(QStringLiteral(u"№654321")));
}

TEST(BDmesk, NoSelectionEmptiesEveryListAndMakesNoTable) {
  WindowHome home;
  home.Append(kind::nHour, "t123456", {{6, 7}});
  database::ShowCorTabsBD(home.ctx());
  // Proves that there was a row to lose; otherwise the zeros below would say nothing.
  ASSERT_EQ(home.Rows(kind::nHour), 1);
  // Taken while a corrector is selected and compared at the end: emptying the lists must not
  // create a table file for a corrector that is not there.
  const QStringList before = home.Files("nHour");
  database::ShowNoCorTabs(home.ctx());
  EXPECT_EQ(home.rec().Caption, QStringLiteral(u"Таблицы БД   (выбран: --- № ----)"));
  for (const database::KindInfo& k : database::Kinds()) {
    // Only the archive kinds and BookQ depend on the selected corrector. The registry is among the
    // kinds skipped, and it keeps its rows.
    if (!database::IsArchiveKind(k.bit) && k.bit != kind::BookQ) continue;
    EXPECT_EQ(home.Rows(k.bit), 0) << k.name;
  }
  EXPECT_EQ(home.Files("nHour"), before);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("|").toStdString();
}

TEST(BDmesk, ANewerTypeCommentSwitchesTheAlarmPageToTheTwoNewerGrids) {
  WindowHome home;
  // Has to be stored before the tables are shown, because the choice of layout is made from the
  // row's comment at that moment.
  database::SetMeskField(home.ctx(), "t123456", "N_pb_t123456.prb", database::mesk::kComment);
  database::ShowCorTabsBD(home.ctx());
  auto& model = home.ctx().Part<params::ModelProfile>();
  EXPECT_TRUE(home.rec().AlarmNewLayout);
  EXPECT_EQ(model.NewCorFlag, 1);
  EXPECT_TRUE(model.Flag(2)) << "heat energy is shown";
  // Row counts would not help here, as an open table without rows also counts 0.
  EXPECT_TRUE(home.ts().Of(kind::nAlarmD).Dat.DataSet()->Active());

  home.ts().Of(kind::Mesk).Dat.DataSet()->Next();
  database::ShowCorTabsBD(home.ctx());
  // The second corrector has no such comment, so the layout and the model flag must fall back.
  // Both are worked out anew for each selection and do not stick.
  EXPECT_FALSE(home.rec().AlarmNewLayout);
  EXPECT_EQ(model.NewCorFlag, 0);
}

TEST(BDmesk, ATableFileThatIsNoDatabaseShowsTheEnginesMessageAndAnEmptyGrid) {
  WindowHome home;
  home.Append(kind::nHour, "t123456", {{6, 7}});
  // The table is closed first so that the file can be replaced on disk and the next call has to
  // open it again.
  home.ts().CloseTabBD(kind::nHour);
  const QString file = "nHour\\" + database::TableFileName(*database::FindKind(kind::nHour), "t123456");
  // 4096 equal bytes carry no database header, so the engine refuses the file.
  home.Write(file, QByteArray(4096, 'x'));
  database::ShowCorTabsBD(home.ctx());
  EXPECT_EQ(home.Rows(kind::nHour), 0);
  ASSERT_FALSE(home.ui().messages.isEmpty());
  EXPECT_EQ(home.Read(file), QByteArray(4096, 'x')) << "the file is left as it was";
}

TEST(BDmesk, NothingSelectedIsReported) {
  dbtest::RegistryHome home;
  database::SelAllMesk(home.ctx());
  // The query itself puts up the first message. Messages pile up in one list, so the later checks
  // read entries 1 and 2.
  EXPECT_FALSE(database::HasSelectedCor(home.ctx()));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Нет данных!!!")});
  database::ToolButton_GrafClick(home.ctx());
  EXPECT_EQ(home.ui().messages.value(1), QStringLiteral(u"В БД нет данных!!!"));
  database::ToolButton_EraseCClick(home.ctx());
  EXPECT_EQ(home.ui().messages.value(2), QStringLiteral(u"Ошибка!!! не определен корректор"));
  EXPECT_TRUE(home.ui().opened.isEmpty());
}

TEST(BDmesk, RightClicksOpenTheEditorsOutsideSynchronisationOnly) {
  for (bool synch : {false, true}) {
    // A fresh home for each pass keeps the list of opened windows from carrying over.
    WindowHome home;
    // With a gas row and a corrector both present, synchronisation is the one thing that can keep
    // the editors shut.
    ASSERT_TRUE(database::AddGasRec(home.ctx(), {QStringLiteral(u"Газ-1"), "0.68", "1.2", "0.9"}));
    database::SelAllGas(home.ctx());
    home.SetSynch(synch);
    database::DBGrid_MeskMouseUp(home.ctx(), true);
    database::DBGridGasMouseUp(home.ctx(), true);
    // The flag tells a right click from any other; these two calls must add nothing to the list in
    // either pass.
    database::DBGrid_MeskMouseUp(home.ctx(), false);
    database::DBGridGasMouseUp(home.ctx(), false);
    EXPECT_EQ(home.ui().opened, synch ? QStringList{} : QStringList({"TfEdCorBD:1", "TfEd_Gas:1"})) << synch;
    // The tool button asks nothing of the synchronisation.
    database::ToolButton_EditGasClick(home.ctx());
    EXPECT_EQ(home.ui().opened.last(), "TfEd_Gas:1");
  }
}

TEST(BDmesk, WithoutAGasRowTheGasEditorOpensForANewGas) {
  WindowHome home;
  database::SelAllGas(home.ctx());
  database::ToolButton_EditGasClick(home.ctx());
  // Mode 0 asks for a new gas, where an existing row gives mode 1.
  EXPECT_EQ(home.ui().opened, QStringList{"TfEd_Gas:0"});
}

TEST(BDmesk, TheArchiveGridsOpenTheRecordWindowAndEnterWaitsAfterItCloses) {
  WindowHome home;
  auto clock = std::make_unique<testsupport::VirtualClock>();
  // The reference is taken before ownership moves to the context. The clock object itself stays
  // where it is, so the reference remains valid.
  testsupport::VirtualClock& c = *clock;
  home.ctx().SetClock(std::move(clock));
  database::ArchiveGridMouseUp(home.ctx(), 4, false);
  EXPECT_TRUE(home.ui().opened.isEmpty());
  database::ArchiveGridMouseUp(home.ctx(), 4, true);
  EXPECT_EQ(home.ui().opened, QStringList{"TfSelBD_Baz:4"});
  // The Enter that closes the record window is released over the grid. Without this lock that key
  // release would open the window again.
  EXPECT_EQ(home.rec().KeyLockBD, 1);
  database::ArchiveGridKeyUp(home.ctx(), 2, Qt::Key_Return);
  EXPECT_EQ(home.ui().opened.size(), 1) << "Enter right after the window closed";
  ASSERT_TRUE(c.RunUntil([&] { return home.rec().KeyLockBD == 0; }, 1000));
  // Nothing else has moved the virtual clock, so the elapsed time is exactly how long the lock
  // lasted.
  EXPECT_EQ(c.Elapsed(), database::kStopKlavMs);
  database::ArchiveGridKeyUp(home.ctx(), 2, Qt::Key_Down);
  database::ArchiveGridKeyUp(home.ctx(), 2, Qt::Key_Return);
  EXPECT_EQ(home.ui().opened.last(), "TfSelBD_Baz:2");
  EXPECT_EQ(home.rec().LastKey, int(Qt::Key_Return));
  database::DBGrMeasMouseUp(home.ctx(), true);
  // Index 2 also shows that the Down key opened nothing: entry 0 is the mouse click, entry 1 the
  // Enter, and this chart comes next.
  EXPECT_EQ(home.ui().opened.value(2), "TfMakeGrafMK:5");
  database::ShowPrintBD(home.ctx());
  EXPECT_EQ(home.ui().opened.value(3), "TPrint_ku:2") << "the report of the database window";
  database::ShowHelpBD(home.ctx());
  EXPECT_EQ(home.ui().opened.value(4), "TfWaitPDF:0");
  EXPECT_EQ(home.ctx().Part<shell::FormModes>().PdfPath, home.Path("BD.hlp"));
}

TEST(BDmesk, RemovalAsksWithTheRowsTypeAndSerial) {
  for (bool yes : {false, true}) {
    WindowHome home;
    // The answer is set in advance because the question is asked and answered inside the click
    // handler.
    home.ui().confirmAnswer = yes;
    database::ToolButton_EraseCClick(home.ctx());
    const QVariantMap row = home.Registry().value(1);
    EXPECT_EQ(home.ui().questions, QStringList{QStringLiteral(u"Данные корректора ") + row.value("kTypeMesk").toString() +
                                               QStringLiteral(u" №123456  удалить? ")});
    EXPECT_EQ(home.ui().opened, yes ? QStringList{"TfErCorBD:0"} : QStringList{});
    // The identifier is stored whatever the answer, so a filled EraseIdent does not mean that the
    // removal was confirmed.
    EXPECT_EQ(home.rec().EraseIdent, "t123456");
  }
}

TEST(BDmesk, TheTypeSwitchTogglesAndIsKept) {
  WindowHome home;
  home.ctx().shell.TypeBDFlag = 0;
  database::TB_Cl_typCClick(home.ctx());
  EXPECT_EQ(home.ctx().shell.TypeBDFlag, 1);
  // Clearing the flag in memory makes sure that the 1 seen after the form is shown comes from the
  // file.
  home.ctx().shell.TypeBDFlag = 0;
  database::BDmeskFormShow(home.ctx());
  EXPECT_EQ(home.ctx().shell.TypeBDFlag, 1) << "read back from its file";
  database::TB_Cl_typCClick(home.ctx());
  database::BDmeskFormShow(home.ctx());
  // The flag was already 0 in memory, so this checks that the second click was saved too: a file
  // still holding 1 would bring it back.
  EXPECT_EQ(home.ctx().shell.TypeBDFlag, 0);
}

TEST(BDmesk, TheWindowsOfLaterPartsOpenOnlyOnceRegistered) {
  WindowHome home;
  EXPECT_FALSE(database::CanOpenWindow(home.ctx(), "TfMakeGrafMK"));
  // An empty opener is enough, since only the presence of the name is looked up.
  home.ctx().Part<shell::MainHooks>().FormOpeners.insert("TfMakeGrafMK", [](int) {});
  EXPECT_TRUE(database::CanOpenWindow(home.ctx(), "TfMakeGrafMK"));
}

TEST(BDmesk, TheChartOpensOnlyWhenItsQueryFindsRows) {
  for (bool found : {false, true}) {
    WindowHome home;
    auto& h = home.ctx().Part<database::BDmeskHooks>();
    QStringList calls;
    // The period hook receives the chart kind given to ShowMakeGrafMK, here 3, so that kind must
    // survive until ShowGraf asks for it.
    h.GrafPeriod = [&](int chartKind) {
      calls << QStringLiteral("period %1").arg(chartKind);
      return std::pair<QString, QString>("01.03.2024 00:00", "05.03.2024 23:59");
    };
    h.OpenGrafQuery = [&](const QString& from, const QString& to) {
      calls << from + " - " + to;
      // This result decides the rest: true opens the chart, false closes the query's table and
      // shows the message.
      return found;
    };
    h.CloseGrafTab = [&] { calls << "CloseGrafTab"; };
    database::ShowMakeGrafMK(home.ctx(), 3);
    database::ShowGraf(home.ctx());
    EXPECT_EQ(calls, (QStringList{"period 3", "01.03.2024 00:00 - 05.03.2024 23:59"} +
                      (found ? QStringList{} : QStringList{"CloseGrafTab"})));
    EXPECT_EQ(home.ui().opened, found ? QStringList({"TfMakeGrafMK:3", "TfGraf:0"}) : QStringList{"TfMakeGrafMK:3"});
    EXPECT_EQ(home.ui().messages, found ? QStringList{} : QStringList{QStringLiteral(u"В БД нет данных!")});
    // Group charts bring their own data.
    calls.clear();
    home.rec().GroupChartFlag = 1;
    database::ShowGraf(home.ctx());
    // With the flag set, neither the period nor the query is asked for. The pass without rows is
    // the telling one, as its chart had not opened before.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(home.ui().opened.last(), "TfGraf:0");
  }
}

// The visible column titles of a grid with the type switch.
QStringList ShownTitles(const char* grid, quint8 typeBDFlag) {
  QStringList titles;
  const database::GridColumns* g = database::FindGridColumns(grid);
  // Titles keep the order of the table, which the checks on the first two or three columns rely
  // on.
  for (const database::GridColumn& c : g->columns)
    if (database::ColumnShown(*g, c, typeBDFlag)) titles << database::ColumnTitle(c);
  return titles;
}

TEST(BDmeskColumns, TheTypeAndSerialColumnsFollowTheSwitch) {
  EXPECT_EQ(ShownTitles("DBGrHour", 0).mid(0, 3), (QStringList{QStringLiteral(u"ном.зап."), QStringLiteral(u"дата"), QStringLiteral(u"время")}));
  // With the switch on, two columns come in front, so the record number moves from first place to
  // third.
  EXPECT_EQ(ShownTitles("DBGrHour", 1).mid(0, 3), (QStringList{QStringLiteral(u"тип прибора"), QStringLiteral(u"cер.номер"), QStringLiteral(u"ном.зап.")}));
  // In the changes grid the serial comes first; in the measurements grid the date stays.
  EXPECT_EQ(ShownTitles("DBGrChang", 1).mid(0, 2), (QStringList{QStringLiteral(u"cер.номер"), QStringLiteral(u"тип прибора")}));
  EXPECT_EQ(ShownTitles("DBGrMeas", 0).mid(0, 2), (QStringList{QStringLiteral(u"дата"), QStringLiteral(u"P")}));
  // The registry is no archive grid: its type column stays.
  EXPECT_EQ(ShownTitles("DBGrid_Mesk", 0).mid(0, 3), (QStringList{QStringLiteral(u"идент."), QStringLiteral(u"Тип прибора"), QStringLiteral(u"Сер.номер")}));
  // A column without a title shows its field name.
  EXPECT_TRUE(ShownTitles("DBGrHour", 0).contains("hDT_Corr"));
}

TEST(BDmeskColumns, EveryColumnNamesAFieldOfItsKindAndTheMonthlyMeterVolumeIsField17) {
  dbtest::DbHome home;
  for (const database::GridColumns& g : database::BDmeskGridColumns()) {
    QStringList fields;
    const database::FieldDefs& defs = home.ts().Defs(g.kind);
    // Field numbers start at 1 and run up to and including the capacity.
    for (int p = 1; p <= defs.Capacity(); ++p) fields << defs.FieldName(p);
    // Columns name their fields as plain text, so a misspelt name would compile and has to be
    // caught here.
    for (const database::GridColumn& c : g.columns) EXPECT_TRUE(fields.contains(c.field)) << g.grid << " " << c.field;
  }
  const database::GridColumns* mon = database::FindGridColumns("DBGrMon");
  int meter = -1, alarm = -1;
  for (int i = 0; i < int(mon->columns.size()); ++i) {
    if (database::ColumnTitle(mon->columns[i]) == QStringLiteral(u"Vсчетчик")) meter = i;
    if (database::ColumnTitle(mon->columns[i]) == QStringLiteral(u"Vвнш.")) alarm = i;
  }
  // Stops the test if the title was not found, because -1 would be used as an index in the next
  // line.
  ASSERT_GE(meter, 0);
  EXPECT_EQ(QString(mon->columns[meter].field), home.ts().Defs(kind::nMon).FieldName(17));
  EXPECT_NE(QString(mon->columns[alarm].field), home.ts().Defs(kind::nMon).FieldName(17));
  // An empty column list is a valid setting, not a gap in the table.
  EXPECT_TRUE(database::FindGridColumns("nDBGrAlarmD")->columns.empty()) << "shows every field";
}

TEST(UnitConv, HeatAndPressureInTheUnitsInUse) {
  dbtest::DbHome home;
  auto& ps = home.ctx().Part<params::ParamState>();
  // The unit captions in the cases are Russian, so the language is fixed before the first
  // conversion.
  home.ctx().shell.LangUI = 2;
  struct Case { quint8 gj; const char16_t* caption; float in, out; };
  // The first value of a case is 0 for Gcal in use and 1 for GJ. With 0, 4.1868 GJ becomes 4.1868
  // / 4.1868 = 1 Gcal; with 1, 1 Gcal becomes 4.1868 GJ. A caption already in the unit in use, or
  // in kWh, leaves the number alone.
  const Case heat[] = {
      {0, u"ГДж", 4.1868f, 1.0f}, {0, u"Гкал", 2.5f, 2.5f}, {1, u"Гкал", 1.0f, 4.1868f},
      {1, u"ГДж", 3.0f, 3.0f},   {0, u"кВт*ч", 7.0f, 7.0f},
  };
  for (const Case& c : heat) {
    ps.EnergyGJFlag = c.gj;
    EXPECT_NEAR(database::ConvHeatToCurUnit(home.ctx(), QString::fromUtf16(c.caption), c.in), c.out, 1e-5)
        << int(c.gj) << " " << QString::fromUtf16(c.caption).toStdString();
  }
  struct PCase { const char16_t* inUse; const char16_t* caption; float in, out; };
  // One MPa is 10.19716 kgf/cm2, so the factor divides one way and multiplies the other. With no
  // unit set, the value passes through unchanged.
  const PCase press[] = {
      {u"МПа", u"кгс/см2", 10.19716f, 1.0f}, {u"кгс/см2", u"МПа", 1.0f, 10.19716f},
      {u"МПа", u"МПа", 0.5f, 0.5f},          {u"", u"МПа", 0.5f, 0.5f},
  };
  for (const PCase& c : press) {
    ps.PressUnitText = QString::fromUtf16(c.inUse);
    EXPECT_NEAR(database::ConvPressToCurUnit(home.ctx(), QString::fromUtf16(c.caption), c.in), c.out, 1e-5)
        << ps.PressUnitText.toStdString();
  }
  EXPECT_EQ(database::GrafCurveNames6().size(), 6);
  // Index 13 is the fourteenth name. If the list were shorter, value() would give an empty text
  // and the check would fail without a crash.
  EXPECT_EQ(database::GrafCurveNames14().value(13), QStringLiteral(u"Батарея"));
}

}  // namespace
