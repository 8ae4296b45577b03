/*
 * Pins the constant tables that turn a device page image into fields: where each archive area
 * lies, how long a record is, and at which byte, type, decimals and grid column a field is found.
 * The area tests check that the rows agree with each other, so one wrong cell shows up as a gap or
 * overlap. The layout tests look fields up by kind, field number and a selector of edition,
 * variant and decimals, and compare them with fixed numbers. Nothing here keeps state.
 */
#include <gtest/gtest.h>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/field_size_tab.h"
#include "archives/paged/record_layouts.h"

namespace {

using namespace archives;

TEST(ArcAreaTab, AreasTileTheDeviceMemory) {
  for (int row = 1; row <= 12; ++row) {
    const int recs = ArcAreaCell(row, kAreaRecords), len = ArcAreaCell(row, kAreaRecLen);
    const int pages = ArcAreaCell(row, kAreaPages), perPage = ArcAreaCell(row, kAreaPerPage);
    EXPECT_EQ(recs * len, pages * 512) << row;
    // Whole records fill a page exactly, so no record runs over a page border and one page can be
    // decoded without its neighbour.
    EXPECT_EQ(len * perPage, 512) << row;
    // Row 12 is the last area and has no next row to join up with.
    if (row < 12) {
      EXPECT_EQ(ArcAreaCell(row, kAreaFirstPage) + pages, ArcAreaCell(row + 1, kAreaFirstPage)) << row;
    }
  }
  EXPECT_EQ(ArcAreaCell(12, kAreaFirstPage), kLastDevicePage);
  EXPECT_EQ(ArcAreaCell(1, kAreaFirstPage), 8) << "pages 1..7 lie between page 0 and the first area";
  // A row past the table reads as 0 instead of failing, so a caller cannot tell it from a stored
  // zero.
  EXPECT_EQ(ArcAreaCell(13, 0), 0);
  EXPECT_EQ(ArcAreaCell(0, 8), 0);
}

TEST(ArcAreaTab, LookUpsTakeTheFirstAreaRow) {
  EXPECT_EQ(FindMemMapKind(12), 11) << "archive number 12 finds row 12, not row 0";
  // The result is not simply the number less one: 12 gives 11 and 8 gives 7, but 2 gives 0.
  EXPECT_EQ(FindMemMapKind(2), 0);
  EXPECT_EQ(FindMemMapKind(8), 7);
  EXPECT_EQ(FindMemMapKind(0), -1);
  // The result counts from 0 while the area rows count from 1, so row 9 comes back as 8. A failed
  // search gives -1, because 0 is a valid result.
  EXPECT_EQ(FindArcRow(13), 8) << "code 13 is shared by rows 9..12; row 9 comes first";
  EXPECT_EQ(FindArcRow(5), 7);
  EXPECT_EQ(FindArcRow(3), 1);
  EXPECT_EQ(FindArcRow(0), -1);
  EXPECT_EQ(FindArcRow(14), -1);
}

TEST(RecordLayouts, OffsetsSummedFromTheLists) {
  const LayoutSel base{10, 0, 3};
  EXPECT_EQ(ArcFieldOffsetNewC(0, 0, base), 2);
  EXPECT_EQ(ArcFieldOffsetNewC(0, 29, base), 114);
  EXPECT_EQ(ArcFieldOffsetNewC(0, 31, LayoutSel{4, 0, 3}), 120);
  EXPECT_EQ(ArcFieldOffsetNewC(3, 15, base), 60);
  EXPECT_EQ(ArcFieldOffsetNewC(4, 8, base), 16);
  // Field 8 of kind 4 starts at 16 and the next one at 24, so its type 23 takes 8 bytes.
  EXPECT_EQ(ArcFieldOffsetNewC(4, 9, base), 24);
  EXPECT_EQ(ArcFieldOffsetNewC(5, 3, base), 10);
  // The field before this one has type 24, which is 500 bytes long: it starts at 8, and 8 + 500 =
  // 508.
  EXPECT_EQ(ArcFieldOffsetNewC(6, 3, base), 508);
  EXPECT_EQ(ArcFieldOffsetNewC(7, 4, base), 510);
  EXPECT_EQ(AlarmEntryFieldOffset(0), 0);
  EXPECT_EQ(AlarmEntryFieldOffset(6), 16);
  EXPECT_EQ(CurParOffsetNewC(102), 388);
  EXPECT_EQ(CurParOffsetNewC(126), 462);
  EXPECT_EQ(CurParOffsetNewC(43), 172);
  EXPECT_EQ(ReplyFieldOffset(87), 392);
  EXPECT_EQ(ReplyFieldOffset(80), 332);
  EXPECT_EQ(ReplyFieldOffset(119), 520);
  EXPECT_EQ(kIdentWordStart + IdentWordFieldOffset(3), 20);
  EXPECT_EQ(kIdentWordStart + IdentWordFieldOffset(4), 62) << "program name ends at byte 61";
  EXPECT_EQ(kIdentHeadStart + IdentHeadFieldOffset(4), 92);
  EXPECT_EQ(kIdentHeadStart + IdentHeadFieldOffset(17), 126);
  EXPECT_EQ(StatusFieldOffset(8), 44);
  // Records count from 0, so record 3 starts at 12 + 384 = 396.
  EXPECT_EQ(ArcRecordStart(0, 3), 12 + 3 * 128);
  // Every list of kinds 0..2 gives the same sizes field by field.
  for (quint8 ed : {0, 4, 5, 6, 8, 9, 10})
    for (quint8 var : {0, 1})
      for (int f = 0; f <= 29; ++f)
        EXPECT_EQ(FieldSize(ArcFieldTypeNewC(1, f, LayoutSel{ed, var, 3})), FieldSize(ArcFieldTypeNewC(1, f, base)))
            << int(ed) << "/" << int(var) << " field " << f;
}

TEST(RecordLayouts, TypesDecimalsAndColumnsByEdition) {
  const LayoutSel base{10, 0, 2};
  // Base editions: field 15 to columns 12/11/11, field 29 to 11/12/12.
  EXPECT_EQ(ArcFieldColNewC(0, 15, base), 12);
  EXPECT_EQ(ArcFieldColNewC(1, 15, base), 11);
  EXPECT_EQ(ArcFieldColNewC(2, 15, base), 11);
  EXPECT_EQ(ArcFieldColNewC(0, 29, base), 11);
  EXPECT_EQ(ArcFieldColNewC(1, 29, base), 12);
  EXPECT_EQ(ArcFieldColNewC(2, 29, base), 12);
  for (int kind = 0; kind <= 2; ++kind) EXPECT_EQ(ArcFieldColNewC(kind, 29, LayoutSel{5, 0, 2}), 15);
  EXPECT_EQ(ArcFieldDecNewC(0, 3, base), 2) << "volume fields take VolDecimals";
  EXPECT_EQ(ArcFieldDecNewC(0, 3, LayoutSel{10, 0, 4}), 4);
  // Edition 4 keeps 3 decimals here even though the selector asks for 2.
  EXPECT_EQ(ArcFieldDecNewC(0, 3, LayoutSel{4, 0, 2}), 3);
  EXPECT_EQ(ArcFieldTypeNewC(0, 14, base), 10);
  // A field may change its type between editions, but the sizes have to stay equal or all later
  // offsets would move.
  EXPECT_EQ(ArcFieldTypeNewC(0, 14, LayoutSel{4, 0, 2}), 11);
  // Column -1 marks a field that the grid does not show.
  EXPECT_EQ(ArcFieldColNewC(0, 1, base), -1);
  EXPECT_EQ(ArcFieldColNewC(0, 8, LayoutSel{5, 0, 2}), -1);
  EXPECT_EQ(ArcFieldColNewC(0, 12, LayoutSel{5, 0, 2}), 9);
  // Edition 8 by variant; edition 9 uses variant 0 whatever the variant byte.
  EXPECT_EQ(ArcFieldColNewC(0, 2, LayoutSel{8, 0, 2}), 3);
  EXPECT_EQ(ArcFieldColNewC(0, 2, LayoutSel{8, 1, 2}), -1);
  EXPECT_EQ(ArcFieldColNewC(0, 2, LayoutSel{9, 1, 2}), 3);
  EXPECT_EQ(ArcFieldTypeNewC(3, 1, LayoutSel{8, 0, 2}), 29);
  EXPECT_EQ(ArcFieldTypeNewC(3, 8, LayoutSel{8, 0, 2}), 3);
  EXPECT_EQ(ArcFieldTypeNewC(3, 8, LayoutSel{8, 1, 2}), 1);
  EXPECT_EQ(ArcFieldTypeNewC(3, 8, LayoutSel{9, 1, 2}), 10) << "only edition 8 has its own operational lists";
  EXPECT_EQ(ArcFieldTypeNewC(4, 8, base), 23);
  EXPECT_EQ(ArcFieldTypeNewC(6, 2, base), 24);
  EXPECT_EQ(ArcFieldColNewC(5, 2, base), 3);
  // Field counts.
  EXPECT_EQ(ArcLastFieldNewC(0, base), 29);
  // This is the number of the last field, not a count: fields start at 0, so 29 means thirty of
  // them.
  EXPECT_EQ(ArcLastFieldNewC(1, LayoutSel{8, 0, 2}), 31);
  EXPECT_EQ(ArcLastFieldNewC(1, LayoutSel{9, 0, 2}), 29);
  EXPECT_EQ(ArcLastFieldNewC(3, LayoutSel{8, 0, 2}), 15);
  EXPECT_EQ(ArcLastFieldNewC(4, base), 9);
  // Out of range.
  EXPECT_EQ(ArcFieldOffsetNewC(8, 1, base), 0);
  EXPECT_EQ(ArcFieldTypeNewC(8, 1, base), 0);
  EXPECT_EQ(ArcFieldDecNewC(8, 1, base), 0);
  // Field 30 is one past the end for edition 10, though edition 8 goes on to 31. The answer is
  // type 0, whose size is also 0.
  EXPECT_EQ(ArcFieldTypeNewC(0, 30, base), 0);
  EXPECT_EQ(FieldSize(0), 0);
  EXPECT_EQ(FieldSize(24), 500);
  EXPECT_EQ(ReplyFieldDec(41), 6);
  EXPECT_EQ(ReplyFieldDec(17), 5);
  EXPECT_EQ(ReplyFieldDec(79), 3);
  EXPECT_EQ(ReplyFieldDec(87), 0);
  EXPECT_EQ(CurParTypeNewC(83), 10);
  EXPECT_EQ(CurParTypeNewC(88), 11);
}

}  // namespace
