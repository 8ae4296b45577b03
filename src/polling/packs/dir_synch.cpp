#include "dir_synch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <optional>

#include "database/kinds.h"
#include "database/sqlite_file_check.h"
#include "file_tree.h"
#include "pack_format.h"
#include "polling/charg_record.h"
#include "polling/group_index.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/rebuild_marker.h"
#include "shell/text_lines.h"
#include "synch_countdown.h"
#include "synch_hooks.h"
#include "synch_state.h"

namespace polling {
namespace {

using Icon = shell::UiPort::Icon;

const QString kErrDS = QStringLiteral("Current\\ErrDS.000");
const QString kSynCor = QStringLiteral("Current\\SynCor.000");
const QString kGroupIndex = QStringLiteral("Group\\name_G.000");
const QString kStagedSuffix = QStringLiteral(".syn-new");
constexpr qsizetype kSynLineChars = 255;  // of an instruction line, the characters read

QString SynchFolder(shell::AppContext& ctx) {
  QString d = ctx.shell.DirSynch;
  d.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
  return d;
}

void AppendErrDS(shell::AppContext& ctx, const QString& line) {
  QFile f(ctx.Path(kErrDS));
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(shell::ToCp1251(line) + "\r\n");
}

// The lines of a local file with their blanks removed, empty ones left out.
QStringList CleanLines(shell::AppContext& ctx, const QString& relative) {
  QStringList out;
  for (QString l : shell::ReadTextLines(ctx.Path(relative)).value_or(QStringList{})) {
    l.remove(QLatin1Char(' '));
    if (!l.isEmpty()) out << l;
  }
  return out;
}

// Corrector identifiers of Current\SynCor.000 that may name a file; others are skipped.
QStringList SynIdents(shell::AppContext& ctx, const QString& relative) {
  QStringList out;
  for (const QString& id : CleanLines(ctx, relative))
    if (id != QLatin1String("0") && database::IsPathIdent(id)) out << id;
  return out;
}

// Whether two relative paths ("\" or "/" between names) end in the same file name, case ignored.
bool SameFileName(QStringView a, QStringView b) {
  const auto name = [](QStringView path) {
    return path.sliced(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
  };
  return name(a).compare(name(b), Qt::CaseInsensitive) == 0;
}

// The local lists that the lines of one run of the instructions read (the identifiers of
// Current\SynCor.000, the lines of Group\name_G.000): each file read once, and read again after
// a copy of the run brought or removed a file of its name. A list whose file is a link is read
// at every use (a copy may replace what it points at under another name); a copy of the
// file's own name that takes its place brings a file, not a link.
class SynRun {
 public:
  const QStringList& Idents(shell::AppContext& ctx) { return Get(ctx, idents_, kSynCor, &SynIdents); }
  const QStringList& GroupLines(shell::AppContext& ctx) { return Get(ctx, groupLines_, kGroupIndex, &CleanLines); }
  // After a copy onto relative.
  void Copied(const QString& relative) {
    if (SameFileName(relative, kSynCor)) idents_.reset();
    if (SameFileName(relative, kGroupIndex)) groupLines_.reset();
  }

 private:
  using Reader = QStringList (*)(shell::AppContext&, const QString&);
  const QStringList& Get(shell::AppContext& ctx, std::optional<QStringList>& list, const QString& relative, Reader read) {
    if (list) return *list;
    once_ = read(ctx, relative);
    if (!QFileInfo(ctx.Path(relative)).isSymLink()) list = once_;
    return once_;
  }

  std::optional<QStringList> idents_, groupLines_;
  QStringList once_;  // the list last read
};

// A relative file path that stays below its folder (the rule of pack member names) and
// leads nowhere into Rebuild\.
bool SafeRelative(const QString& relative) {
  const auto path = MemberPathOfName(shell::ToCp1251(relative));
  return path && !path->startsWith(QLatin1String("Rebuild/"), Qt::CaseInsensitive);
}

QString TableOfNoKindText(shell::AppContext& ctx) {
  switch (ctx.shell.LangUI) {
    case 1: return QStringLiteral(u"файл .db не є таблицею програми");
    case 3: return QStringLiteral(u"a .db file that is no table of the program");
    default: return QStringLiteral(u"файл .db не является таблицей программы");
  }
}

void HideSynchFields(shell::AppContext& ctx) {
  ChargRecord& r = ctx.Part<ChargRecord>();
  for (const char* name : {"LabeledEdit_StateQ", "LabeledEdit_curGroup", "LabeledEdit_SostGr"}) r.SetVisible(name, false);
  if (const auto& f = ctx.Part<SynchHooks>().SetCycleEnabled) f(true);
}

// The question of a synchronisation that cannot run: yes loads the program without it.
void AskLoadWithout(shell::AppContext& ctx, const QString& question) {
  SynchState& s = ctx.Part<SynchState>();
  if (ctx.ui().Confirm(question)) {
    s.SynchResult = 1;
    s.SynchOn = 0;
    HideSynchFields(ctx);
  } else {
    s.SynchResult = 0;
  }
}

}  // namespace

SynLine ParseSynLine(const QString& text) {
  QString t = text.left(kSynLineChars);
  t.remove(QLatin1Char(' '));
  const qsizetype slash = t.indexOf(QLatin1Char('/'));
  if (slash >= 0) t.truncate(slash);
  SynLine line;
  for (qsizetype i = 0, start = 0; i < 4; ++i) {
    const qsizetype star = t.indexOf(QLatin1Char('*'), start);
    line.field[i] = t.sliced(start, (star < 0 ? t.size() : star) - start);
    if (star < 0) break;
    start = star + 1;
  }
  bool ok = false;
  const int code = line.field[0].toInt(&ok);
  line.code = ok ? code : 0;
  return line;
}

namespace {

// SynCopyFile on a source known to exist or not.
bool CopyOver(shell::AppContext& ctx, const QString& target, const QString& source, bool sourceExists) {
  ++ctx.Part<SynchProgress>().Gauge;
  if (!sourceExists) {
    AppendErrDS(ctx, QDir::toNativeSeparators(source));
    QFile local(target);
    if (local.exists() && !local.remove()) {
      ctx.ui().Message(QStringLiteral(u"Ошибка! при удалении файла ") + target + QStringLiteral(u" - код ошибки: ") +
                           QString::number(int(local.error())),
                       Icon::Error);
      return false;
    }
    return true;
  }
  const QString staged = target + kStagedSuffix;
  QFile::remove(staged);
  const bool table = target.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
  QFile src(source);
  const bool copied = ForceFolderPath(QFileInfo(target).absolutePath()) &&
                      (table ? database::CopyTableFileConsistent(source, staged) : src.copy(staged));
  if (!copied) {
    QFile::remove(staged);
    ctx.ui().Message(QStringLiteral(u"Ошибка! при копировании файла ") + source + QStringLiteral(u" - код ошибки: ") +
                         QString::number(int(src.error())),
                     Icon::Error);
    return false;
  }
  if (table) {
    const database::KindInfo* k = database::KindOfTableFile(QDir(ctx.Path({})).relativeFilePath(target));
    // The copy has passed its quick check.
    const QString fault = k ? database::ForeignTableFault(ctx, staged, *k, false) : TableOfNoKindText(ctx);
    if (!fault.isEmpty()) {
      QFile::remove(staged);
      ctx.ui().Message(database::RefusedTableText(ctx, source, fault), Icon::Error);
      return false;
    }
  }
  if (!RenameOver(staged, target)) {
    QFile::remove(staged);
    ctx.ui().Message(QStringLiteral(u"Ошибка! при копировании файла ") + source + QStringLiteral(u" - код ошибки: ") +
                         QString::number(int(QFileDevice::RenameError)),
                     Icon::Error);
    return false;
  }
  return true;
}

}  // namespace

bool SynCopyFile(shell::AppContext& ctx, const QString& target, const QString& source) {
  return CopyOver(ctx, target, source, QFileInfo::exists(source));
}

bool CopySynPath(shell::AppContext& ctx, const QString& relative) {
  if (!SafeRelative(relative)) return false;
  bool sourceExists = false, targetExists = false;
  const QString source = MatchFileNoCase(SynchFolder(ctx), relative, &sourceExists);
  QString target = MatchFileNoCase(ctx.Path({}), relative, &targetExists);
  // A file new here takes the other side's spelling.
  if (sourceExists && !targetExists)
    target = QFileInfo(target).path() + QLatin1Char('/') + QFileInfo(source).fileName();
  return CopyOver(ctx, target, source, sourceExists);
}

namespace {

// CopySynPath in the run, the run told of the copy.
bool CopyInRun(shell::AppContext& ctx, SynRun& run, const QString& relative) {
  const bool ok = CopySynPath(ctx, relative);
  run.Copied(relative);
  return ok;
}

bool RunLineOfRun(shell::AppContext& ctx, const SynLine& l, SynRun& run) {
  const QString& f2 = l.field[1];
  const QString& f3 = l.field[2];
  switch (l.code) {
    case 1: {
      const bool ok = CopyInRun(ctx, run, f2 + f3);
      if (f2 == QLatin1String("Current\\SynCor.000"))
        ctx.Part<SynchProgress>().GaugeMax = 10 * int(shell::ReadTextLines(ctx.Path(kSynCor)).value_or(QStringList{}).size());
      return ok;
    }
    case 2:
      for (const QString& id : QStringList(run.Idents(ctx)))
        if (!CopyInRun(ctx, run, f2 + f3 + id + l.field[3])) return false;
      return true;
    case 3:
      return CopyInRun(ctx, run, f2 + f3 + QStringLiteral(".val")) && CopyInRun(ctx, run, f2 + f3 + QStringLiteral(".db"));
    case 4:
      for (const QString& id : QStringList(run.Idents(ctx)))
        if (!CopyInRun(ctx, run, f2 + f3 + id + QStringLiteral(".val")) ||
            !CopyInRun(ctx, run, f2 + f3 + id + QStringLiteral(".db")))
          return false;
      return true;
    case 5:
      for (const QString& line : QStringList(run.GroupLines(ctx))) {
        const QString file = SlashField(line, 2);
        if (PlainFileName(file) && !CopyInRun(ctx, run, f2 + file)) return false;
      }
      return true;
    default:
      return true;
  }
}

}  // namespace

bool RunSynLine(shell::AppContext& ctx, const SynLine& l) {
  SynRun run;
  return RunLineOfRun(ctx, l, run);
}

void RunSynInstructions(shell::AppContext& ctx, const std::function<void()>& between) {
  const auto lines = shell::ReadTextLines(ctx.Path(QStringLiteral("Work\\SynDir.000")));
  if (!lines) return;
  SynchState& s = ctx.Part<SynchState>();
  s.SynRunning = true;
  const auto done = qScopeGuard([&s] { s.SynRunning = false; });
  SynRun run;
  for (const QString& text : *lines) {
    if (s.SynStop) break;
    if (between) between();
    if (s.SynStop) break;
    QString bare = text;
    bare.remove(QLatin1Char(' '));
    if (bare.isEmpty()) continue;
    RunLineOfRun(ctx, ParseSynLine(text), run);
  }
}

bool IsSynchFolder(const QString& dirSynch) {
  const QDir dir(dirSynch);
  return dir.exists() &&
         !dir.entryList({QStringLiteral("Tavo*.exe"), QStringLiteral("nTavo_?.exe"), QStringLiteral("nTavo_?"), QStringLiteral("uVor"),
                         QStringLiteral("uVor.exe")},
                        QDir::Files)
              .isEmpty();
}

void RunDirSynch(shell::AppContext& ctx, const std::function<void()>& between) {
  SynchState& s = ctx.Part<SynchState>();
  s.SynStop = 0;
  ctx.Part<SynchProgress>() = SynchProgress{};
  if (const auto& close = ctx.Part<SynchHooks>().CloseTables) close();
  shell::WriteTextLines(ctx.Path(kErrDS), {});
  s.SynStartTime = ctx.clock().Now().time().toString(QStringLiteral("HH:mm:ss"));
  const QString dir = SynchFolder(ctx);
  if (!IsSynchFolder(dir)) {
    AskLoadWithout(ctx, QStringLiteral(u"Проверьте \"путь синхронизации\"!!! Загрузку без синхронизации продолжить?"));
    return;
  }
  if (!shell::CopyRebuildMarker(ctx, dir) || !shell::CheckRebuildMarker(ctx, dir)) {
    AskLoadWithout(ctx, QStringLiteral(u"Ошибка версии !!! Загрузку без синхронизации продолжить?"));
    return;
  }
  RunSynInstructions(ctx, between);
  s.SynchResult = 1;
  if (s.SynStop && !ctx.ui().Confirm(QStringLiteral(u"Останов синхронизации. Загрузку программы продолжить?")))
    s.SynchResult = 0;
}

void StopDirSynch(shell::AppContext& ctx) { ctx.Part<SynchState>().SynStop = 1; }

}  // namespace polling
