/*
 * Turns the parameter-reply page into the texts of ParamTable and into what CorrectRecord shows.
 * ShowParReplyNewC leads the work: it takes the configuration bytes, spreads them over slots, has
 * the field, text and identification slots filled, and sets the controls that depend on them. The
 * field decoders come in a text form and a number form, which have to agree on types and rounding.
 * ReplyState and ParamTable outlive a page, so the configuration bytes must be taken before they
 * are placed or read. The EIC line stands apart and reads the raw page as a status page.
 */
#include "reply_decode.h"

#include <charconv>
#include <cstring>

#include "field_size_tab.h"
#include "frame_log.h"
#include "ident_option.h"
#include "archives/common/lang_text.h"
#include "page528.h"
#include "page_file.h"
#include "page_hooks.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/value_texts.h"
#include "record_layouts.h"
#include "reply_slots.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

params::ParamState& Ps(shell::AppContext& ctx) { return ctx.Part<params::ParamState>(); }

}  // namespace

namespace {

// out := the bytes, in out's own buffer when it has one.
void Put(QByteArray& out, const char* bytes, qsizetype size) {
  // The resize may move out's memory, so bytes must not point into out. A null pointer is fine
  // with size 0, which is how a field without a decoder is emptied.
  out.resize(size);
  if (size > 0) std::memcpy(out.data(), bytes, size_t(size));
}

void PutNumber(QByteArray& out, quint32 v) {
  // Ten digits hold the largest 32-bit value, 4294967295, and no terminator is written.
  char digits[10];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  Put(out, digits, end - digits);
}

}  // namespace

// Four NUL characters rather than an empty text give each slot the positions 1..4 that
// PlaceConfigByte writes, so those bytes are replaced without the slot growing.
void ResetParTableNewC(shell::AppContext& ctx) {
  static constexpr char kEmptySlot[4] = {};
  auto& table = Ps(ctx).ParamTable;
  for (int n = 0; n <= 72; ++n) Put(table[n], kEmptySlot, sizeof kEmptySlot);  // in the slot's own memory
}

QByteArray ReplyFieldBytes(int n, const QByteArray& page) {
  // A field number outside the list, such as the -1 of ReplyFieldMap, becomes type 0 and so gives
  // no bytes.
  const int type = n >= 0 && n < kReplyFields ? ReplyFieldType(n) : 0;
  return PageBytes(page, ReplyFieldOffset(n), FieldSize(type));
}

// The type code chooses how the bytes are read, and text fields are copied as they are. A code
// without a branch, such as the 26 of field 80, leaves out empty. The branches must stay in step
// with those of DecodeFieldValueNewC, or a shown text and a computed value would differ.
void DecodeFieldIntoNewC(int n, const QByteArray& page, QByteArray& out) {
  const int type = n >= 0 && n < kReplyFields ? ReplyFieldType(n) : 0;
  const QByteArray b = ReplyFieldBytes(n, page);
  switch (type) {
    case 1:
      return shell::FloatToTextTrimInto(out, 10, quint8(ReplyFieldDec(n)), shell::Str4ToSingle(b));
    case 3:
      return PutNumber(out, shell::Str4ToDWord(b));
    case 5:
      return PutNumber(out, shell::Str2ToWord(b));
    case 6:
      return PutNumber(out, b.isEmpty() ? 0 : quint8(b[0]));
    case 14:
      return Put(out, b.constData(), b.size());
    case 21:
      // The integer counts thousandths, so 12340 stands for 12.34; type 30 is scaled alike but
      // keeps 4 decimals.
      return shell::FloatToTextTrimInto(out, 15, 2, shell::Str4ToDWord(b) / 1000.0);
    case 30:
      return shell::FloatToTextTrimInto(out, 15, 4, shell::Str4ToDWord(b) / 1000.0);
    default:
      return Put(out, nullptr, 0);
  }
}

double DecodeFieldValueNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  const int type = n >= 0 && n < kReplyFields ? ReplyFieldType(n) : 0;
  const QByteArray b = ReplyFieldBytes(n, page);
  switch (type) {
    case 1:
      // Goes through the decimals of the field instead of returning the raw float, so the value
      // carries the same rounding as the text.
      return shell::FloatToTextTrimValue(ctx, quint8(ReplyFieldDec(n)), shell::Str4ToSingle(b));
    case 3:
      return shell::Str4ToDWord(b);
    case 5:
      return shell::Str2ToWord(b);
    case 6:
      return b.isEmpty() ? 0 : quint8(b[0]);
    case 14:
      // A text field is parsed, which needs ctx; an empty one is 0.
      return TextReal(ctx, b);
    case 21:
      return shell::FloatToTextTrimValue(ctx, 2, shell::Str4ToDWord(b) / 1000.0);
    case 30:
      return shell::FloatToTextTrimValue(ctx, 4, shell::Str4ToDWord(b) / 1000.0);
    default:
      return 0;
  }
}

