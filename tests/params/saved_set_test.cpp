/*
 * Writes a saved parameter set to the simulated corrector step by step and checks which device
 * variables go out, which steps a model leaves out and how a run ends or is refused. The SavedSet
 * fixture raises the access level and fills the record with values that can all be encoded. Run()
 * then alternates between pumping the link and firing the write timer by hand until the run is
 * over. The AddressDialog tests need no device: they parse corrector addresses and keep the
 * address list in a temporary home.
 */
#include "params/access_levels.h"
#include "params/address_dialog.h"
#include "params/dictionary.h"
#include "params/model_profile.h"
#include "params/saved_set_program.h"
#include "params/value_texts.h"
#include "shell/text_lines.h"
#include "sim_write_fixture.h"

namespace {

using namespace paramtest;

class SavedSet : public SimWrite {
 protected:
  void SetUp() override {
    SimWrite::SetUp();
    dev.accessLevel = 3;  // the configurator password was accepted
    // The simulator decides by its own level whether it takes a write, so the program's level has
    // to be raised separately.
    params::ApplyAccessLevel(ctx, 3);
    run.meterText = "1234.5";
    run.vstdText = "10";
    run.dateText = "21.12.26";
    run.timeText = "10:15";
    // A set that encodes throughout (what a read of a real corrector shows).
    const std::pair<params::Ctl, const char*> values[] = {
        {params::LabeledEdit1, "0.68"},  {params::LabeledEdit3, "1"},     {params::LabeledEdit2, "1"},
        {params::LabeledEdit4, "1"},     {params::LabeledEdit13, "15"},   {params::MaskEdit3, "09:00"},
        {params::LabeledEdit17, "5"},    {params::LabeledEdit18, "2"},    {params::LabeledEdit14, "2"},
        {params::LabeledEdit10, "1234"}, {params::LabeledEdit27, "20"},   {params::LabeledEdit23, "60"},
        {params::LabeledEdit22, "-20"},  {params::LabeledEdit11, "100"},  {params::LabeledEdit29, "Firm"},
        {params::LabeledEdit28, "Line"}, {params::LabeledEdit15, "1"},    {params::LabeledEdit6, "160"},
        {params::LabeledEdit5, "8"},     {params::LabeledEdit9, "1"},     {params::ComboBox2, "G100"},
        {params::LabeledEdit8, "16"},    {params::LabeledEdit30, "0.01"}, {params::LabeledEdit19, "1"},
        {params::LabeledEdit20, "0.5"},  {params::LabeledEdit21, "6"},    {params::LabeledEdit26, "3"},
        {params::ComboBox9, "0.1"},
    };
    for (auto [c, v] : values) rec.SetText(c, v);
    rec.SetText(params::ComboBox10, params::SensorOffText(ctx, 0));
    // Messages about a step or a value name the control by its caption, so the tests look for this
    // word.
    rec.SetCaption(params::LabeledEdit1, "Density");
  }
  // Runs the set from step 0, acknowledging every write, up to `maxWrites` frames.
  void Run(int maxWrites = 100) {
    // The caller must have put Timer_WrPar in manual mode and set start to the current number of
    // writes, since the limit counts from there.
    params::BeginSavedSetRun(ctx);
    for (int i = 0; i < 400 && run.PrParActive && dev.writes.size() - start < maxWrites; ++i) {
      // Three things end the wait: the timer is armed for the next step, a reply lies in the
      // receive buffer, or the run has finished.
      Pump([&] { return run.Timer_WrPar.IsActive() || !L.RxBufRS.isEmpty() || !run.PrParActive; });
      if (!run.Timer_WrPar.Fire()) break;
    }
  }
  // Writes logged before start are left out, so the list holds the variables of this run in the
  // order they were sent.
  QList<int> WrittenVars() const {
    QList<int> vars;
    for (int i = start; i < dev.writes.size(); ++i) vars << dev.writes[i].slot;
    return vars;
  }
  params::SavedSetRun& run = ctx.Part<params::SavedSetRun>();
  params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  int start = 0;
};

// The tests name parameters by id while the simulator logs device variables; this translates the
// one into the other.
int VarOf(int id) { return params::ParDefOf(id).devVar; }

TEST_F(SavedSet, TModelSkipsItsStepsAndWritesTheManualPressures) {
  run.Timer_WrPar.SetManual(true);
  prof.Set(5, true);
  ctx.Part<params::ParamState>().GasCode = 0;
  start = dev.writes.size();
  Run();
  EXPECT_EQ(run.PrParActive, 0);
  EXPECT_EQ(ui.messages.value(ui.messages.size() - 1), QString::fromUtf8("ПАРАМЕТРЫ ЗАПИСАНЫ!!!"));
  const QList<int> vars = WrittenVars();
  for (int id : {24, 30, 31, 34, 65}) EXPECT_FALSE(vars.contains(VarOf(id))) << id;  // steps 11, 32..34, 29
  for (int id : {6, 43, 1, 45, 62}) EXPECT_TRUE(vars.contains(VarOf(id))) << id;
  EXPECT_EQ(vars.value(vars.size() - 1), VarOf(16));  // step 37, the clock
  // Five steps are left out for this model: 11, 29, 32, 33 and 34.
  EXPECT_EQ(vars.size(), params::kSavedSetSteps - 5);
  // 1234.5 with the pulse weight 0.1 goes out as 123; the texts are one 38-byte write each.
  for (const auto& w : dev.writes) {
    if (w.slot == VarOf(11)) {
      // The value follows two leading bytes. 1234.5 * 0.1 = 123.45, and the whole part is sent.
      EXPECT_EQ(w.data.mid(2), DWord(123));
    }
    if (w.slot == VarOf(45) || w.slot == VarOf(44)) {
      EXPECT_EQ(w.data.size(), 38);
    }
  }
  EXPECT_EQ(ps.CorAccessLevel, 0);
}

TEST_F(SavedSet, WModelWritesThePipeDiameterInsteadOfTheMeterSteps) {
  run.Timer_WrPar.SetManual(true);
  // Flag 7 exchanges the steps: 29 applies and 21 to 28 do not. Clearing it takes 29 out again. No
  // run is started here.
  prof.Set(7, true);
  rec.SetText(params::ComboBox13, params::PipeDNText(ctx, 1));
  EXPECT_TRUE(params::StepApplies(ctx, 29));
  for (int step = 21; step <= 28; ++step) EXPECT_FALSE(params::StepApplies(ctx, step)) << step;
  prof.Set(7, false);
  EXPECT_FALSE(params::StepApplies(ctx, 29));
}

TEST_F(SavedSet, SetWithANotReadValueIsRefusedBeforeAnyWrite) {
  // "X" is the text of a control that has not been read. Two controls get it, so CheckSavedSet
  // must report two entries.
  rec.SetText(params::LabeledEdit1, "X");
  rec.SetText(params::LabeledEdit29, "X");
  int versionChecks = 0;
  // Counting the calls shows that the refusal comes before the version check is opened, not just
  // before the first write.
  ctx.Part<params::Hooks>().OpenVersRS = [&](int) { ++versionChecks; };
  start = dev.writes.size();
  EXPECT_FALSE(params::StartSavedSetWrite(ctx));
  EXPECT_EQ(versionChecks, 0);
  EXPECT_EQ(dev.writes.size(), start);
  ASSERT_FALSE(ui.messages.isEmpty());
  EXPECT_TRUE(ui.messages.last().contains("Density")) << ui.messages.last();
  EXPECT_EQ(params::CheckSavedSet(ctx).size(), 2) << params::CheckSavedSet(ctx).join('|').toStdString();
}

TEST_F(SavedSet, RefusedStepStopsTheRunWithTheMessage) {
  run.Timer_WrPar.SetManual(true);
  dev.accessLevel = 0;  // the corrector refuses every write
  start = dev.writes.size();
  params::BeginSavedSetRun(ctx);
  // The refusal has to be in the receive buffer before Timer1 is fired by hand to process it.
  Pump([&] { return !L.RxBufRS.isEmpty(); });
  L.Timer1.Fire();
  EXPECT_EQ(run.PrParActive, 0);
  // The write of step 0 does go out and is refused by the corrector; no second one may follow.
  EXPECT_EQ(dev.writes.size(), start + 1);
  ASSERT_FALSE(ui.messages.isEmpty());
  EXPECT_EQ(ui.messages.last(), QString::fromUtf8("Запись остановлена на шаге 0 (Density): набор записан в корректор "
                                                  "только частично!!!"));
  EXPECT_FALSE(run.Timer_WrPar.IsActive());
}

TEST(AddressDialog, ParsesTheAddressBeforeTheComment) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto& L = ctx.Part<devlink::ClassicLink>();
  // Addresses 1 to 14 are accepted. Blanks are dropped, so " 1 2 " gives 12, and an expected 0
  // stands for a refused text.
  const std::pair<const char*, int> cases[] = {
      {"3 // корректор", 3}, {" 1 2 ", 12}, {"14", 14}, {"15", 0}, {"0", 0}, {"", 0}, {"// 3", 0}, {"a", 0}, {"1a", 0},
  };
  for (auto [text, adr] : cases) {
    // No case yields 7, so finding it afterwards proves that a refused text left the address
    // alone.
    L.AdrCor = 7;
    EXPECT_EQ(params::ParseAdrCor(ctx, QString::fromUtf8(text)), adr != 0) << text;
    EXPECT_EQ(L.AdrCor, adr ? adr : 7) << text;
  }
}

