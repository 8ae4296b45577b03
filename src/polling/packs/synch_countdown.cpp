/*
 * Counts down to a synchronisation and to the notice that precedes it. StartSynchCountdown reads
 * the settings, works out both countdowns in seconds, clears old marker files and switches the
 * timer on. TickSetSynch takes one from each countdown per call, so it has to be called once a
 * second; it writes the wait marker, and at the end of the start countdown runs the
 * synchronisation between closing and reopening the tables. All progress is held in SynchState.
 */
#include "synch_countdown.h"

#include <QFile>

#include "polling/charg_record.h"
#include "polling/poll_log.h"
#include "shell/app_context.h"
#include "shell/rebuild_tool.h"
#include "shell/text_lines.h"
#include "shell/time_texts.h"
#include "synch_hooks.h"
#include "synch_state.h"

namespace polling {
namespace {

constexpr qint64 kDaySecs = 24 * 60 * 60;
constexpr quint8 kViewerEdition = 2;

const QString kStartMarker = QStringLiteral("Synchr\\Start.000");
const QString kWaitMarker = QStringLiteral("Synchr\\Wait.000");

// A slot nobody has filled is passed over silently.
template <class F, class... A>
void CallHook(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

void SetShown(ChargRecord& r, const char* name, bool shown) {
  if (r.Has(name)) r.SetVisible(name, shown);
}

// Whole number of a line, 0 for anything else.
int LineNumber(const QString& line) {
  bool ok = false;
  const int v = line.toInt(&ok);
  return ok ? v : 0;
}

void WriteMarker(shell::AppContext& ctx, const QString& relative, const QString& line, const QString& shortName) {
  if (!shell::WriteTextLines(ctx.Path(relative), {line}))
    AddEventMsg(ctx, 2, shell::NowHHMMSS(ctx) + QStringLiteral(u" Ошибка создания файла \"") + shortName + '"');
}

void DeleteMarker(shell::AppContext& ctx, const QString& relative) {
  const QString path = ctx.Path(relative);
  if (QFile::exists(path) && !QFile::remove(path))
    ctx.ui().Message(QStringLiteral(u"ошибка удаления файла ") + ctx.Paths().DirProg() + relative,
                     shell::UiPort::Icon::Error);
}

}  // namespace

bool RdSynchInst(shell::AppContext& ctx) {
  SynchState& s = ctx.Part<SynchState>();
  // The defaults go in first: a missing file leaves synchronisation off with 30 and 25 minutes,
  // and a short file keeps the defaults for the lines it lacks.
  s.SynchOn = 0;
  s.StartMinutes = 30;
  s.WaitMinutes = 25;
  const auto lines = shell::ReadTextLines(ctx.Path(QStringLiteral("Synchr\\Inst.000")));
  if (!lines) return false;
  QStringList kept;
  for (QString l : *lines) {
    // Blank lines are dropped before positions count, so the lines "1", "", "40" mean on, 40
    // minutes to the start and the default 25 for the wait.
    l.remove(QLatin1Char(' '));
    if (!l.isEmpty()) kept << l;
  }
  // Any text other than "0" switches synchronisation on.
  if (kept.size() > 0) s.SynchOn = kept[0] == QLatin1String("0") ? 0 : 1;
  if (kept.size() > 1) s.StartMinutes = static_cast<quint16>(LineNumber(kept[1]));
  if (kept.size() > 2) s.WaitMinutes = static_cast<quint16>(LineNumber(kept[2]));
  return true;
}

qint64 SecondsSinceTimeOfDay(const QString& from, const QTime& to) {
  const QTime start = QTime::fromString(from, QStringLiteral("HH:mm:ss"));
  if (!start.isValid() || !to.isValid()) return 0;
  const qint64 d = start.secsTo(to);
  // A negative difference means midnight was passed: from 23:50:00 to 00:10:00 secsTo gives
  // -85200, and adding 86400 makes 1200 seconds. Spans of a day or more cannot be told apart from
  // shorter ones.
  return d < 0 ? d + kDaySecs : d;
}

void StartSynchCountdown(shell::AppContext& ctx) {
  SynchState& s = ctx.Part<SynchState>();
  // Cleared before the edition test, so in other editions TickSetSynch never gets as far as
  // starting a synchronisation.
  s.SynchOn = 0;
  if (ctx.shell.ProgEdition != kViewerEdition) return;
  ChargRecord& r = ctx.Part<ChargRecord>();
  const auto& hooks = ctx.Part<SynchHooks>();
  // All these fields are hidden first; three of them come back below when the settings file exists
  // and switches synchronisation on.
  for (const char* name : {"LabeledEdit_qCorr", "LabeledEdit_SostGr", "StaticText1", "LabeledEdit_TimeConModem",
                           "LabeledEdit_TimeConnect", "LabeledEdit_StepRepMod", "LabeledEdit_StepRepModOld",
                           "LabeledEdit_TimeRepeatMod", "LabeledEdit_TimeCikl", "Bevel1", "LabeledEdit_StateQ",
                           "LabeledEdit_curGroup"})
    SetShown(r, name, false);

  if (RdSynchInst(ctx)) {
    const bool on = s.SynchOn == 1;
    if (on) {
      r.SetCaption("LabeledEdit_StateQ", QStringLiteral(u"время (мин.) до-\"Wait.000\""));
      r.SetCaption("LabeledEdit_curGroup", QStringLiteral(u"время (мин.) до-\"Start.000\""));
    }
    for (const char* name : {"LabeledEdit_StateQ", "LabeledEdit_curGroup", "LabeledEdit_SostGr"}) SetShown(r, name, on);
    CallHook(hooks.SetCycleEnabled, !on);
  }

  const qint64 elapsed = s.SynStartTime.isEmpty() ? 0 : SecondsSinceTimeOfDay(s.SynStartTime, ctx.clock().Now().time());
  // Capped before the cast, because a quint16 would wrap: 70000 seconds would turn into 4464
  // instead of 65535.
  r.SetText("LabeledEdit_SostGr", shell::SecToMinSecText(ctx, static_cast<quint16>(qMin<qint64>(elapsed, 0xFFFF))));
  const qint64 startSecs = qint64(s.StartMinutes) * 60, waitSecs = qint64(s.WaitMinutes) * 60;
  // With 600 seconds gone, 30 minutes leave 1800 - 600 = 1200. Once the whole interval has passed,
  // a full new one begins.
  s.StartCountdown = static_cast<quint32>(elapsed < startSecs ? startSecs - elapsed : startSecs);
  // An interval already over gives 0, and since the tick writes the marker only on reaching 1, no
  // wait marker appears in this round.
  s.WaitCountdown = static_cast<quint32>(elapsed < waitSecs ? waitSecs - elapsed : 0);

  // Markers of the previous round go before the timer is switched on, so those found later belong
  // to this round.
  DeleteMarker(ctx, kStartMarker);
  DeleteMarker(ctx, kWaitMarker);
  if (s.SynchOn == 1) CallHook(hooks.SetCycleEnabled, false);
  CallHook(hooks.SetSynchTimer, true);
}

void TickSetSynch(shell::AppContext& ctx) {
  SynchState& s = ctx.Part<SynchState>();
  const auto& hooks = ctx.Part<SynchHooks>();
  // This does not return: the countdowns still move and are shown for this tick, and the test
  // further down keeps the synchronisation from starting.
  if (s.SynchOn == 0) CallHook(hooks.SetSynchTimer, false);
  if (s.StartCountdown > 0) --s.StartCountdown;
  if (s.WaitCountdown > 0) --s.WaitCountdown;
  // The value 1 is passed once on the way down, whereas 0 would match on each later tick and
  // rewrite the marker.
  if (s.WaitCountdown == 1) WriteWaitMarker(ctx);
  ChargRecord& r = ctx.Part<ChargRecord>();
  r.SetText("LabeledEdit_StateQ", shell::SecToMinSecText(ctx, static_cast<quint16>(qMin<quint32>(s.WaitCountdown, 0xFFFF))));
  r.SetText("LabeledEdit_curGroup", shell::SecToMinSecText(ctx, static_cast<quint16>(qMin<quint32>(s.StartCountdown, 0xFFFF))));
  // Only running countdowns start a synchronisation.
  if (s.StartCountdown != 0 || s.SynchOn == 0) return;
  // Switched off first because StartCountdown stays at 0, and another tick would start the
  // synchronisation again.
  CallHook(hooks.SetSynchTimer, false);
  WriteStartMarker(ctx);
  // Tables stay closed through both the synchronisation and the rebuild tool, and are reopened
  // only after them.
  CallHook(hooks.CloseTables);
  CallHook(hooks.ShowDirSynch);
  shell::RunRebuildTool(ctx);  // only when the tuning file asks for it
  CallHook(hooks.ReopenTables);
}

void WriteStartMarker(shell::AppContext& ctx) {
  WriteMarker(ctx, kStartMarker, QStringLiteral(u"СТАРТ"), QStringLiteral("Start.000"));
}

void WriteWaitMarker(shell::AppContext& ctx) {
  WriteMarker(ctx, kWaitMarker, QStringLiteral(u"ОЖИДАЙТЕ"), QStringLiteral("Wait.000"));
}

}  // namespace polling
