/*
 * Turns an index of the telemetry write chain into one acknowledged parameter write.
 * WriteParStep_TM takes ParIdxTM, skips or redirects the limits of unconfigured sensors, looks up
 * the id and names, reads the value and hands them to WriteParChecked_TM, which checks the range
 * before anything is sent. The chain is steered through shared flags: StepReply lets a step pass
 * without a write, StepStop halts it, and WritePending marks a started write.
 * StartAcknowledgedWrite clears the answer flags before sending, because LastWriteAcknowledged
 * judges the write by those same flags.
 */
#include "tm_par_write.h"

#include <QtEndian>

#include "archives/paged/exchange_state.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/model_profile.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/range_check.h"
#include "params/value_texts.h"
#include "sensor_grids.h"
#include "sensor_tables.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "tm_hooks.h"
#include "tm_record.h"
#include "tm_state.h"
#include "wr_auto_state.h"

namespace devices {

namespace {

using R = TmRecord;

// Nine sensors with a minimum and a maximum each fill the 18 indices 9 to 26, so the tail table
// starts at 27.
constexpr int kFirstLimit = 9;
constexpr int kLastLimit = 26;
constexpr int kPulsIndex = 27;
constexpr int kCapSetError = 55;  // "Ошибка набора - "

// A null errName makes TmParOfIndex take the caption of the control from the record instead; index
// 36 is named after leCurSens1 this way.
struct Fixed {
  int id;
  const char* caption;
  R::Id control;  // the source of the value and of the error name; fTM where it is a text
  const char* errName;
};

// Indices 1..8 and 27..41; limits and special values are built apart.
const Fixed* FixedOf(int index) {
  static const Fixed kHead[] = {
      {46, "Аналоговые датчики", R::fTM, "Аналоговые датчики"},
      {47, "Дискретные датчики", R::fTM, "Дискретные датчики"},
      {45, "Предприятие", R::leManu, nullptr},
      {44, "Адрес", R::leBran, nullptr},
      {82, "EIC", R::leEIC, nullptr},
      {20, "Контрактн. время(час)", R::meContTm, nullptr},
      {22, "Автоперевод З/Л", R::cbWinterSum, nullptr},
      {16, "Корекция времени", R::fTM, " дата время"},
  };
  // The position is the index: the first entry is 27, the last 41. An entry inserted in between
  // would shift the later ones, including 34 and 35, which other functions pick out by number.
  static const Fixed kTail[] = {
      {67, "Puls", R::leKimpW, "Puls"},        {10, "Qmax", R::leQmaxW, "Qmax"},
      {9, "Qmin", R::leQminW, "Qmin"},         {11, "Vob", R::leMeterW, "Vsum"},
      {12, "Vper", R::leQtrnW, "Qtrn"},        {13, "Vtrs", R::leQtrsW, "Qtrs"},
      {14, "SerC", R::leNumMeterW, "Nm"},      {80, "Выход счетчика", R::cbTypeOutM, "Выход счетчика"},
      {137, "оперативный ар.", R::cbCurArc, nullptr},
      {138, "", R::leCurSens1, nullptr}, {139, "", R::leCurSens2, nullptr}, {140, "", R::leCurSens3, nullptr},
      {141, "", R::leCurSens4, nullptr}, {142, "", R::leCurSens5, nullptr}, {143, "", R::leCurSens6, nullptr},
  };
  if (index >= 1 && index <= 8) return &kHead[index - 1];
  if (index >= kPulsIndex && index <= 41) return &kTail[index - kPulsIndex];
  return nullptr;
}

bool IsLimit(int index) { return index >= kFirstLimit && index <= kLastLimit; }
// Minimum and maximum alternate: index 12 has the offset 3, so 3 / 2 + 1 gives sensor 2 and the
// odd offset makes it the maximum.
int SensorOfLimit(int index) { return (index - kFirstLimit) / 2 + 1; }
bool IsUpper(int index) { return (index - kFirstLimit) % 2 == 1; }

QString DateTimeValue(shell::AppContext& ctx, TmRecord& tm) {
  QString date = tm.Text(R::meDataC), time = tm.Text(R::meHour);
  if (tm.Checked(R::chSetTM_IBM)) {
    const QDateTime now = ctx.clock().Now();
    date = now.toString(QStringLiteral("dd.MM.yyyy"));
    time = now.toString(QStringLiteral("HH:mm"));
  }
  // Building the value has a side effect: the correction record's MaskEdit1 and MaskEdit2 take the
  // same date and time that are returned.
  auto& rec = ctx.Part<params::CorrectRecord>();
  rec.SetText(params::MaskEdit1, date);
  rec.SetText(params::MaskEdit2, time);
  return date + ' ' + time;
}

QString DiscreteValue(shell::AppContext& ctx, TmRecord& tm) {
  // Outside edition 8 the ready configuration text is used. In edition 8 one model gets 31 zeros
  // whatever the editor shows, and the others get the text of lDis_Sens.
  if (ctx.shell.ProgEdition != 8) return ctx.Part<TmState>().DiCfgTextTM;
  if (ctx.Part<params::ModelProfile>().ModelName == u"ТАВО-ТСД") return QString(31, u'0');
  return tm.Text(R::lDis_Sens);
}

// The operative-archive mode as the decimal text of its 32-bit code; empty when the mode is
// none of the list.
QString ArcModeValue(shell::AppContext& ctx, TmRecord& tm) {
  const QByteArray field = params::EncArcWrMode(ctx, tm.Text(R::cbCurArc));
  // The test must precede the four-byte read below, which needs a full field. Bytes 02 00 00 00
  // would give "2"; the empty text of an unknown mode later fails the range check.
  if (params::IsBadValue(field)) return {};
  return QString::number(qFromLittleEndian<quint32>(field.constData()));
}

}  // namespace

bool TmSensorConfigured(shell::AppContext& ctx, int sensor) {
  // The sensor number is the grid row itself, and column 1 holds the type that decides.
  const QString cell = ctx.Part<TmRecord>().SG_AnS().Cell(1, sensor);
  return !cell.isEmpty() && cell != NoSensorText() && cell != u"0";
}

TmParItem TmParOfIndex(shell::AppContext& ctx, int index) {
  TmRecord& tm = ctx.Part<TmRecord>();
  if (IsLimit(index)) {
    const QString bound = IsUpper(index) ? QStringLiteral("max") : QStringLiteral("min");
    // Ids run in step with the indices: 9 gives id 83, and 12 gives id 86 with the caption "S2max"
    // and the error name "Smax".
    return {83 + index - kFirstLimit, QStringLiteral("S%1").arg(SensorOfLimit(index)) + bound, 'S' + bound};
  }
  const Fixed* f = FixedOf(index);
  if (!f) return {};
  TmParItem item{f->id, QString::fromUtf8(f->caption), f->errName ? QString::fromUtf8(f->errName) : QString()};
  // In edition 5 TmParValue reads index 34 from seDel instead of cbTypeOutM, so the error name
  // follows the control; the id stays 80.
  if (index == 34 && ctx.shell.ProgEdition == 5) item.errName = QStringLiteral("Делитель");
  if (index == 35) item.errName = tm.Caption(R::lCurArc);
  if (item.errName.isEmpty()) item.errName = tm.Caption(f->control);
  return item;
}

QString TmParValue(shell::AppContext& ctx, int index) {
  TmRecord& tm = ctx.Part<TmRecord>();
  if (IsLimit(index)) return AnLimitText(ctx, tm, SensorOfLimit(index), IsUpper(index));
  // These indices need more than the text of one fixed control; the others fall through to the
  // table lookup below.
  switch (index) {
    case 1: return ctx.Part<TmState>().AnCfgTextTM;
    case 2: return DiscreteValue(ctx, tm);
    case 8: return DateTimeValue(ctx, tm);
    case 34: return ctx.shell.ProgEdition == 5 ? tm.Text(R::seDel) : tm.Text(R::cbTypeOutM);
    case 35: return ArcModeValue(ctx, tm);
  }
  const Fixed* f = FixedOf(index);
  return f ? tm.Text(f->control) : QString();
}

void WriteParStep_TM(shell::AppContext& ctx) {
  auto& ex = ctx.Part<archives::ExchState>();
  auto& ws = ctx.Part<WrAutoState>();
  const int edition = ctx.shell.ProgEdition;
  if (IsLimit(ws.ParIdxTM) && !TmSensorConfigured(ctx, SensorOfLimit(ws.ParIdxTM))) {
    // In edition 6 a missing sensor's minimum is only passed over, and the jump happens at its
    // maximum; in edition 5 either limit jumps.
    const bool toPuls = edition == 5 || (edition == 6 && IsUpper(ws.ParIdxTM));
    if (!toPuls) {
      ex.StepReply = 1;
      return;
    }
    // The shared index itself moves, so the chain goes on from Puls: a jump from 10 to 27 passes
    // over the limits of sensors 2 to 9 as well.
    ws.ParIdxTM = kPulsIndex;
  }
  if (ws.ParIdxTM == kPulsIndex) {
    const QString imp = ctx.Part<TmRecord>().Text(R::leKimpW);
    if (!shell::IsRealText(imp)) {
      ex.StepStop = 1;
      ctx.ui().Message(shell::CapTabDevices.Text(kCapSetError, ctx.shell.LangUI) + "imp \"" + imp + '"',
                       shell::UiPort::Icon::Error);
      return;
    }
  }
  const TmParItem item = TmParOfIndex(ctx, ws.ParIdxTM);
  // An id of 0 means that the index is in neither table nor among the limits; the step counts as
  // done, so the chain is not held up.
  if (item.id == 0) {
    ex.StepReply = 1;
    return;
  }
  const QString value = TmParValue(ctx, ws.ParIdxTM);
  // TmParValue can raise StepStop for a limit that is no number and has then shown its own box;
  // going on would send that text to the range check and bring up a second one.
  if (ex.StepStop == 1) return;
  ShowWriteProgress(ctx, item.caption, value);
  // Indices 35 and below have a caption; 36 to 41 have an empty one, so a later message needs the
  // error name to identify the parameter.
  ws.WrittenName = item.caption.isEmpty() ? item.errName : item.caption;
  WriteParChecked_TM(ctx, value, item.id, item.errName);
}

bool WriteParChecked_TM(shell::AppContext& ctx, const QString& value, int id, const QString& name) {
  if (params::CheckParamRange(ctx, value, id) != params::RangeResult::Accepted) {
    ctx.Part<archives::ExchState>().StepStop = 1;
    ctx.ui().Message(params::LangText(ctx, "Помилка вводу - ", "Ошибка ввода - ", "Input error - ") + name + " \"" +
                         value + '"',
                     shell::UiPort::Icon::Error);
    return false;
  }
  // Reached only with an accepted value, so a rejected one leaves WritePending and WrittenId as
  // they were.
  auto& ws = ctx.Part<WrAutoState>();
  ws.WritePending = 1;
  ws.WrittenId = id;
  StartAcknowledgedWrite(ctx, id, value);
  return true;
}

void StartAcknowledgedWrite(shell::AppContext& ctx, int id, const QString& value) {
  auto& ms = ctx.Part<params::ModbusParState>();
  // Cleared before the send: a function 16 left from the previous write would otherwise pass in
  // LastWriteAcknowledged as the answer to this one.
  ms.ExchStopFlag = 0;
  ms.RxFuncMB = 0;
  ctx.Part<devlink::NewLink>().NoAnswerNewP = 0;
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;  // the answer comes on the newer-protocol line
  params::WriteOneParameter(ctx, id, value);
}

void ShowPartialWriteMessage(shell::AppContext& ctx, bool password, const QString& name) {
  if (password) {
    ctx.ui().Message(params::LangText(ctx, "Пароль не прийнято приладом: параметри не записано!",
                                      "Пароль не принят прибором: параметры не записаны!",
                                      "The device did not accept the password: no parameter was written!"),
                     shell::UiPort::Icon::Error);
    return;
  }
  ctx.ui().Message(params::LangText(ctx, "Запис зупинено на параметрі ", "Запись остановлена на параметре ",
                                    "Writing stopped at parameter ") +
                       name +
                       params::LangText(ctx, ": набір записано в прилад лише частково!",
                                        ": набор записан в прибор только частично!!!",
                                        ": the set was written to the device only in part!"),
                   shell::UiPort::Icon::Error);
}

bool LastWriteAcknowledged(shell::AppContext& ctx) {
  const auto& ms = ctx.Part<params::ModbusParState>();
  // Function 16 is the Modbus write of multiple registers. RxFuncMB was zeroed at the start, so a
  // write still without an answer yields false here, just like a failed one.
  return ms.ExchStopFlag == 0 && ms.RxFuncMB == 16 && ctx.Part<devlink::NewLink>().NoAnswerNewP == 0;
}

void ShowWriteProgress(shell::AppContext& ctx, const QString& caption, const QString& value) {
  const int edition = ctx.shell.ProgEdition;
  if (edition == 4 || edition == 5 || edition == 6 || edition == 8) return;
  shell::Call(ctx.Part<TmHooks>().SetStateTextPLH, QStringLiteral("запись ") + caption + QStringLiteral(" зн:"), value);
}

}  // namespace devices
