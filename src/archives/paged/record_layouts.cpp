/*
 * Answers, for a field number, where the field lies in a page, how its bytes are coded, how many
 * decimals it takes and which grid column it goes to. The answers come from compile-time lists of
 * type codes, and the offsets are prefix sums of the FieldSize of those codes. For archive records
 * KindList picks a list by kind and edition, while KindOffsets goes by kind alone. The lookups
 * keep no mutable state, so they can be called in any order, and an index outside a table falls
 * back to 0, or to -1 for a column.
 */
#include "record_layouts.h"

#include <array>
#include <span>

#include "arc_area_tab.h"
#include "field_size_tab.h"

namespace archives {
namespace {

// A marker, not a count: ArcFieldDecNewC puts sel.volDecimals in its place, so with the default of
// 3 such a field gets 3 decimals.
constexpr qint8 V = -2;   // decimals: the volume decimal places
// ArcFieldColNewC returns the same -1 for a field that is not in the list, so the column alone
// does not tell the two cases apart.
constexpr qint8 NC = -1;  // column: not written to the grid

// One field of a record list: type code, decimals byte, grid column.
struct FieldSpec {
  quint8 type;
  qint8 dec;
  qint8 col;
};

// Kinds 0..2 (hourly, daily, monthly). The base list's columns of fields 15 and 29 differ
// by kind (see BaseKindCol).
constexpr std::array<FieldSpec, 30> kDayBase = {{
    {5, 0, 0}, {9, 0, NC}, {3, 3, 3}, {3, V, 4}, {3, V, 5}, {3, V, 6}, {3, V, 14}, {3, 0, NC},
    {1, 2, 8}, {1, 3, 7}, {1, 5, 16}, {1, 5, 10}, {1, 5, 9}, {1, 3, 17}, {10, 3, NC}, {11, V, 12},
    {10, V, NC}, {11, V, 13}, {10, V, NC}, {11, 3, 15}, {3, 0, NC}, {3, 0, NC}, {1, 4, 18},
    {1, 4, 19}, {1, 4, 20}, {1, 6, 21}, {12, 0, 22}, {12, 0, 23}, {13, 0, NC}, {13, 0, 11},
}};
// Columns may repeat: fields 30 and 31 both name column 14. The offsets of kinds 0..2 are summed
// from the types of this list whatever the edition, so a type of another width here moves the
// fields of the other editions too, and their lists must keep the same width at each position.
constexpr std::array<FieldSpec, 32> kDayEd46 = {{
    {5, 0, 0}, {9, 0, NC}, {3, 3, 3}, {3, 3, 4}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {1, 4, 9}, {1, 4, 10}, {1, 4, 11}, {1, 4, 12}, {1, 4, 13}, {1, 4, NC}, {11, 3, NC}, {11, 3, NC},
    {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {1, 0, NC}, {1, 0, NC},
    {1, 0, NC}, {1, 0, NC}, {3, 0, NC}, {3, 0, NC}, {13, 0, NC}, {13, 0, 15}, {3, 0, 14}, {3, 0, 14},
}};
constexpr std::array<FieldSpec, 32> kDayEd5 = {{
    {5, 0, 0}, {9, 0, NC}, {3, 3, 3}, {3, 3, 4}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {1, 4, NC}, {1, 4, NC}, {1, 4, NC}, {1, 4, NC}, {1, 4, 9}, {1, 4, NC}, {10, 3, 12}, {11, 3, 12},
    {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {1, 0, NC}, {1, 0, NC},
    {1, 0, NC}, {1, 0, NC}, {3, 0, NC}, {3, 0, NC}, {13, 0, NC}, {13, 0, 15}, {3, 0, 14}, {3, 0, 14},
}};
// Serves edition 9, and edition 8 whenever tmacVariant is not 1.
constexpr std::array<FieldSpec, 32> kDayEd8v0 = {{
    {5, 0, 0}, {9, 0, NC}, {3, 4, 3}, {3, 4, 4}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {1, 4, 9}, {1, 4, 10}, {1, 4, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, 11}, {3, 0, NC},
    {3, 0, 12}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC},
    {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {13, 0, 13}, {13, 0, NC}, {3, 0, 14}, {3, 0, 15},
}};
// Against variant 0, fields 11..13 are type 1 instead of 3, and fields 2 and 3 have no column.
constexpr std::array<FieldSpec, 32> kDayEd8v1 = {{
    {5, 0, 0}, {9, 0, NC}, {3, 4, NC}, {3, 4, NC}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {1, 4, 9}, {1, 4, 10}, {1, 4, 11}, {1, 4, 12}, {1, 4, NC}, {1, 4, NC}, {3, 0, NC}, {3, 0, NC},
    {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC},
    {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {3, 0, NC}, {13, 0, 13}, {13, 0, NC}, {3, 0, 14}, {3, 0, 15},
}};

// Kind 3 (operational).
constexpr std::array<FieldSpec, 16> kOperBase = {{
    {5, 0, 0}, {9, 0, NC}, {1, 2, 4}, {1, 3, 3}, {1, 5, 9}, {1, 5, 5}, {1, 3, 6}, {1, 3, 10},
    {10, 0, NC}, {11, 3, 7}, {10, 3, NC}, {11, 3, 8}, {10, 3, NC}, {11, 3, 11}, {3, 3, 12}, {3, 3, 13},
}};
constexpr std::array<FieldSpec, 16> kOperEd8v0 = {{
    {5, 0, 0}, {29, 0, NC}, {1, 4, 3}, {1, 4, 4}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {3, 4, 9}, {3, 0, 10}, {3, 0, 11}, {3, 0, 12}, {25, 0, 13}, {25, 0, 14}, {25, 0, 15}, {25, 0, 16},
}};
constexpr std::array<FieldSpec, 16> kOperEd8v1 = {{
    {5, 0, 0}, {29, 0, NC}, {1, 4, 3}, {1, 4, 4}, {1, 4, 5}, {1, 4, 6}, {1, 4, 7}, {1, 4, 8},
    {1, 4, 9}, {1, 4, 10}, {3, 4, 11}, {3, 0, 12}, {25, 0, 13}, {25, 0, 14}, {25, 0, 15}, {25, 0, 16},
}};

// Kinds 4..7, the same in every edition.
constexpr std::array<FieldSpec, 10> kInterv = {{
    {5, 0, 0}, {9, 0, NC}, {6, 0, NC}, {6, 0, NC}, {6, 0, NC}, {6, 0, NC}, {5, 0, NC}, {5, 0, NC},
    {23, 0, NC}, {23, 0, NC},
}};
constexpr std::array<FieldSpec, 4> kServ = {{{5, 0, 0}, {9, 0, NC}, {5, 0, 3}, {5, 0, 4}}};
constexpr std::array<FieldSpec, 5> kAlarm = {{{5, 0, 0}, {9, 0, NC}, {24, 0, NC}, {5, 0, NC}, {5, 0, NC}}};

// Types 5, 3 and 1 take 2, 4 and 4 bytes, so field 4 starts at 8, field 6 at 16, and the entry
// ends at 20, which is kAlarmEntrySize.
constexpr std::array<quint8, 7> kAlarmEntry = {5, 5, 5, 5, 3, 3, 1};
constexpr std::array<quint8, kIdentWordFields> kIdentWord = {7, 5, 5, 8, 5, 5, 5, 7, 5, 5};
constexpr std::array<quint8, kIdentHeadFields> kIdentHead = {3, 3, 3, 3, 1, 1, 1, 1, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5};

// Starts each field as type 14, four characters, and then overrides the exceptions. Field 80 is
// the one that is not four bytes wide: the 86 others before field 87 take 344 of the 380 bytes,
// which leaves 36 for it.
constexpr std::array<quint8, kReplyFields> MakeReplyTypes() {
  std::array<quint8, kReplyFields> t{};
  for (int n = 0; n < kReplyFields; ++n) {
    quint8 code = 14;
    if (n >= 16 && n <= 79) code = 1;
    if (n == 80) code = 26;
    if (n == 87) code = 3;
    t[static_cast<size_t>(n)] = code;
  }
  return t;
}
constexpr std::array<quint8, kReplyFields> kReplyTypes = MakeReplyTypes();

// The first test that holds wins, so each range begins where the one before ended: 21 and 22 give
// 5, 23..25 give 3, and 48 onward falls through to 3. The result has a meaning only for the type 1
// fields 16..79, and ReplyFieldDec checks that before it asks.
constexpr int ReplyFloatDec(int n) {
  if (n == 16) return 2;
  if (n == 17) return 5;
  if (n <= 20) return 2;
  if (n <= 22) return 5;
  if (n <= 25) return 3;
  if (n <= 32) return 5;
  if (n == 33) return 2;
  if (n <= 36) return 3;
  if (n <= 40) return 4;
  if (n == 41) return 6;
  if (n <= 43) return 4;
  if (n == 44) return 2;
  if (n <= 46) return 3;
  if (n == 47) return 4;
  return 3;
}

constexpr std::array<quint8, kCurParams> MakeCurParTypes() {
  struct Run {
    int from, to;
    quint8 code;
  };
  // Both ends of a run are included. Together with the loop for 83..88 the runs must cover 0..126
  // without a gap, since a parameter left out would keep type 0 and shift the offsets of those
  // after it.
  constexpr Run runs[] = {
      {0, 5, 6},     {6, 6, 15},    {7, 8, 3},     {9, 10, 6},    {11, 13, 5},    {14, 41, 1},
      {42, 42, 16},  {43, 46, 3},   {47, 50, 21},  {51, 51, 30},  {52, 52, 21},   {53, 58, 1},
      {59, 62, 21},  {63, 63, 30},  {64, 64, 21},  {65, 70, 1},   {71, 74, 21},   {75, 75, 30},
      {76, 76, 21},  {77, 82, 1},   {89, 90, 3},   {91, 100, 5},  {101, 101, 17}, {102, 111, 3},
      {112, 112, 18}, {113, 126, 5},
  };
  std::array<quint8, kCurParams> t{};
  for (const Run& r : runs)
    for (int n = r.from; n <= r.to; ++n) t[static_cast<size_t>(n)] = r.code;
  // Parameters 83..88 alternate, 10 for the odd and 11 for the even ones, so 83 is 10 and 84 is
  // 11.
  for (int n = 83; n <= 88; ++n) t[static_cast<size_t>(n)] = (n % 2) ? 10 : 11;
  return t;
}
constexpr std::array<quint8, kCurParams> kCurParTypes = MakeCurParTypes();

// Prefix sums of the field sizes of a type list: entry n = sizes of fields 0..n - 1.
template <size_t N>
constexpr std::array<int, N + 1> PrefixSizes(const std::array<quint8, N>& types) {
  // One entry longer than the list: the last entry is the size of the whole list, which the
  // assertions below use to check where a page's fields end.
  std::array<int, N + 1> sum{};
  for (size_t i = 0; i < N; ++i) sum[i + 1] = sum[i] + FieldSize(types[i]);
  return sum;
}
// Strips a record list down to its type codes, the form that PrefixSizes takes.
template <size_t N>
constexpr std::array<quint8, N> TypesOf(const std::array<FieldSpec, N>& list) {
  std::array<quint8, N> t{};
  for (size_t i = 0; i < N; ++i) t[i] = list[i].type;
  return t;
}

constexpr auto kAlarmEntryOffs = PrefixSizes(kAlarmEntry);
constexpr auto kIdentWordOffs = PrefixSizes(kIdentWord);
constexpr auto kIdentHeadOffs = PrefixSizes(kIdentHead);
constexpr auto kReplyOffs = PrefixSizes(kReplyTypes);
constexpr auto kCurParOffs = PrefixSizes(kCurParTypes);

// Record offsets: 2 (the CRC word) + sizes of the fields before.
constexpr auto kDayOffs = PrefixSizes(TypesOf(kDayEd46));
constexpr auto kOperOffs = PrefixSizes(TypesOf(kOperBase));
constexpr auto kIntervOffs = PrefixSizes(TypesOf(kInterv));
constexpr auto kServOffs = PrefixSizes(TypesOf(kServ));
constexpr auto kAlarmOffs = PrefixSizes(TypesOf(kAlarm));

// Ties the sums to known byte positions, so a changed type or field size that moves one of them
// stops the build. The sums start at the first field and the messages add what lies before it: 112
// plus the 2 bytes of the CRC word is 114.
static_assert(kDayOffs[29] == 112 && kDayOffs[31] == 118, "hourly field 29 at 114, 31 at 120");
// Page fields add the 12 header bytes instead, 376 + 12 = 388 and 380 + 12 = 392; the alarm offset
// counts from the start of its entry.
static_assert(kAlarmEntryOffs[6] == 16 && kCurParOffs[102] == 376 && kReplyOffs[87] == 380,
              "alarm field 6 at 16, page-4 parameter 102 at 388, reply field 87 at 392");
static_assert(kIdentWordOffs[3] == 8 && kIdentWordOffs[4] == 50, "program name at bytes 20..61");
static_assert(kCurParOffs[kCurParams] == 452, "page 4 parameters end at byte 463");
static_assert(kReplyOffs[kReplyFields] == 512, "reply fields end at byte 523");

// Editions without a list of their own get the base list. An unknown kind gives an empty span,
// which makes FieldAt refuse every field. The spans point at static tables, so they stay valid and
// their addresses can be compared.
std::span<const FieldSpec> KindList(int kind, const LayoutSel& sel) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
      if (sel.edition == 5) return kDayEd5;
      if (sel.edition == 8) return sel.tmacVariant == 1 ? std::span<const FieldSpec>(kDayEd8v1) : kDayEd8v0;
      if (sel.edition == 9) return kDayEd8v0;
      if (sel.edition == 4 || sel.edition == 6) return kDayEd46;
      return kDayBase;
    case 3:
      if (sel.edition == 8) return sel.tmacVariant == 1 ? std::span<const FieldSpec>(kOperEd8v1) : kOperEd8v0;
      return kOperBase;
    case 4:
      return kInterv;
    case 5:
      return kServ;
    case 6:
    case 7:
      return kAlarm;
    default:
      return {};
  }
}

std::span<const int> KindOffsets(int kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
      return kDayOffs;
    case 3:
      return kOperOffs;
    case 4:
      return kIntervOffs;
    case 5:
      return kServOffs;
    case 6:
    case 7:
      return kAlarmOffs;
    default:
      return {};
  }
}

// Gives a pointer into the static tables, or null for a kind or field that is not listed; the
// callers turn null into their own default.
const FieldSpec* FieldAt(int kind, int field, const LayoutSel& sel) {
  const auto list = KindList(kind, sel);
  if (field < 0 || field >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(field)];
}

template <class Arr>
int At(const Arr& a, int i) {
  return i >= 0 && i < static_cast<int>(a.size()) ? static_cast<int>(a[static_cast<size_t>(i)]) : 0;
}

}  // namespace

// The layout argument is not used, because the lists of a kind share one set of offsets. The
// result counts from the start of the record, so the caller adds ArcRecordStart: field 0 of record
// 0 lies at page byte 12 + 2 = 14.
int ArcFieldOffsetNewC(int kind, int field, const LayoutSel&) {
  const auto offs = KindOffsets(kind);
  if (field < 0 || field >= static_cast<int>(offs.size())) return 0;
  return 2 + offs[static_cast<size_t>(field)];
}

int ArcFieldTypeNewC(int kind, int field, const LayoutSel& sel) {
  const FieldSpec* s = FieldAt(kind, field, sel);
  return s ? s->type : 0;
}

int ArcFieldDecNewC(int kind, int field, const LayoutSel& sel) {
  const FieldSpec* s = FieldAt(kind, field, sel);
  if (!s) return 0;
  return s->dec == V ? sel.volDecimals : s->dec;
}

int ArcFieldColNewC(int kind, int field, const LayoutSel& sel) {
  const FieldSpec* s = FieldAt(kind, field, sel);
  if (!s) return -1;
  // Only the base list needs this, and it is recognised by its address rather than by listing
  // editions again. Hourly records keep the columns of the list, 12 for field 15 and 11 for field
  // 29; daily and monthly records swap them.
  if (kind <= 2 && KindList(kind, sel).data() == kDayBase.data()) {
    if (field == 15) return kind == 0 ? 12 : 11;
    if (field == 29) return kind == 0 ? 11 : 12;
  }
  return s->col;
}

int ArcLastFieldNewC(int kind, const LayoutSel& sel) {
  if (kind < 0 || kind >= kArcKinds) return 0;
  // Rows of the area table are asked for by kind + 1, so kind 0 reads row 1.
  const int last = ArcAreaCell(kind + 1, kAreaLastField);
  const bool plusTwo = sel.edition == 4 || sel.edition == 5 || sel.edition == 6 || sel.edition == 8;
  return kind <= 2 && plusTwo ? last + 2 : last;
}

// The record number is not checked against the page, so the caller has to keep it within the
// records a page holds.
int ArcRecordStart(int kind, int record) {
  if (kind < 0 || kind >= kArcKinds) return 0;
  return kPageDataStart + record * ArcAreaCell(kind + 1, kAreaRecLen);
}

// The offset table has one entry more than there are fields, the total size. The bound keeps that
// total from passing as an offset, so field 7 gives 0 and not 20; the identification lookups do
// the same.
int AlarmEntryFieldOffset(int field) { return field < static_cast<int>(kAlarmEntry.size()) ? At(kAlarmEntryOffs, field) : 0; }
int AlarmEntryFieldType(int field) { return At(kAlarmEntry, field); }
int IdentWordFieldOffset(int field) { return field < kIdentWordFields ? At(kIdentWordOffs, field) : 0; }
int IdentWordFieldType(int field) { return At(kIdentWord, field); }
int IdentHeadFieldOffset(int field) { return field < kIdentHeadFields ? At(kIdentHeadOffs, field) : 0; }
int IdentHeadFieldType(int field) { return At(kIdentHead, field); }

// Real offsets start at 12 here, so 0 clearly means no such field. With the alarm and
// identification offsets, 0 is also the place of field 0.
int ReplyFieldOffset(int field) { return field >= 0 && field < kReplyFields ? kPageDataStart + At(kReplyOffs, field) : 0; }
int ReplyFieldType(int field) { return At(kReplyTypes, field); }
int ReplyFieldDec(int field) { return ReplyFieldType(field) == 1 ? ReplyFloatDec(field) : 0; }

int StatusFieldOffset(int field) { return field >= 0 && field < kStatusFields ? kPageDataStart + 4 * field : 0; }

// Parameter 102 gives 12 + 376 = 388; a number outside 0..126 gives 0.
int CurParOffsetNewC(int param) { return param >= 0 && param < kCurParams ? kPageDataStart + At(kCurParOffs, param) : 0; }
int CurParTypeNewC(int param) { return At(kCurParTypes, param); }

}  // namespace archives