TEST(AddressDialog, ListFileIsCreatedReadAndTheLastChoiceKept) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  // The first load finds no file: it writes the default lines but returns an empty list.
  params::AdrList first = params::LoadAdrList(ctx);
  EXPECT_TRUE(first.items.isEmpty());
  EXPECT_EQ(shell::ReadTextLines(params::AdrListPath(ctx)).value_or(QStringList()), params::DefaultAdrLines());
  ASSERT_TRUE(shell::WriteTextLines(params::AdrListPath(ctx), params::DefaultAdrLines() << "2 // второй" << "x // bad"));
  params::AdrList list = params::LoadAdrList(ctx);
  // The line starting with "x" has no valid address and does not become an item.
  EXPECT_EQ(list.items.size(), 2);
  EXPECT_EQ(list.text, QString::fromUtf8("1 // корректор N1"));
  home.ui().messages.clear();
  EXPECT_FALSE(params::AcceptAdrText(ctx, "x"));
  EXPECT_EQ(home.ui().messages.value(0), QString::fromUtf8("Адрес корректора определен неверно !!!"));
  EXPECT_TRUE(params::AcceptAdrText(ctx, list.items[1]));
  EXPECT_EQ(ctx.Part<devlink::ClassicLink>().AdrCor, 2);
  // Accepting a text also stores it, so the next load offers it as the current choice.
  EXPECT_EQ(params::LoadAdrList(ctx).text, list.items[1]);
}

}  // namespace
