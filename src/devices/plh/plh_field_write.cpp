/*
 * Takes the values of a PLH device from the subscriber data, the group write window or the
 * computer's clock, checks them and starts their acknowledged writes one at a time. PlhFieldValue
 * is the common source for the check of the whole set and for the write of one field, so both see
 * the same text as long as the window is unchanged. The set has to be checked before the first
 * write, because a single write checks its own field alone. PlhWritePending in PlhState tells the
 * chain whether a write was started.
 */
#include "plh_field_write.h"

#include "archives/paged/exchange_state.h"
#include "archives/paged/pass_levels.h"
#include "devices/telemetry/tm_par_write.h"
#include "params/correct_record.h"
#include "params/dictionary.h"
#include "params/lang_text.h"
#include "params/modbus_value.h"
#include "params/model_profile.h"
#include "params/range_check.h"
#include "params/reg_map.h"
#include "params/value_texts.h"
#include "plh_fields.h"
#include "plh_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "wr_pp_plh.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

constexpr int kPasswordId = 53;
constexpr int kAdminLevel = 3;  // the fourth of the five level flags
constexpr int kTextChars = 32;

QString DateText(shell::AppContext& ctx) {
  auto& rec = ctx.Part<WrPpRecord>();
  if (!rec.Checked(R::chSetTM_IBM)) return rec.Text(R::meDataC);
  return ctx.clock().Now().toString(QStringLiteral("dd.MM.yyyy"));
}

QString TimeText(shell::AppContext& ctx) {
  auto& rec = ctx.Part<WrPpRecord>();
  if (!rec.Checked(R::chSetTM_IBM)) return rec.Text(R::meHour);
  return ctx.clock().Now().toString(QStringLiteral("HH:mm"));
}

// The range check of the id: floats by CheckParamRange, whole numbers by their own limits
// too, since the device refuses both; an empty text fails it, and so does a text its
// encoder does not know (it would go out as FF FF FF FF).
bool InRange(shell::AppContext& ctx, const QString& value, int id) {
  if (params::CheckParamRange(ctx, value, id) != params::RangeResult::Accepted) return false;
  if (params::ParDefOf(id).type == params::kTypeInt32 &&
      params::CheckIntRange(ctx, value, id) != params::RangeResult::Accepted)
    return false;
  // The encoding is a trial: its bytes are tested and dropped, and the write is later started with
  // the text itself.
  const QByteArray field = params::EncModbusParValue(ctx, params::RegMapRowOfId(id), value);
  return !field.isEmpty() && !params::IsBadValue(field);
}

QString FieldCaption(shell::AppContext& ctx, int field) { return PlhFieldName(field, ctx.shell.LangUI); }

// What the id takes, for the refusal: a whole number or a number within its dictionary limits;
// empty for other kinds of value.
QString AcceptedHint(shell::AppContext& ctx, int id) {
  const params::ParDef& def = params::ParDefOf(id);
  // Equal or reversed limits count as no limits, so a pair 0 and 0 gives no hint instead of "from
  // 0 to 0".
  if ((def.type != params::kTypeInt32 && def.type != params::kTypeSingle) || !(def.min < def.max)) return {};
  // Ten significant digits keep whole limits below 10000000000 out of exponent form.
  const QString from = QString::number(double(def.min), 'g', 10), to = QString::number(double(def.max), 'g', 10);
  if (def.type == params::kTypeInt32)
    return params::LangText(ctx, "ціле число від %1 до %2", "целое число от %1 до %2", "a whole number from %1 to %2")
        .arg(from, to);
  return params::LangText(ctx, "число від %1 до %2", "число от %1 до %2", "a number from %1 to %2").arg(from, to);
}

void SetErrorBox(shell::AppContext& ctx, const QString& caption, const QString& value, int id) {
  const QString hint = AcceptedHint(ctx, id);
  // The value stands in quotes so that an empty one still shows, as "". The hint and its colon are
  // left out together when the id has none.
  ctx.ui().Message(params::LangText(ctx, "Помилка набору - ", "Ошибка набора - ", "Dial error - ") + caption + u' ' +
                       u'"' + value + u'"' + (hint.isEmpty() ? QString() : QStringLiteral(": ") + hint),
                   shell::UiPort::Icon::Error);
}

}  // namespace

