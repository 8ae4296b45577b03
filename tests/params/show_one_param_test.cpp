#include "modbus_fixture.h"
#include "param_fixture.h"
#include "params/param_write.h"
#include "params/params_register.h"
#include "params/reg_map.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "support/control_warnings.h"

namespace {

using namespace paramtest;

class OneParam : public ParamTest {
 protected:
  void Show(int id, const QString& text) {
    params::ShowOneParam(ctx(), id, text, Single(text.toFloat()), 0, 0, {}, {});
  }
  testsupport::ControlWarnings warnings;
};

// The ids whose line of the table gives an edit and a slot: both take the value text.
TEST_F(OneParam, EditIdsShowTheTextAndKeepItInTheirSlot) {
  struct Case {
    int id;
    const char* control;
    int slot;
  };
  const Case cases[] = {
      {1, "LabeledEdit1", 51},   {2, "LabeledEdit2", 52},   {3, "LabeledEdit3", 53},   {4, "LabeledEdit4", 56},
      {9, "LabeledEdit5", 60},   {10, "LabeledEdit6", 58},  {12, "LabeledEdit8", 59},  {13, "LabeledEdit9", 61},
      {14, "LabeledEdit10", 100}, {24, "LabeledEdit14", 64}, {25, "LabeledEdit18", 65}, {30, "LabeledEdit20", 45},
      {31, "LabeledEdit21", 46}, {32, "LabeledEdit23", 49}, {33, "LabeledEdit22", 48}, {34, "LabeledEdit26", 47},
      {35, "LabeledEdit27", 50}, {36, "LabeledEdit11", 71}, {39, "LabeledEdit24", 55}, {40, "LabeledEdit25", 54},
      {42, "LabeledEdit15", 62},
  };
  for (const Case& c : cases) {
    const QString text = QString::number(c.id) + ".5";
    Show(c.id, text);
    EXPECT_EQ(rec().Text(c.control), text) << c.id;
    EXPECT_EQ(ps().SlotText(c.slot), text) << c.id;
  }
  EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('|');
}

// A slot written again holds the new text's code-page bytes alone, whether it was longer or
// shorter before; a copy of the table taken in between keeps what the slot held then.
TEST_F(OneParam, ASlotWrittenAgainHoldsOnlyTheNewText) {
  const QString texts[] = {QStringLiteral("Газ-12345.5"), QStringLiteral("Г1"), QString(), QStringLiteral("7.25")};
  QByteArray before = ps().ParamTable[51];
  for (const QString& text : texts) {
    const auto copy = ps().ParamTable;
    Show(1, text);
    EXPECT_EQ(ps().ParamTable[51], shell::ToCp1251(text)) << text.toStdString();
    EXPECT_EQ(copy[51], before) << text.toStdString();
    before = ps().ParamTable[51];
  }
}

// Ids without a line (no window control shows them) change nothing and address no control.
TEST_F(OneParam, IdsWithoutALineDoNothing) {
  int changes = 0;
  QObject::connect(&rec(), &shell::ControlRecord::Changed, [&changes] { ++changes; });
  const auto table = ps().ParamTable;
  for (int id = 48; id <= 100; ++id) {
    if (id >= 62 && id <= 69) continue;
    Show(id, QStringLiteral("1.5"));
  }
  EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('|');
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ps().ParamTable, table);
}

// A newer corrector's Modbus reply to the single-parameter read of id 75 (the flow
// constant, shown by no control of the parameters window) shows nothing.
TEST_F(ModbusFixture, ReplyForAnIdWithoutAControlShowsNothing) {
  params::RegisterParams(ctx);
  testsupport::ControlWarnings warnings;
  auto& rec = ctx.Part<params::CorrectRecord>();
  dev.SetRegisterValue(params::RegMapRowOfId(75), shell::SingleToStr4(2.5f));
  dev.SetRegisterValue(params::RegMapRowOfId(33), shell::SingleToStr4(-12.5f));
  QStringList changed;  // but the exchange's progress bars
  QObject::connect(&rec, &shell::ControlRecord::Changed, [&changed, &rec](int id) {
    if (!rec.Name(id).startsWith(QStringLiteral("ProgressBar"))) changed << rec.Name(id);
  });
  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
  ASSERT_TRUE(params::SendModbusRdPar(ctx, 75));
  Pump();
  EXPECT_EQ(ms.ModParDone, 1) << "the reply was taken";
  EXPECT_TRUE(changed.isEmpty()) << changed.join('|');
  EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('|');

  ASSERT_TRUE(params::SendModbusRdPar(ctx, 33));
  Pump();
  EXPECT_EQ(changed, QStringList{QStringLiteral("LabeledEdit22")});
  EXPECT_EQ(rec.Text(QStringLiteral("LabeledEdit22")), QStringLiteral("-12.50"));
  EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('|');
}

}  // namespace