QString DecodeFieldNewC(shell::AppContext& ctx, int n, const QByteArray& page) {
  Q_UNUSED(ctx);
  QByteArray bytes;
  DecodeFieldIntoNewC(n, page, bytes);
  return shell::FromCp1251(bytes);
}

// The table is indexed by id - 32, so id 45 reads entry 13 and gives field 23. Ids with -1 have no
// reply field, and FillFieldSlots empties their slots; 63 and 70 among them are filled by
// FillIdentSlots afterwards.
int ReplyFieldMap(int id) {
  static const int kMap[39] = {
      -1, -1, -1, -1, -1, 51, 63, 75, -1, -1,  // 32..41
      41, -1, -1, 23, 24, 25, 18, 19, 20, 38,  // 42..51
      39, 40, 16, 17, 42, 43, 44, 45, 46, 47,  // 52..61
      48, -1, 34, 33, 36, 37, 21, 22, -1,      // 62..70
  };
  return id >= 32 && id <= 70 ? kMap[id - 32] : -1;
}

void ShowParReplyNewC(shell::AppContext& ctx, int mode) {
  using namespace params;
  const int ed = ctx.shell.ProgEdition;
  // These editions are left to the hook, if one is set, and nothing below runs for them, so
  // ParamTable and the configuration bytes stay as they were.
  if (ed == 4 || ed == 5 || ed == 6 || ed == 8) {
    if (auto& hook = ctx.Part<PageHooks>().FillParPanel_TM) hook();
    return;
  }
  const QByteArray& p = ctx.Part<PageFileState>().RawPageNewC;
  const int lang = ctx.shell.LangUI;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const auto& cfg = ctx.Part<ReplyState>().ConfigBytesNewC;
  // Has to come first, since the PlaceConfigByte calls read what it stores. The next call, for
  // example, puts configuration byte 11, page byte 26, at position 1 of slot 2.
  TakeConfigBytes(ctx, p);
  PlaceConfigByte(ctx, 2, 1, 11);
  PlaceConfigByte(ctx, 6, 2, 12);
  PlaceConfigByte(ctx, 7, 3, 19);
  PlaceConfigByte(ctx, 8, 3, 27);
  rec.ShowConfigFlags();
  FillFieldSlots(ctx, p);
  FillTextSlots(ctx, p);
  PlaceConfigByte(ctx, 1, 1, 1);
  PlaceConfigByte(ctx, 3, 2, 14);
  PlaceConfigByte(ctx, 2, 3, 9);
  ShowConstFlagsNewC(ctx);
  QByteArray& field = ctx.Part<ReplyState>().FieldText;
  DecodeFieldIntoNewC(49, p, field);
  rec.ShowText(eQconst, SlotChars(field).View());
  static const std::pair<Ctl, int> kDp[4] = {{e_dPmin, 28}, {e_dPmax, 29}, {e_dP, 30}, {leDlt_dP, 35}};
  // The value is already rounded to the decimals of its field, 5 for fields 28..30 and 3 for field
  // 35, before it is divided.
  for (const auto& [ctl, n] : kDp) rec.ShowNumber(ctl, 9, 2, DecodeFieldValueNewC(ctx, n, p) / 0.01019716);
  PlaceConfigByte(ctx, 1, 4, 7);
  PlaceConfigByte(ctx, 1, 3, 5);
  PlaceConfigByte(ctx, 2, 4, 24);
  PlaceConfigByte(ctx, 4, 2, 30);
  PlaceConfigByte(ctx, 3, 1, 13);
  PlaceConfigByte(ctx, 2, 2, 17);
  // Must follow FillFieldSlots, which empties slots 63 and 70 because they have no reply field.
  FillIdentSlots(ctx);
  const PagedState& ps = ctx.Part<PagedState>();
  if (ed == 3) {
    PlaceConfigByte(ctx, 6, 4, 20);
    PlaceConfigByte(ctx, 6, 3, 19);
    // A code above 5 is shown as row 0, since MeterReaderType would give an empty text for it. The
    // category is treated the same way above 2, and is read back from slot 6, position 4, where
    // byte 20 was placed just before.
    const int meter = cfg[19] > 5 ? 0 : cfg[19];
    const quint8 cat = Ps(ctx).SlotByte(6, 4);
    rec.SetText(cbTypeM, MeterReaderType(meter, lang));
    rec.SetText(cbTypeUser, ConsumerCategory(cat > 2 ? 0 : cat, lang));
  }
  // Slots 113..120 hold reply fields 96..103 and slots 105..112 hold fields 88..95, so each line
  // joins up to 32 characters. FillTextSlots must have run.
  ShowJoinedSlots(ctx, LabeledEdit29, 113, 120);
  ShowJoinedSlots(ctx, ComboBox2, 105, 112);
  if (mode != 0) rec.ShowParams();
  const ModelProfile& prof = ctx.Part<ModelProfile>();
  if (ModelCodeBits(ps.OptionBits) == 0 && !prof.Flag(10) && prof.Flag(0)) {
    rec.SetVisible(ComboBox9, false);
    rec.SetVisible(Edit_ImpRot, true);
    // Slot 57 comes from reply field 43, which has 4 decimals; here it is shown with 2.
    rec.SetText(Edit_ImpRot, shell::RemoveSpaces(shell::FloatToTextTrim(7, 2, TextReal(ctx, Ps(ctx).ParamTable[57]))));
  }
}