QString PlhFieldValue(shell::AppContext& ctx, int field) {
  // Subscriber fields and the clock have source -1 in the field table, so both must be answered
  // before the last line looks up a window control.
  if (IsSubscriberField(field)) return FieldTextPLH(ctx, field);
  if (field == kPlhDateField) return DateText(ctx) + u' ' + TimeText(ctx);
  return ctx.Part<WrPpRecord>().Text(PlhFieldOf(field).source);
}

bool CheckAllFieldsPLH(shell::AppContext& ctx) {
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;  // the values are encoded for the newer-protocol line
  for (int field = 1; field <= kPlhFields; ++field) {
    // The clock has no single text to check: its date and time go through two boxes, and its write
    // is started without a value.
    if (field == kPlhDateField) continue;
    const QString value = PlhFieldValue(ctx, field);
    // The length is tested before the range so that a long text gets the message with its length:
    // 32 characters pass, 33 stop the run.
    if (IsText32Field(field) && value.size() > kTextChars) {
      ctx.ui().Message(params::LangText(ctx, "Помилка!!! У рядку більше 32 символів: ", "Ошибка!!! В строке больше 32 символов: ",
                                        "Error!!! More than 32 characters in: ") +
                           FieldCaption(ctx, field) + QStringLiteral(" (%1)").arg(value.size()) +
                           params::LangText(ctx, ". Нічого не записано.", ". Ничего не записано.", ". Nothing was written."),
                       shell::UiPort::Icon::Error);
      return false;
    }
    if (!InRange(ctx, value, PlhFieldOf(field).id)) {
      SetErrorBox(ctx, FieldCaption(ctx, field), value, PlhFieldOf(field).id);
      return false;
    }
  }
  return true;
}

void WriteFieldPLH(shell::AppContext& ctx) {
  auto& st = ctx.Part<PlhState>();
  const int field = st.PlhFieldIdx;
  const PlhField& f = PlhFieldOf(field);
  auto& cor = ctx.Part<params::CorrectRecord>();
  // Cleared before any return, so a refused value cannot leave the 1 of an earlier write standing.
  st.PlhWritePending = 0;
  if (field == kPlhDateField) {
    cor.SetText(params::MaskEdit1, DateText(ctx));
    cor.SetText(params::MaskEdit2, TimeText(ctx));
    // The text is read back from the two boxes, not taken from the clock again, so the line shows
    // the minute that was put there.
    ShowWriteProgress(ctx, FieldCaption(ctx, field), cor.Text(params::MaskEdit1) + u' ' + cor.Text(params::MaskEdit2));
    st.PlhWritePending = 1;
    StartAcknowledgedWrite(ctx, f.id, QString());
    return;
  }
  const QString value = PlhFieldValue(ctx, field);
  // The control receives the value before the checks, so a refused one stays there as well.
  cor.SetText(QString::fromLatin1(f.corControl), value);
  if (IsText32Field(field) && !shell::CheckLen32(ctx, value)) return;
  // The result can be dropped: a refusal has shown its box and left PlhWritePending at 0.
  WrFieldCheckedPLH(ctx, value, f.id, FieldCaption(ctx, field));
}

bool WrFieldCheckedPLH(shell::AppContext& ctx, const QString& value, int id, const QString& caption) {
  if (!InRange(ctx, value, id)) {
    SetErrorBox(ctx, caption, value, id);
    return false;
  }
  const QString text = value.isEmpty() ? QStringLiteral("0") : value;
  ShowWriteProgress(ctx, caption, text);
  // Raised before the start, so the flag already stands if the exchange ends within that call.
  ctx.Part<PlhState>().PlhWritePending = 1;
  StartAcknowledgedWrite(ctx, id, text);
  return true;
}

void WritePasswordPLH(shell::AppContext& ctx) {
  // Clearing must come first; after the next line it would wipe the administrator flag too.
  archives::ClearPassLevels(ctx);
  ctx.Part<archives::ExchWindowState>().PassLevelFlags[kAdminLevel] = 1;
  // The value part stays empty, so the password does not appear in the progress line.
  SetStateTextPLH(ctx, params::LangText(ctx, "запис пароля", "запись пароля", "password write"), QString());
  ctx.Part<PlhState>().PlhWritePending = 1;
  StartAcknowledgedWrite(ctx, kPasswordId, ctx.Part<WrPpRecord>().Text(R::leSetPass_Adm));
}

}  // namespace devices
