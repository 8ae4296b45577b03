#include "archive_fixture.h"

TEST_F(ArchiveFixture, ReadAllFillsEveryGridInAscendingKindOrder) {
  auto& settings = ctx.Part<shell::SettingsRecord>();
  for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                          "CheckBox7", "CheckBox9", "CheckBox11", "CheckBox12"})
    settings.SetChecked(box, true);
  dev.faults.badRecordBlocks[52 + 1] = 1;  // the hourly archive's second block comes once with a bad record
  ASSERT_TRUE(ReadThroughWindow(0));

  // The version read twice, then the parameters and the ticked kinds in ascending order.
  EXPECT_EQ(Order(kinds), QList<int>({12, 1, 3, 4, 5, 6, 7, 9, 10, 14, 15}));
  for (int k : {1, 3, 4, 5, 6, 7, 9, 10, 14, 15}) EXPECT_EQ(L.ArcPresentCor[k - 1], 1) << k;
  EXPECT_EQ(L.RdKindPending, decltype(L.RdKindPending){});

  // Hourly: 30 records, then the archive ends at its third empty record.
  const auto& hour = rec.Grid("StringGrid6");
  EXPECT_EQ(hour.RowCount(), 37);  // records 30..34 are empty; the third of block 4 ends it
  EXPECT_EQ(hour.RowTexts(1), QStringList({"00000", "01.11.2024", "00:00", "1.25", "1.50", "0.00", "0.00", "6.000",
                                           "-2.00", "0.9876", "12.3450", "ЗИВ/xxxxxxxxxxoO"}));
  EXPECT_EQ(hour.Cell(7, 2), "5.999");
  EXPECT_EQ(hour.Cell(10, 2), "1.2345");
  EXPECT_EQ(hour.Cell(2, 10), "09:00");  // record 9 is in the block that came bad first, then sound
  EXPECT_EQ(hour.Cell(1, 30), "02.11.2024");
  EXPECT_EQ(hour.Cell(0, 33), "00032");
  EXPECT_EQ(hour.Cell(1, 33), "");

  const auto& day = rec.Grid("StringGrid1");
  EXPECT_EQ(day.Cell(11, 1), "1000.00");  // meter count 10000 over 10 pulses per m3
  EXPECT_EQ(day.Cell(15, 2), "1000.00");
  EXPECT_EQ(day.Cell(13, 2), "01010101010101010101010101010101");
  EXPECT_EQ(rec.Grid("StringGrid3").Cell(1, 3), "01.11.2024");

  const auto& alarm = rec.Grid("StringGrid4");
  EXPECT_EQ(alarm.RowTexts(2).mid(0, 7), QStringList({"00001", "01.11.2024", "00:30", "0101", "0100", "1.00", "2.00"}));

  const auto& interv = rec.Grid("StringGrid2");
  EXPECT_EQ(interv.RowTexts(1).mid(3, 4), QStringList({"ОПЕР._C", "Смена_пароля", "XXXX", "XXXX"}));
  EXPECT_EQ(interv.RowTexts(2).mid(4, 3), QStringList({"время_усреднения", "12(сек)", "14(сек)"}));
  EXPECT_EQ(interv.RowTexts(3).mid(3, 4), QStringList({"МАСТ._E", "единица_изм.", "кгс/см2", "МПа"}));
  EXPECT_EQ(interv.RowTexts(4).mid(5, 2), QStringList({"1.500(кгс/см2)", "2.000(кгс/см2)"}));

  // Operational: all 2040 records; block 383 holds the last 8.
  const auto& oper = rec.Grid("StringGrid5");
  EXPECT_EQ(oper.RowCount(), 2042);
  EXPECT_EQ(oper.RowTexts(2040).mid(0, 8),
            QStringList({"02039", "03.11.2024", "19:58", "1.500", "21.50", "0.9999", "2.50", "303.90"}));

  // Service: firmware V46a reads 16 blocks; records above 495 are skipped.
  const auto& serv = rec.Grid("StringGrid_Rez");
  EXPECT_EQ(serv.RowCount(), 498);
  EXPECT_EQ(serv.RowTexts(496).mid(0, 5), QStringList({"00495", "01.11.2024", "08:15", "01EF", "01F0"}));

  EXPECT_EQ(rec.Text("MaskEdit2"), "09:07");
  EXPECT_EQ(rec.Text("MaskEdit1"), "03.12.2024");
  EXPECT_EQ(rec.Text("StaticText12"), "5.000");
}
