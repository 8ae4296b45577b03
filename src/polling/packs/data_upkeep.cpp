/*
 * Prepares the data folders at database start-up and deals with the external rebuild tool: it
 * writes the tool's folder list, resets file attributes, starts the tool and looks for running
 * programs. PrepareDbFolders runs the folder work in a fixed order, while StartRebuildExe and
 * IsExeRunning stand alone. Process lookup reads /proc.
 */
#include "data_upkeep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

QString JoinMonthFolder(shell::AppContext& ctx) {
  // The month comes from the application's clock at each call: in March 2024 the folder is
  // "Join\j_2403\".
  return QStringLiteral("Join\\j_") + ctx.clock().Now().date().toString(QStringLiteral("yyMM")) + QLatin1Char('\\');
}

// The process's program names: its executable and the first word of its command line.
QStringList ProgramsOf(const QString& pidDir) {
  QStringList out;
  // The link gives no target when the process has ended or may not be inspected; the command line
  // is then the remaining source.
  const QString exe = QFileInfo(pidDir + QStringLiteral("/exe")).symLinkTarget();
  if (!exe.isEmpty()) out << exe;
  QFile cmd(pidDir + QStringLiteral("/cmdline"));
  if (cmd.open(QIODevice::ReadOnly)) {
    // Arguments in cmdline are separated by zero bytes, so a program path with spaces stays whole.
    const QByteArray first = cmd.readAll().split('\0').value(0);
    if (!first.isEmpty()) out << QString::fromLocal8Bit(first);
  }
  return out;
}

QString FileNamePart(const QString& path) {
  // With no separator both searches give -1 and the whole text is returned.
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

}  // namespace

QStringList UpkeepFolders(shell::AppContext& ctx) {
  // The last, empty entry stands for the program folder itself.
  return {JoinMonthFolder(ctx), "Data\\", "BookQ\\", "nHour\\", "nDay\\", "nMon\\", "nChang\\",
          "Alarm\\", "nMeas\\", "nOper\\", "nSpec\\", "Param\\", "Graph\\", "Work\\", "Group\\",
          "Current\\", "Ques_CSV\\", "Rebuild\\", "Ed\\", "Em\\", ""};
}

bool WrRebuildDirList(shell::AppContext& ctx) {
  QStringList lines;
  for (const QString& name : {QStringLiteral("Data"), QStringLiteral("Hour"), QStringLiteral("Day"), QStringLiteral("Mon"),
                              QStringLiteral("Chang"), QStringLiteral("Alarm"), QStringLiteral("Meas"), QStringLiteral("Oper"),
                              QStringLiteral("Spec"), QStringLiteral("BookQ"), JoinMonthFolder(ctx), QStringLiteral("Ed"),
                              QStringLiteral("Em")})
    lines << ctx.Path(name);
  return shell::WriteTextLines(ctx.Path(QStringLiteral("Rebuild\\dir.000")), lines);
}

void ResetDataFileAttrs(shell::AppContext& ctx) {
  for (const QString& f : UpkeepFolders(ctx)) shell::ResetFileAttrs(ctx.Path(f));
}

void DelParadoxLocks(shell::AppContext&) {}

void PrepareDbFolders(shell::AppContext& ctx) {
  // A failed list write does not stop the attribute reset.
  WrRebuildDirList(ctx);
  ResetDataFileAttrs(ctx);
  DelParadoxLocks(ctx);
}

bool StartRebuildExe(shell::AppContext& ctx) {
  const QString tool = ctx.Path(QStringLiteral("Rebuild\\Wum_KF.exe"));
  // The tool runs in its own folder, where dir.000 lies. A missing file is not executable, so the
  // result is then false.
  return QFileInfo(tool).isExecutable() && QProcess::startDetached(tool, {}, QFileInfo(tool).absolutePath());
}

bool IsExeRunning(const QString& name, bool fullPath) {
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    pid.toInt(&numeric);
    // Only the numeric entries of /proc are processes. The calling process is not skipped, so a
    // program asking for its own name finds itself.
    if (!numeric) continue;
    for (const QString& program : ProgramsOf(proc.filePath(pid)))
      if ((fullPath ? program : FileNamePart(program)).compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace polling
