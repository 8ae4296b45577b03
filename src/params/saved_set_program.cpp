/*
 * Writes a set of parameters to the corrector step by step, one write frame per step.
 * StartSavedSetWrite checks the whole set first and opens the version window; BeginSavedSetRun
 * then sends step 0. An acknowledgement, or a step that does not apply, starts Timer_WrPar, whose
 * timeout moves to the next step. SavedSetRun holds the step number and PrParActive, and
 * acknowledgements, timeouts and failures that arrive while that flag is 0 are ignored. A run
 * finishes through End, whether it completes, fails or is stopped.
 */
#include "saved_set_program.h"

#include "access_levels.h"
#include "correct_record.h"
#include "dictionary.h"
#include "link/classic_link.h"
#include "link/request.h"
#include "model_profile.h"
#include "param_state.h"
#include "param_table.h"
#include "param_write.h"
#include "params_hooks.h"
#include "lang_text.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/time_texts.h"

namespace params {

namespace {

// Where a step's value comes from: a control of the corrector record, or one of the texts the
// window keeps in SavedSetRun.
enum Source { kControl, kMeter, kVstd, kClock };
// The numbers are ModelProfile flags; StepApplies holds the meaning of each rule.
enum Rule { kAlways, kNot5or10, kNot9or10, kNot7, kNot7_9_10, kOnly7, kOnly5or10, kOnly4_5_6_9_10 };

struct Step {
  int id;
  Ctl control;  // value from; for the window's own edits the control whose label is the caption
  Ctl label;    // kCtlCount: the control's own edit label
  Source source;
  Rule rule;
};

constexpr Ctl kOwn = kCtlCount;

// The order here is the order of writing, and the index is the step number shown in messages.
// Fewer entries than kSavedSetSteps would still compile and leave zero-filled steps at the end, so
// the constant has to change with the list.
constexpr Step kSteps[kSavedSetSteps] = {
    {1, LabeledEdit1, kOwn, kControl, kAlways},        {3, LabeledEdit3, kOwn, kControl, kAlways},
    {2, LabeledEdit2, kOwn, kControl, kAlways},        {5, ComboBox1, Label4, kControl, kAlways},
    {4, LabeledEdit4, kOwn, kControl, kAlways},        {19, LabeledEdit13, kOwn, kControl, kAlways},
    {20, MaskEdit3, Label42, kControl, kAlways},       {21, LabeledEdit17, kOwn, kControl, kAlways},
    {22, ComboBox3, Label10, kControl, kAlways},       {23, ComboBox4, Label11, kControl, kAlways},
    {25, LabeledEdit18, kOwn, kControl, kAlways},      {24, LabeledEdit14, kOwn, kControl, kNot5or10},
    {14, LabeledEdit10, kOwn, kControl, kNot9or10},    {38, ComboBox5, Label17, kControl, kAlways},
    {35, LabeledEdit27, kOwn, kControl, kAlways},      {32, LabeledEdit23, kOwn, kControl, kAlways},
    {33, LabeledEdit22, kOwn, kControl, kAlways},      {29, ComboBox10, lSens, kControl, kAlways},
    {36, LabeledEdit11, kOwn, kControl, kAlways},      {45, LabeledEdit29, kOwn, kControl, kAlways},
    {44, LabeledEdit28, kOwn, kControl, kAlways},      {41, ComboBox8, Label19, kControl, kNot7},
    {42, LabeledEdit15, kOwn, kControl, kNot7},        {15, ComboBox9, Label3, kControl, kNot7_9_10},
    {10, LabeledEdit6, kOwn, kControl, kNot7_9_10},    {9, LabeledEdit5, kOwn, kControl, kNot7_9_10},
    {13, LabeledEdit9, kOwn, kControl, kNot7_9_10},    {46, ComboBox2, Label6, kControl, kNot7_9_10},
    {12, LabeledEdit8, kOwn, kControl, kNot7_9_10},    {65, ComboBox13, Label55, kControl, kOnly7},
    {6, LabeledEdit30, kOwn, kControl, kOnly5or10},    {43, LabeledEdit19, kOwn, kControl, kOnly5or10},
    {30, LabeledEdit20, kOwn, kControl, kNot5or10},    {31, LabeledEdit21, kOwn, kControl, kNot5or10},
    {34, LabeledEdit26, kOwn, kControl, kNot5or10},    {11, LabeledEdit7, kOwn, kMeter, kNot9or10},
    {62, LabeledEdit16, kOwn, kVstd, kOnly4_5_6_9_10}, {16, MaskEdit1, kOwn, kClock, kAlways},
};

QString Caption(shell::AppContext& ctx, const Step& s) {
  // The clock is one step for date and time together, so it has a fixed caption instead of a
  // control's label.
  if (s.source == kClock) return QString::fromUtf8("Дата время");
  return ctx.Part<CorrectRecord>().Caption(s.label == kOwn ? s.control : s.label);
}

// "dd.MM.yy" of the window's date mask as the "dd.MM.yyyy" the clock write takes.
QString FullDate(const QString& date) { return date.size() == 8 ? date.left(6) + "20" + date.mid(6) : date; }

WriteValue StepValue(shell::AppContext& ctx, const Step& s) {
  const SavedSetRun& run = ctx.Part<SavedSetRun>();
  switch (s.source) {
    case kMeter: return {run.meterText, {}, {}};
    case kVstd: return {run.vstdText, {}, {}};
    // The text stays empty and the date gets its century: "05.03.24" becomes "05.03.2024". A date
    // that is not 8 characters long is passed on unchanged.
    case kClock: return {{}, FullDate(run.dateText), run.timeText};
    default: return {ctx.Part<CorrectRecord>().Text(s.control), {}, {}};
  }
}

// The frame data of a step; empty when its value does not encode.
QByteArray StepData(shell::AppContext& ctx, const Step& s, bool quiet) {
  const WriteValue v = StepValue(ctx, s);
  // "X" is what a control shows before its parameter has been read, so it counts as a bad value
  // and must not be sent.
  if (s.source != kClock && v.text.trimmed() == QLatin1String("X")) return {};
  return BuildWriteData(ctx, v, s.id, Caption(ctx, s), quiet);
}

void End(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  // Cleared before the hooks run, so an acknowledgement that still arrives cannot restart the
  // timer.
  run.PrParActive = 0;
  run.Timer_WrPar.Stop();
  shell::Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
  shell::Call(run.closeWindow);
}

void NextStep(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  // Stopped first, so each wait fires once; the next start comes from an acknowledgement or from a
  // skipped step.
  run.Timer_WrPar.Stop();
  if (!run.PrParActive) return;
  // The step number still names the step just finished, so reaching the last index means the set
  // is complete.
  if (run.PrParStep >= kSavedSetSteps - 1) {
    run.nameParam.clear();
    ctx.ui().Message(QString::fromUtf8("ПАРАМЕТРЫ ЗАПИСАНЫ!!!"));
    End(ctx);
    return;
  }
  ++run.PrParStep;
  // A skipped step gets no acknowledgement, so the timer is started here to keep the run moving.
  // After a send the timer stays off until SavedSetWriteAck.
  if (!WrSavedParStep(ctx)) run.Timer_WrPar.Start(kSavedSetStepMs);
}

}  // namespace

SavedSetRun::SavedSetRun() = default;

void InitSavedSetWindow(shell::AppContext& ctx) {
  shell::Call(ctx.Part<Hooks>().InitPrParBD);
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  const CorrectRecord& rec = ctx.Part<CorrectRecord>();
  // The two counter readings are copied into the window's own texts, and the run writes these
  // copies, not the record's controls.
  run.meterText = rec.Text(LabeledEdit7);
  run.vstdText = rec.Text(LabeledEdit16);
  const QString today = shell::TodayText(ctx);  // "dd.MM.yyyy"
  // Leaves out the century: "05.03.2024" gives "05.03." and "24". StepValue puts it back.
  run.dateText = today.left(6) + today.mid(8);
  TickSavedSetClock(ctx);
}

// The clock step sends the time stored by the latest call, so without further calls it would write
// the time at which the window opened.
void TickSavedSetClock(shell::AppContext& ctx) { ctx.Part<SavedSetRun>().timeText = shell::NowHHMM2(ctx); }

// The step indexes the table directly, so it must lie within 0 to kSavedSetSteps - 1;
// WrSavedParStep tests the upper end before calling.
bool StepApplies(shell::AppContext& ctx, int step) {
  const ModelProfile& p = ctx.Part<ModelProfile>();
  const bool f4 = p.Flag(4), f5 = p.Flag(5), f6 = p.Flag(6), f7 = p.Flag(7), f9 = p.Flag(9), f10 = p.Flag(10);
  switch (kSteps[step].rule) {
    case kNot5or10: return !(f5 || f10);
    case kNot9or10: return !(f9 || f10);
    case kNot7: return !f7;
    case kNot7_9_10: return !(f7 || f9 || f10);
    case kOnly7: return f7;
    case kOnly5or10: return f5 || f10;
    case kOnly4_5_6_9_10: return f4 || f5 || f6 || f9 || f10;
    default: return true;
  }
}

QStringList CheckSavedSet(shell::AppContext& ctx) {
  QStringList bad;
  // A dry run that builds the frame of each applicable step in quiet mode and drops it. The loop
  // goes on after a bad value, so the user sees the full list at once.
  for (int step = 0; step < kSavedSetSteps; ++step)
    if (StepApplies(ctx, step) && StepData(ctx, kSteps[step], true).isEmpty()) bad << Caption(ctx, kSteps[step]);
  return bad;
}

bool SendConfiguratorPassword(shell::AppContext& ctx, const QString& password, const QString& caption) {
  if (!CorNumKnown(ctx)) {
    ctx.ui().Message(QString::fromUtf8("Нет данных!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  // Same order as in PassEnterKey: old flags and levels are cleared, then the one flag is set
  // before the password is sent.
  ClearPassFlags(ctx);
  shell::Call(ctx.Part<Hooks>().ClearPassLevels);
  ctx.Part<PassState>().PassFlags[5] = 1;
  return WrParValue(ctx, {password, {}, {}}, kFirstEntryId + 5, caption);
}

bool StartSavedSetWrite(shell::AppContext& ctx) {
  const QStringList bad = CheckSavedSet(ctx);
  if (!bad.isEmpty()) {
    ctx.ui().Message(LangText(ctx, "Набір не записано: невірні значення - ", "Набор не записан: неверные значения - ",
                          "The set was not written: bad values - ") +
                         bad.join(QStringLiteral("; ")),
                     shell::UiPort::Icon::Error);
    return false;
  }
  const ModelProfile& p = ctx.Part<ModelProfile>();
  // Remembers the model flags the set was checked against, before the version window opens, so
  // SavedSetTypeMatches can compare them with the flags in force later.
  ctx.Part<SavedSetRun>().PrParModelBytes = {p.ModelFlags[5], p.ModelFlags[7], p.ModelFlags[9], p.ModelFlags[10]};
  shell::Call(ctx.Part<Hooks>().OpenVersRS, 2);
  return true;
}

bool SavedSetTypeMatches(shell::AppContext& ctx) {
  const ModelProfile& p = ctx.Part<ModelProfile>();
  // The flags must be listed in the same order as in StartSavedSetWrite, because the arrays are
  // compared element by element.
  const std::array<quint8, 4> now = {p.ModelFlags[5], p.ModelFlags[7], p.ModelFlags[9], p.ModelFlags[10]};
  return now == ctx.Part<SavedSetRun>().PrParModelBytes;
}

void BeginSavedSetRun(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  run.Timer_WrPar.onTimeout = [&ctx] { NextStep(ctx); };
  run.PrParStep = 0;
  // Set before the first send, because acknowledgements and failures are ignored while it is 0.
  run.PrParActive = 1;
  if (!WrSavedParStep(ctx)) run.Timer_WrPar.Start(kSavedSetStepMs);
}

// False means the step was skipped and the caller must start the timer. True means the timer must
// be left alone, because a frame is under way or the run has already ended.
bool WrSavedParStep(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  const int step = run.PrParStep;
  if (step >= kSavedSetSteps || !StepApplies(ctx, step)) {
    run.nameParam = QString::fromUtf8("==ПРОПУСК ПАР.== №") + QString::number(step);
    return false;
  }
  const Step& s = kSteps[step];
  const QByteArray data = StepData(ctx, s, false);
  if (data.isEmpty()) {  // checked before the run; the set changed since
    // The failure ends the run and stops the timer; returning true afterwards keeps the caller
    // from starting it again.
    SavedSetStepFailed(ctx);
    return true;
  }
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.WrParId = quint8(s.id);
  // Set so that a refusal or a time-out of the link ends the step (SavedSetStepFailed).
  L.OneParBusy = 1;
  devlink::SendWrReq(ctx, 0x80, ParDefOf(s.id).devVar, data, ctx.shell.RepeatRS, 0);
  const WriteValue v = StepValue(ctx, s);
  // Shown as caption and value, for the clock as "Дата время = 05.03.2024 13:45".
  run.nameParam = Caption(ctx, s) + " = " + (s.source == kClock ? v.date + ' ' + v.time : v.text);
  return true;
}

void SavedSetWriteAck(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  // The next frame does not go out at once but after kSavedSetStepMs, through NextStep.
  if (run.PrParActive) run.Timer_WrPar.Start(kSavedSetStepMs);
}

void SavedSetStepFailed(shell::AppContext& ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  if (!run.PrParActive) return;
  const int step = run.PrParStep;
  const QString what = QString::number(step) + " (" + Caption(ctx, kSteps[step]) + ")";
  // Cleared before the message, so that a second failure or a late acknowledgement arriving while
  // the box is open does nothing.
  run.PrParActive = 0;
  ctx.ui().Message(LangText(ctx, "Запис зупинено на кроці ", "Запись остановлена на шаге ", "Writing stopped at step ") +
                       what +
                       LangText(ctx, ": набір записано в коректор лише частково!", ": набор записан в корректор только частично!!!",
                            ": the set was written to the corrector only in part!"),
                   shell::UiPort::Icon::Error);
  End(ctx);
}

// Ends the run without a message; steps already written stay in the corrector.
void StopSavedSetRun(shell::AppContext& ctx) { End(ctx); }

}  // namespace params
