#pragma once
#include <QtGlobal>

namespace archives {

// What chooses a record list: the edition byte, the edition-8 variant and the volume
// decimal places that the base lists use for their volume fields.
struct LayoutSel {
  quint8 edition = 10;
  quint8 tmacVariant = 0;
  quint8 volDecimals = 3;
};

constexpr int kArcKinds = 8;       // decoded kinds 0..7 (areas 0..7)
constexpr int kPageDataStart = 12;  // structured page content starts after the header

// Record lists of archive kinds 0..7. Field f is list entry f + 1; entry 0 is the record's
// CRC word. A kind above 7 (or a field beyond the list) gives offset 0, type 0, decimals 0.
int ArcFieldOffsetNewC(int kind, int field, const LayoutSel& sel);
int ArcFieldTypeNewC(int kind, int field, const LayoutSel& sel);
int ArcFieldDecNewC(int kind, int field, const LayoutSel& sel);
int ArcFieldColNewC(int kind, int field, const LayoutSel& sel);  // -1 when not shown
// Last field index the decoders treat: the area's own, two more for kinds 0..2 in editions
// 4, 5, 6 and 8.
int ArcLastFieldNewC(int kind, const LayoutSel& sel);
// First byte of record r of a page of the kind.
int ArcRecordStart(int kind, int record);

// The 20-byte alarm entry: offset and type of field 0..6.
int AlarmEntryFieldOffset(int field);
int AlarmEntryFieldType(int field);
constexpr int kAlarmEntrySize = 20;
constexpr int kAlarmEntries = 21;

// Identification page: offsets are relative to the list start (the caller adds 12 or 76).
constexpr int kIdentWordStart = 12;
constexpr int kIdentHeadStart = 76;
constexpr int kIdentWordFields = 10;
constexpr int kIdentHeadFields = 18;
int IdentWordFieldOffset(int field);
int IdentWordFieldType(int field);
int IdentHeadFieldOffset(int field);
int IdentHeadFieldType(int field);

// Parameter-reply page (page 1): 120 fields from byte 12.
constexpr int kReplyFields = 120;
int ReplyFieldOffset(int field);
int ReplyFieldType(int field);
int ReplyFieldDec(int field);

// Status page (page 2): nine 4-character fields from byte 12, the EIC text.
constexpr int kStatusFields = 9;
int StatusFieldOffset(int field);

// Current-parameter page (page 4): 127 parameters from byte 12.
constexpr int kCurParams = 127;
int CurParOffsetNewC(int param);
int CurParTypeNewC(int param);

}  // namespace archives