// The four controls read the same configuration byte 10, so TakeConfigBytes must have run for the
// current page.
void ShowConstFlagsNewC(shell::AppContext& ctx) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const quint8 f = ctx.Part<ReplyState>().ConfigBytesNewC[10];
  rec.SetText(Fl_Pconst, OnOffText(ctx, f, 4));
  rec.SetText(Fl_Tconst, OnOffText(ctx, f, 1));
  rec.SetText(Fl_Qconst, OnOffText(ctx, f, 2));
  rec.SetText(Fl_dPconst, OnOffText(ctx, f, 8));
}

// Takes RawPageNewC as page 2, so it must be called while that page is the one held. Nine fields
// of four characters fill at most 36 places, and size counts what was really read, so a shorter
// field leaves no unset characters in the text.
void ShowEicLine(shell::AppContext& ctx) {
  const QByteArray& p = ctx.Part<PageFileState>().RawPageNewC;
  QChar eic[4 * kStatusFields];  // laid out on the stack, made a text only where it differs
  qsizetype size = 0;
  for (int n = 0; n < kStatusFields; ++n) {
    const QByteArray field = PageBytes(p, StatusFieldOffset(n), 4);  // read in place, never detached
    shell::FromCp1251Into(field, eic + size);
    size += field.size();
  }
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  rec.ShowText(params::leEIC, QStringView(eic, size));
  rec.SetVisible(params::leEIC, true);
}

void HideEicLine(shell::AppContext& ctx) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  rec.SetVisible(params::leEIC, false);
  rec.SetText(params::leEIC, QString());
}

// The row is the meter code itself, so the order of the rows must not change; the three columns
// are the interface languages. A row outside 0..5 gives an empty text.
QString MeterReaderType(int row, int lang) {
  static const char* const kRows[6][3] = {
      {"Торвенмар", "Торвенмар", "Torvenmark"},
      {"Самгаз", "Самгаз", "Samgaz"},
      {"Metrix/Itron/Elster", "Metrix/Itron/Elster", "Metrix/Itron/Elster"},
      {"Itron Cyble", "Itron Cyble", "Itron Cyble"},
      {"Холла дискретна", "Холла дискретный", "Hall discrete"},
      {"Холла аналоговий", "Холла аналоговый", "Hall analog"},
  };
  if (row < 0 || row > 5) return {};
  return LangText(lang, kRows[row][0], kRows[row][1], kRows[row][2]);
}

// Indexed by the category code in the same way, with rows 0..2.
QString ConsumerCategory(int row, int lang) {
  static const char* const kRows[3][3] = {
      {"населення", "население", "population"},
      {"загальнобудинковий", "общедомовой", "general building"},
      {"комбут", "комбыт", "household"},
  };
  if (row < 0 || row > 2) return {};
  return LangText(lang, kRows[row][0], kRows[row][1], kRows[row][2]);
}

}  // namespace archives
