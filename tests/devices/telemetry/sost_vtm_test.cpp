/*
 * Checks the window that shows the sensors' alarm state bit by bit. InitSostVTM takes the two
 * configuration texts from CorrectRecord and the current and previous state registers from
 * TmCurMetState, and fills the two grids of a SostVTMRecord. Bits 0 to 17 are analog, two per
 * sensor, and the discrete sensors follow with one bit each from bit 18. If either text is empty
 * it reports that there is no data and returns false. The last tests go through the menu command
 * and the real dialog.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "devices/telemetry/sost_vtm.h"
#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/ui/sensor_state_window.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "support/temp_home.h"

namespace {

using devices::SostVTMRecord;

class SostVTM : public ::testing::Test {
 protected:
  void SetUp() override { ctx.shell.ProgEdition = 8; }
  void Config(const char* analog, const char* discrete) {
    auto& rec = ctx.Part<params::CorrectRecord>();
    rec.SetText(params::lAn_Sens, QString::fromUtf8(analog));
    rec.SetText(params::lDis_Sens, QString::fromUtf8(discrete));
  }
  void State(quint32 cur, quint32 prev) {
    ctx.Part<devices::TmCurMetState>().TmStateCur = cur;
    ctx.Part<devices::TmCurMetState>().TmStatePrev = prev;
  }
  const shell::GridModel& An() const { return rec.Grid(QStringLiteral("sgAnal")); }
  const shell::GridModel& Di() const { return rec.Grid(QStringLiteral("sgDis")); }

  // home has to stay above ctx: members are initialised in the order they are declared, and ctx
  // refers to an object that home owns.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  SostVTMRecord rec;
};

// Each cell worked out from the rule: the mask 2^bit, the sensor of the configuration letter,
// the alarm text of its type and the bit of each state register.
TEST_F(SostVTM, EachRowShowsItsBitItsSensorAndItsAlarm) {
  // Sensors 1..5: Pабс1 (A), none (0), Q1 (M), Uext (V), a letter outside the table (a).
  Config("A0MVa", "0AR?");
  // The current register has bits 0, 3, 18 and 23, the previous one bits 2, 17 and 23. Bit 23 is
  // in both, and the others in one only, so swapped columns would show.
  State(0x00800001u | (1u << 3) | (1u << 18), (1u << 17) | (1u << 2) | (1u << 23));
  ASSERT_TRUE(devices::InitSostVTM(ctx, rec));
  // Analog row r is bit r - 1, so row 5 is mask 10 hex and the first alarm of sensor 3. Discrete
  // row r is bit 17 + r. The mark -"- stands for a configured 0, while --"-- stands for an unknown
  // letter or a position past the end of the text.
  struct Row {
    bool analog;
    int row;
    const char* mask;
    const char* type;
    const char* alarm;
    const char* cur;
    const char* prev;
  } rows[] = {
      {true, 1, "00000001", "Pабс1", "Отказ аналог. датчика", "1", "0"},
      {true, 2, "00000002", "Pабс1", "Значение вышло за порог", "0", "0"},
      {true, 3, "00000004", "-\"-", "", "0", "1"},
      {true, 4, "00000008", "-\"-", "", "1", "0"},
      {true, 5, "00000010", "Q1-расход", "Расход меньше нижнего порога", "0", "0"},
      {true, 6, "00000020", "Q1-расход", "Расход больше верхнего порога", "0", "0"},
      {true, 7, "00000040", "Uext", "Напряжение аккумулятора без нагрузки ниже порога", "0", "0"},
      {true, 9, "00000100", "--\"--", "", "0", "0"},
      {true, 11, "00000400", "--\"--", "", "0", "0"},
      {true, 18, "00020000", "--\"--", "", "0", "1"},
      {false, 1, "00040000", "-\"-", "", "1", "0"},
      {false, 2, "00080000", "затопления  \"0\"", "", "0", "0"},
      {false, 3, "00100000", "Авария крана", "", "0", "0"},
      {false, 4, "00200000", "--\"--", "", "0", "0"},
      {false, 6, "00800000", "--\"--", "", "1", "1"},
  };
  for (const Row& r : rows) {
    const shell::GridModel& g = r.analog ? An() : Di();
    const QStringList want{QString::fromUtf8(r.mask), QString::fromUtf8(r.type), QString::fromUtf8(r.alarm),
                           QString::fromUtf8(r.cur), QString::fromUtf8(r.prev)};
    EXPECT_EQ(g.RowTexts(r.row), want) << (r.analog ? "analog " : "discrete ") << r.row;
  }
  EXPECT_EQ(An().RowTexts(0), (QStringList{"№", "тип датчика", "авария", "тек.сост.", "нак.сост."}));
  EXPECT_EQ(rec.Caption(SostVTMRecord::TfSostVTM), QStringLiteral("СОСТОЯНИЕ"));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(SostVTM, SensorNineUsesTheLastTwoRows) {
  Config("AAAAAAAAW0000000", "000000");
  // Sets bits 16 and 17, the two alarms of the ninth sensor, whose letter is W.
  State(3u << 16, 0);
  ctx.shell.LangUI = 3;
  ASSERT_TRUE(devices::InitSostVTM(ctx, rec));
  EXPECT_EQ(An().RowTexts(17), (QStringList{"00010000", "Iwrk", "No current when the tap is turned on (open circuit)", "1", "0"}));
  EXPECT_EQ(An().RowTexts(18),
            (QStringList{"00020000", "Iwrk", "The current has exceeded the threshold value during the operation of the crane", "1", "0"}));
  // The header and 18 rows, two for each of nine sensors.
  EXPECT_EQ(An().RowCount(), 19);
}

TEST_F(SostVTM, WithoutAConfigurationTextThereIsNoData) {
  struct Case {
    const char* analog;
    const char* discrete;
  } cases[] = {{"", "AR0000"}, {"A00000000", ""}};
  // One empty text is enough to fail, whichever of the two it is.
  for (const Case& c : cases) {
    home.ui().messages.clear();
    Config(c.analog, c.discrete);
    EXPECT_FALSE(devices::InitSostVTM(ctx, rec));
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Нет данных")});
  }
}

TEST_F(SostVTM, ClickingTheParameterGridOpensTheWindow) {
  devices::RegisterTelemetry(ctx);
  int shown = 0;
  // Replaced after registration, so that the click is counted here and no modal window opens. The
  // count must stay at 1 after the click on the other grid.
  ctx.Part<devices::TmHooks>().ShowSostVTM = [&shown] { ++shown; };
  EXPECT_TRUE(params::CorMenuCommand(ctx, QStringLiteral("sgParMetTM")));
  EXPECT_FALSE(params::CorMenuCommand(ctx, QStringLiteral("sgMetSens_TM")));
  EXPECT_EQ(shown, 1);
}

TEST_F(SostVTM, TheWindowShowsBothGrids) {
  Config("AKM0VW", "AR0S00");
  State(0x00000035u, 0x00840003u);
  devices::TfSostVTM w(ctx);
  // exec() blocks until the dialog closes, so the checks run from a timer inside its event loop,
  // and accept() ends that loop.
  QTimer::singleShot(400, &w, [&w] {
    EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfSostVTM")));
    auto* grid = w.findChild<QWidget*>(QStringLiteral("sgAnal"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(ScreenReaderText(grid, QAccessible::Name), QStringLiteral("Аналоговые датчики"));
    w.accept();
  });
  w.exec();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("СОСТОЯНИЕ"));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(SostVTM, TheWindowClosesWithoutData) {
  Config("", "");
  devices::TfSostVTM w(ctx);
  bool stillOpen = false;
  // A fallback: if the dialog does not close by itself, the timer ends it after two seconds and
  // stillOpen makes the test fail instead of hang.
  QTimer::singleShot(2000, &w, [&] {
    stillOpen = true;
    w.accept();
  });
  EXPECT_EQ(w.exec(), QDialog::Rejected);
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Нет данных")});
}

}  // namespace
