/*
 * Runs the loaders that read a page file step by step into the grids and texts of the corrector
 * screen, and checks the grid set-up, the parameter hooks and the request frames beside them. A
 * simulated corrector supplies the file images. Each load keeps its place in PageFileState:
 * FileStep says what comes next, LoadPageNo which page, and FileStepDone ends the loop. The tests
 * that call LoadArchivesStep themselves therefore open the file first and, for a second load in
 * the same context, reset that state.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "archives/paged/arc_grid_setup.h"
#include "archives/paged/record_layouts.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_file_hooks.h"
#include "params/params_hooks.h"
#include "archives/paged/page_hooks.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/test_frames.h"
#include "link/new_link.h"
#include "archives/paged/paged_state.h"
#include "params/correct_record.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

// The loop has to end by itself when the file cannot be opened: one message box names the full
// path, and FileStepDone is set.
TEST(PageLoaders, MissingFileEndsTheLoadWithABox) {
  testsupport::TempHome home;
  LoadPrbIdentLoop(home.ctx(), "004711");
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_EQ(home.ui().messages[0], QString::fromUtf8("Нет файла: ") + home.Path("EEx_NewC\\pb_004711.prb"));
  EXPECT_EQ(home.ctx().Part<PageFileState>().FileStepDone, 1);
}

TEST(PageLoaders, IdentLoadShowsTheSerialAndPreparesTheGrids) {
  testsupport::TempHome home;
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 815;
  dev.SetIdent(id);
  ASSERT_TRUE(sim::WritePageFileImage(dev, home.Path("EEx_NewC\\pb_000815.prb")));
  LoadPrbIdentLoop(home.ctx(), "000815");
  EXPECT_TRUE(home.ui().messages.isEmpty());
  // The serial number is kept as "815", without the zeros, while the screen text shows the
  // six-digit form used in the file name.
  EXPECT_EQ(home.ctx().Part<PagedState>().IdentRecNewC[0], "815");
  params::CorrectRecord& rec = home.ctx().Part<params::CorrectRecord>();
  EXPECT_EQ(rec.Text(params::StaticText1), "000815");
  EXPECT_EQ(rec.Grid("StringGrid6").RowCount(), 3);
  EXPECT_FALSE(rec.GridVisible("StringGrid6"));
  // The load ends with the page range of the first archive area prepared, whose last page is 391,
  // and with the file closed again.
  EXPECT_EQ(home.ctx().Part<PageFileState>().LoadLastPage, 391);
  EXPECT_EQ(home.ctx().Part<PageFileState>().PageFileOpen, 0);
}

TEST(PageLoaders, ArchiveLoadStopsWhenDoneIsSetBetweenSteps) {
  testsupport::TempHome home;
  sim::PagedCorrector dev;
  const QString path = home.Path("EEx_NewC\\pb_000001.prb");
  ASSERT_TRUE(sim::WritePageFileImage(dev, path));
  ASSERT_TRUE(OpenPageFile(home.ctx(), path));
  PageFileState& st = home.ctx().Part<PageFileState>();
  while (st.FileStep < 6) LoadArchivesStep(home.ctx());
  LoadArchivesStep(home.ctx());
  EXPECT_EQ(st.LoadPageNo, 8 + 30) << "30 pages per step";
  // Once done is set, a further call reads nothing and the page number stays at 38.
  st.FileStepDone = 1;
  LoadArchivesStep(home.ctx());
  EXPECT_EQ(st.LoadPageNo, 8 + 30);
  // Step 30 brings up the file error box, even though FileStepDone was set above.
  st.FileStep = 30;
  LoadArchivesStep(home.ctx());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_EQ(home.ui().messages[0], QString::fromUtf8("ОШИБКА файла "));
}

// A file cut short reads as nothing past its end: its load takes the same steps through the
// same pages as the whole file's, and ends positioned at the start of the last page asked for.
TEST(PageLoaders, CutFileLoadStepsAsTheWholeFile) {
  // The place of the load after one step. Comparing whole lists of these shows a step that was
  // skipped, repeated or taken in another area.
  struct At {
    quint32 step;
    quint8 area;
    quint16 page;
    bool operator==(const At&) const = default;
  };
  // Loads one file from the start and returns the place after each step. The limit of 200 steps
  // turns a load that never ends into a failed check instead of a hanging test.
  const auto load = [](testsupport::TempHome& home, const QString& path) {
    PageFileState& st = home.ctx().Part<PageFileState>();
    // The context is used for several loads, so the step, area and page of the load before have to
    // be cleared first.
    st = PageFileState();
    EXPECT_TRUE(OpenPageFile(home.ctx(), path));
    std::vector<At> steps;
    for (int n = 0; n < 200 && !st.FileStepDone; ++n) {
      LoadArchivesStep(home.ctx());
      steps.push_back({st.FileStep, st.LoadArcIdx, st.LoadPageNo});
    }
    EXPECT_EQ(st.FileStepDone, 1);
    return steps;
  };
  testsupport::TempHome home;
  sim::PagedCorrector dev;
  const QString whole = home.Path("EEx_NewC\\pb_000001.prb");
  ASSERT_TRUE(sim::WritePageFileImage(dev, whole));
  const std::vector<At> expected = load(home, whole);
  const int lastPage = 2319;  // the last page of the eighth area
  // The cuts fall before the first archive page, 100 bytes into page 100, at the first page of the
  // second area, between two pages further on, and one byte short of the end of page 2314.
  const qint64 cuts[] = {PageOffset(8), PageOffset(100) + 100, PageOffset(392), PageOffset(1000), PageOffset(lastPage - 5) + 527};
  for (const qint64 cut : cuts) {
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.read(cut);
    file.close();
    const QString path = home.Path("EEx_NewC\\pb_000002.prb");
    QFile out(path);
    // The same path is used for every cut, so the contents of the round before are dropped first.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), cut);
    out.close();
    const std::vector<At> got = load(home, path);
    EXPECT_TRUE(got == expected) << "cut at " << cut;
    const PageFileState& st = home.ctx().Part<PageFileState>();
    // Each page is still sought before the read fails, so the position ends at the start of page
    // 2319, even where that lies far beyond the end of the file.
    EXPECT_EQ(st.PageFile->pos(), PageOffset(lastPage)) << "cut at " << cut;
    EXPECT_TRUE(st.RawPageNewC.isEmpty()) << "cut at " << cut;
    ClosePageFile(home.ctx());
  }
}


// Runs of no-information and "NotAlarm" pages read as the pages one by one would: after every
// step the last page the step read is in RawPageNewC and the file stands past it, and the
// device pages between the runs are decoded.
TEST(PageLoaders, ArchiveStepsOverNoDataPagesEndOnTheirLastPage) {
  testsupport::TempHome home;
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 1;
  dev.SetIdent(id);
  const LayoutSel sel{10, 0, 2};
  // Fills the first area with records that carry their own number in field 0, which is what the
  // grid is checked for at the end.
  sim::FillArcArea(dev, 0, 1, [&](int n) {
    sim::ArcRecordBuilder b(0, sel);
    b.U16(0, quint16(n)).U32(1, 788918400u);
    return b.Bytes();
  });
  const QByteArray image = sim::PageFileImage(dev);
  // The first eight pages stay as the device gave them, since the load needs them before the
  // archives. From page 8 on, everything begins as a no-information page.
  QByteArray file = image.left(PageOffset(8));
  for (int n = 8; n < kPageCount; ++n) file += MakeNoInfoPage(quint16(n));
  // Device pages amid the runs: at a step's start, inside a step, on an area's last page.
  for (int n : {8, 25, 391, 392, 1200}) file.replace(PageOffset(n), kPageSize, image.mid(PageOffset(n), kPageSize));
  // Only the eight bytes of the head change. The CRC still belongs to the old head, so the page
  // has to be recognised by its head alone.
  file.replace(PageOffset(600), 8, "NotAlarm");
  file.truncate(PageOffset(2000) + 300);  // cut inside a no-information page
  const QString plain = home.Path("EEx_NewC\\pb_000002.prb");
  ASSERT_TRUE(sim::WritePageFileImage(dev, plain));  // makes the folder too
  const QString path = home.Path("EEx_NewC\\pb_000001.prb");
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_EQ(out.write(file), file.size());
  out.close();

  // The pages each step ends at, with the step's checks.
  const auto walk = [&](const QString& at, const QByteArray& bytes) {
    std::vector<int> ends;
    PageFileState& st = home.ctx().Part<PageFileState>();
    st = PageFileState();
    EXPECT_TRUE(OpenPageFile(home.ctx(), at));
    while (st.FileStep < 6) LoadArchivesStep(home.ctx());
    while (!st.FileStepDone && ends.size() < 200) {
      LoadArchivesStep(home.ctx());
      const int last = st.LoadPageNo - 1;  // the areas follow each other without a gap
      ends.push_back(last);
      // True when the page lies wholly inside the file. Page 1999 ends at the start of page 2000
      // and still counts; page 2000, with 300 bytes left, does not and has to read as empty.
      if (PageOffset(last + 1) <= bytes.size()) {
        EXPECT_EQ(st.RawPageNewC, bytes.mid(PageOffset(last), kPageSize)) << "page " << last;
        EXPECT_EQ(st.PageFile->pos(), PageOffset(last + 1)) << "page " << last;
      } else {
        EXPECT_TRUE(st.RawPageNewC.isEmpty()) << "page " << last << " lies past the end";
      }
    }
    EXPECT_EQ(st.FileStepDone, 1);
    ClosePageFile(home.ctx());
    return ends;
  };
  const std::vector<int> ends = walk(path, file);
  EXPECT_EQ(home.ctx().Part<params::CorrectRecord>().Grid("StringGrid6").Cell(0, 1), "0")
      << "the device page at the start of the hourly area is decoded";
  // Passing over runs of pages without data must not change where the steps end, so the list has
  // to equal that of a file left as the device image.
  EXPECT_EQ(ends, walk(plain, image)) << "the steps of a file of device pages";
  ClosePageFile(home.ctx());
}

}  // namespace

namespace {

TEST(PageFileHooks, ParameterSlotsReachThePageFiles) {
  testsupport::TempHome home;
  // Has to come before the calls below, as it connects the slots of params::Hooks to the page file
  // functions.
  archives::BindPageFileHooks(home.ctx());
  params::Hooks& hooks = home.ctx().Part<params::Hooks>();
  EXPECT_EQ(hooks.PageFilePath("o004711"), home.Path("EEx_NewC\\pb_o004711.prb"));
  params::CorrectRecord& rec = home.ctx().Part<params::CorrectRecord>();
  // Starts with all alarms chosen and the day button off, so that the second layout call has
  // something to change.
  rec.SetChecked(params::rbAlAll, true);
  rec.SetChecked(params::rdAlDay, false);
  hooks.LayoutNewCPanels(1);
  EXPECT_TRUE(rec.Visible(params::PanAlDay));
  EXPECT_TRUE(rec.Visible(params::PanAlHour));
  EXPECT_TRUE(rec.Visible(params::Splitter_Alarm));
  // With 0 the call checks the day button itself and leaves only the day panel showing, without
  // its label. The hour panel that the call with 1 had shown is hidden again.
  hooks.LayoutNewCPanels(0);
  EXPECT_TRUE(rec.Checked(params::rdAlDay));
  EXPECT_TRUE(rec.Visible(params::PanAlDay));
  EXPECT_FALSE(rec.Visible(params::PanAlHour));
  EXPECT_FALSE(rec.Visible(params::lAlarmDay));
}

}  // namespace

namespace {

TEST(ArcGridSetup, HeadsByEdition) {
  struct Case {
    int edition, variant;
    const char* grid;
    int col, width;
    const char* head;
  };
  // Edition and variant both count: in edition 8, column 11 of StringGrid6 is "S7" with width 80
  // for variant 1, and another head with width 100 for variant 0. A column of width 1 may still
  // carry its head, as in edition 6.
  const Case cases[] = {
      {8, 1, "StringGrid6", 3, 1, ""},        {8, 1, "StringGrid6", 11, 80, "S7"},
      {8, 0, "StringGrid6", 11, 100, "Vсум. 1 имп."}, {8, 0, "StringGrid5", 13, 100, "Тек.состояние"},
      {6, 0, "StringGrid4", 11, 1, "Vраб"},   {6, 0, "strGr_AlHour", 11, 80, "Vраб"},
      {6, 0, "StringGrid6", 3, 1, "Vраб(м.куб)"}, {5, 0, "StringGrid6", 3, 100, "Vраб(м.куб)"},
      {10, 0, "StringGrid6", 12, 100, "V счётч."}, {10, 0, "StringGrid1", 13, 100, "Vстд.общий"},
      {10, 0, "StringGrid5", 8, 100, "Vстд.общий"}, {10, 0, "StringGrid4", 3, 350, "авария"},
  };
  for (const Case& c : cases) {
    // A new home for each case, so no head or width from the case before can make a check pass.
    testsupport::TempHome home;
    home.ctx().shell.ProgEdition = quint8(c.edition);
    home.ctx().Part<archives::PagedState>().TmacVariant = quint8(c.variant);
    archives::SetNewCArcGrids(home.ctx());
    const shell::GridModel& g = home.ctx().Part<params::CorrectRecord>().Grid(c.grid);
    EXPECT_EQ(g.ColWidth(c.col), c.width) << c.edition << " " << c.grid << " " << c.col;
    EXPECT_EQ(g.Cell(c.col, 0), QString::fromUtf8(c.head)) << c.edition << " " << c.grid << " " << c.col;
    EXPECT_EQ(g.RowCount(), 3);
  }
  testsupport::TempHome home;
  home.ctx().shell.ProgEdition = 8;
  archives::SetNewCArcGrids(home.ctx());
  EXPECT_EQ(home.ctx().Part<params::CorrectRecord>().Grid("StringGrid5").ColCount(), 16);
}

// The heads follow the interface language from one set-up to the next.
TEST(ArcGridSetup, HeadsInTheInterfaceLanguage) {
  struct Case {
    int lang, edition;
    const char* grid;
    int col;
    const char* head;
  };
  // By the heads expected, language 1 is Ukrainian, 2 Russian and 3 English.
  const Case cases[] = {
      {1, 10, "StringGrid4", 3, "аварія"},         {3, 10, "StringGrid4", 3, "alarm"},
      {2, 10, "StringGrid4", 3, "авария"},         {3, 10, "StringGrid5", 8, "Vstd.general"},
      {1, 10, "StringGrid5", 8, "Vстд.загальний"}, {3, 10, "StringGrid6", 12, "V meter"},
      {1, 8, "StringGrid6", 2, "ЧАС"},             {3, 8, "StringGrid6", 2, "TIME"},
      {3, 8, "StringGrid5", 13, "Current state"},
  };
  // One home serves all the cases on purpose: each set-up has to overwrite the heads the last one
  // left in another language or edition.
  testsupport::TempHome home;
  for (const Case& c : cases) {
    home.ctx().shell.LangUI = quint8(c.lang);
    home.ctx().shell.ProgEdition = quint8(c.edition);
    archives::SetNewCArcGrids(home.ctx());
    EXPECT_EQ(home.ctx().Part<params::CorrectRecord>().Grid(c.grid).Cell(c.col, 0), QString::fromUtf8(c.head))
        << c.lang << " " << c.edition << " " << c.grid << " " << c.col;
  }
}

TEST(ArcGridSetup, GridsEndWithThreeRowsTheFirstTwoNumbered) {
  testsupport::TempHome home;
  params::CorrectRecord& rec = home.ctx().Part<params::CorrectRecord>();
  for (const char* name : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5", "StringGrid2", "StringGrid4"}) {
    shell::GridModel& g = rec.Grid(name);
    // 40 rows holding "old" show that the set-up both cuts the grid to three rows and writes new
    // numbers: row 1 gets "0" and row 2 gets "1".
    g.SetRowCount(40);  // rows of an earlier load
    for (int r = 1; r < 40; ++r) g.SetCell(0, r, "old");
  }
  archives::SetNewCArcGrids(home.ctx());
  for (const char* name : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5", "StringGrid2"}) {
    const shell::GridModel& g = rec.Grid(name);
    EXPECT_EQ(g.RowCount(), 3) << name;
    EXPECT_EQ(g.Cell(0, 1), "0") << name;
    EXPECT_EQ(g.Cell(0, 2), "1") << name;
    EXPECT_EQ(g.Row(), 1) << name;
  }
  EXPECT_EQ(rec.Grid("StringGrid4").RowCount(), 3) << "an alarm grid is cut too, not numbered";
}

}  // namespace

namespace {

TEST(TestFrames, FixedFramesAndTheRequest) {
  // A Modbus read of input registers: address 01, function 04, first register 0x0500, count 8,
  // then the two CRC bytes.
  EXPECT_EQ(archives::ReadInputRegistersFrame().toHex(' '), QByteArray("01 04 05 00 00 08 f1 00"));
  EXPECT_EQ(archives::TestFrameZP().toHex(' '), QByteArray("00 42 03 01 00 00 29 90"));
  testsupport::TempHome home;
  // "X" cannot be read as a number, and the 5 set below shows that CorNumMB is really overwritten
  // with 0. The request still goes to address 1 with function 4, as in the fixed frame.
  home.ctx().Part<params::CorrectRecord>().SetText(params::StaticText1, "X");
  home.ctx().Part<archives::ModbusReqState>().CorNumMB = 5;
  archives::ReadInputRegistersRequest(home.ctx());
  EXPECT_EQ(home.ctx().Part<archives::ModbusReqState>().CorNumMB, 0) << "a corrector number that is not a number";
  EXPECT_EQ(home.ctx().Part<devlink::NewLink>().AdrMB, 1);
  EXPECT_EQ(home.ctx().Part<devlink::NewLink>().FuncMB, 4);
}

}  // namespace
