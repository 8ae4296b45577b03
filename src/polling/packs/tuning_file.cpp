/*
 * Loads the tuning switches and the CSV delimiter from text files and hands them to the polling,
 * alarm and main state. RdTuningFile starts from defaults, lays the file's lines over them, lets
 * the viewer edition's limits win and then copies the results to the flags polling and the console
 * use. Only when the file was read does it also bring the autostart entry into line with AutorunOn
 * and set the clock mode. IsCsvKindOn answers from the same shared TuningOptions.
 */
#include "tuning_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "archives/classic/alarm_signal.h"
#include "polling/console_hooks.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/main_state.h"
#include "shell/text_lines.h"
#include "synch_hooks.h"

namespace polling {
namespace {

constexpr quint8 kDispatcherEdition = 1;
constexpr quint8 kViewerEdition = 2;

void ApplyViewerOverrides(shell::AppContext& ctx) {
  if (ctx.shell.ProgEdition != kViewerEdition) return;
  auto& alarm = ctx.Part<archives::AlarmSignal>();
  alarm.AlarmSignalOn = 0;
  alarm.AlarmSoundEnabled = 0;
  TuningOptions& t = ctx.Part<TuningOptions>();
  t.CsvArcFlags.fill(0);
  t.ExtraRecCheck = 0;
}

// The switches the polling machine and the console read from their own state.
void ApplyToPolling(shell::AppContext& ctx) {
  // The overrides come first because the copies below are taken from the same TuningOptions;
  // otherwise a viewer would still get ExtraRecCheck from the file.
  ApplyViewerOverrides(ctx);
  const TuningOptions& t = ctx.Part<TuningOptions>();
  ctx.Part<PollFlags>().ExtraRecCheck = t.ExtraRecCheck == 1;
  ctx.Part<ConsoleState>().HintsOn = t.ShowHintsOn == 1;
}

// A desktop-entry argument in double quotes, with its reserved characters escaped for the
// Exec key and then for the entry's string value.
QString ExecArgument(const QString& arg) {
  QString quoted;
  for (const QChar c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  // Doubles every backslash, those just added included: the argument $d becomes \$d in the loop
  // and \\$d here.
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return '"' + quoted + '"';
}

}  // namespace

void RdTuningFile(shell::AppContext& ctx) {
  TuningOptions& t = ctx.Part<TuningOptions>();
  auto& alarm = ctx.Part<archives::AlarmSignal>();
  auto& main = ctx.Part<shell::MainState>();
  // The delimiter has its own file and reader, so it is carried over the reset and the two readers
  // can run in either order.
  const QChar delim = t.CsvDelim;
  t = TuningOptions{};
  t.CsvDelim = delim;
  alarm.AlarmSoundFile = QStringLiteral("Alarm1.wav");
  alarm.AlarmSignalOn = 1;
  alarm.AlarmSoundEnabled = 1;
  main.RebuildRequest = 0;
  const auto read = shell::ReadTextLines(ctx.Path(QStringLiteral("Work\\Tuning.000")));
  if (!read) {
    ApplyToPolling(ctx);
    return;
  }
  QStringList lines = *read;
  for (QString& l : lines) l.remove(QLatin1Char(' '));
  // Line numbers start at 1. A line past the end reads as empty, so a short file turns its
  // remaining switches off instead of leaving their defaults.
  const auto line = [&lines](int n) { return n <= lines.size() ? lines[n - 1] : QString(); };
  const auto on = [&line](int n) -> quint8 { return line(n) == QLatin1String("1") ? 1 : 0; };
  alarm.AlarmSoundFile = line(1);
  t.ShowHintsOn = on(2);
  alarm.AlarmSignalOn = on(3);
  alarm.AlarmSoundEnabled = on(4);
  t.AutorunOn = on(5);
  t.ClockShowMode = on(6);
  main.RebuildRequest = on(7);
  for (int i = 0; i < 6; ++i) t.CsvArcFlags[size_t(i)] = on(8 + i);
  t.ExtraRecCheck = on(14);
  ApplyToPolling(ctx);
  SetAutorun(ctx, AutostartFolder());
  if (const auto& f = ctx.Part<SynchHooks>().SetClockShowMode) f(t.ClockShowMode);
}

void RdCsvDelim(shell::AppContext& ctx) {
  const auto lines = shell::ReadTextLines(ctx.Path(QStringLiteral("Current\\Delim.000")));
  if (!lines || lines->isEmpty()) return;
  QString first = lines->first();
  first.remove(QLatin1Char(' '));
  if (!first.isEmpty()) ctx.Part<TuningOptions>().CsvDelim = first[0];
}

bool IsCsvKindOn(shell::AppContext& ctx, const QString& kind) {
  static const QString kKinds = QStringLiteral("hdmoi");
  const auto& flags = ctx.Part<TuningOptions>().CsvArcFlags;
  // Slot 0 is the master switch, hence the + 1: "m" has index 2 and is judged by flags[3]. An
  // unknown kind gives -1 and falls to flags[1].
  const qsizetype at = kind.size() == 1 ? kKinds.indexOf(kind) : -1;
  return flags[0] == 1 && flags[size_t(at < 0 ? 1 : at + 1)] == 1;
}

QString AutostartFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

void SetAutorun(shell::AppContext& ctx, const QString& autostartFolder) {
  const quint8 edition = ctx.shell.ProgEdition;
  // Other editions, and any edition with IsWin8Plus set, neither write nor remove an entry.
  if ((edition != kDispatcherEdition && edition != kViewerEdition) || ctx.shell.IsWin8Plus) return;
  const bool dispatcher = edition == kDispatcherEdition;
  const QString name = dispatcher ? QStringLiteral("Tavo_D") : QStringLiteral("Tavo_V");
  const QString entry = autostartFolder + '/' + name + QStringLiteral(".desktop");
  if (!ctx.Part<TuningOptions>().AutorunOn) {
    if (QFile::exists(entry)) QFile::remove(entry);
    return;
  }
  if (QFile::exists(entry) || !QDir().mkpath(autostartFolder)) return;
  const QString exe = ctx.shell.ExeFileName.isEmpty() ? name : ctx.shell.ExeFileName;
  const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name + QStringLiteral("\nExec=") +
                       ExecArgument(ctx.Paths().DirProg() + exe) + ' ' +
                       ExecArgument(dispatcher ? QStringLiteral("$d") : QStringLiteral("$v")) + '\n';
  // QSaveFile puts the file in place only at commit(), so a failed write leaves no partial entry.
  QSaveFile f(entry);
  if (f.open(QIODevice::WriteOnly)) {
    f.write(text.toUtf8());
    f.commit();
  }
}

}  // namespace polling
