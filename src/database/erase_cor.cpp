/*
 * Removes one corrector from the database in small steps, so that a timer can drive the work and
 * the window can show progress between them. EraseStep hands the stored step number to RunStep and
 * moves on only when that step succeeds; a false result ends the run with the number unchanged.
 * The identifier in EraseIdent is shared by the steps: it selects the registry row, builds the
 * file paths and names the corrector to the group hook. Tables are closed before their files are
 * deleted, and the lists are rebuilt after the last deletion.
 */
#include "erase_cor.h"

#include <QFile>

#include "bdmesk_hooks.h"
#include "bdmesk_state.h"
#include "bdmesk_tabs.h"
#include "kinds.h"
#include "params/model_profile.h"
#include "registry.h"
#include "registry_lists.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {

// A kind code, its kind and the newer corrector type's kind of the same archive (h_ beside
// nh_, ...), whose files go with it.
struct KindCode {
  int code;
  quint32 bit;
  quint32 newer = 0;
};
constexpr KindCode kCodes[] = {{2, kind::nHour, kind::Hour},   {3, kind::nDay, kind::Day},
                               {4, kind::nMon, kind::Mon},     {5, kind::nChang, kind::Chang},
                               {6, kind::Alarm},               {7, kind::nOper, kind::Oper},
                               {8, kind::nSpec, kind::Spec},   {9, kind::nMeas, kind::Meas},
                               {11, kind::BookQ},              {13, kind::Ed},
                               {14, kind::Em},                 {19, kind::nAlarmD},
                               {20, kind::nAlarmH}};
// Steps 2 .. 12 and the kind code each deletes; step 6 is the alarms'.
constexpr int kStepCodes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14};
constexpr int kAlarmStep = 6;

QString& Ident(shell::AppContext& ctx) { return ctx.Part<BDmeskRecord>().EraseIdent; }

const KindCode* CodeEntry(int code) {
  for (const KindCode& k : kCodes)
    if (k.code == code) return &k;
  return nullptr;
}

// The file is gone afterwards; otherwise its box, with the blanks the kind of file has.
bool RemoveOrShow(shell::AppContext& ctx, const QString& path, const QString& blanks) {
  if (!QFile::exists(path) || QFile::remove(path)) return true;
  ctx.ui().Message(QStringLiteral(u"Ошибка при удалении файла") + blanks + path, shell::UiPort::Icon::Error);
  return false;
}

// Step 2 takes kStepCodes[0], code 2; step 10 takes kStepCodes[8], code 11; step 12 takes the last
// entry, code 14. The alarm step bypasses the table, because with NewCorFlag 1 the alarms lie in
// two kinds, 19 and 20, instead of the single kind 6.
bool EraseKindStep(shell::AppContext& ctx, int step) {
  if (step != kAlarmStep) return DelTabFiles(ctx, kStepCodes[step - 2]);
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) return DelTabFiles(ctx, 19) && DelTabFiles(ctx, 20);
  return DelTabFiles(ctx, 6);
}

bool RunStep(shell::AppContext& ctx, int step) {
  EraseCorState& st = ctx.Part<EraseCorState>();
  TableSet& ts = Tables(ctx);
  auto& hooks = ctx.Part<BDmeskHooks>();
  switch (step) {
    case 0:
      st.Label_ErCor = QStringLiteral(u"Удаление данных корректора ") + MeskField(ctx, mesk::kTypeMesk) +
                       QStringLiteral(u" №") + MeskField(ctx, mesk::kSerialNum);
      st.Gauge_EraseDataCor = 0;
      if (!IsPathIdent(Ident(ctx))) {
        ctx.ui().Message(QStringLiteral(u"Ошибка!!! не определен корректор"), shell::UiPort::Icon::Error);
        return false;
      }
      // When no registry row is deleted the run stops here, before any table file has been
      // touched.
      return DelCorRegRow(ctx);
    case 1:
      ts.CloseArcTabsBD();
      for (const KindCode& k : kCodes)  // no listing keeps a file open
        for (quint32 bit : {k.bit, k.newer})
          if (bit) ts.PrepQueryBD(bit);
      return true;
    case 13:
      return RemoveOrShow(ctx, ctx.Path(QStringLiteral("Param\\p_") + Ident(ctx) + QStringLiteral(".000")),
                          QStringLiteral("  "));
    case 14:
      if (hooks.DelCorFromGroups) hooks.DelCorFromGroups(Ident(ctx));
      return true;
    case 15:
      shell::Call(hooks.LoadGrList);
      FillCorCheckList(ctx);
      return true;
    case 16:
      ts.CloseTabBD(kind::Mesk);
      ts.CloseArcTabsBD();
      RefreshAllBD(ctx);
      return true;
    default:
      // The range test keeps step - 2 inside kStepCodes; a number with no step of its own ends the
      // run.
      return step >= 2 && step <= 12 && EraseKindStep(ctx, step);
  }
}

}  // namespace

// Stops at the first file that cannot be removed, and what was deleted before it stays deleted. A
// repeated call passes over the missing files and gets to the remaining ones.
bool DelTabFiles(shell::AppContext& ctx, int code) {
  const KindCode* entry = CodeEntry(code);
  // An unknown code or an identifier unfit for a path is refused before any file name is built
  // from it.
  if (!entry || !IsPathIdent(Ident(ctx))) return false;
  for (quint32 bit : {entry->bit, entry->newer}) {
    const KindInfo* k = bit ? FindKind(bit) : nullptr;
    if (!k) continue;
    const QString db = ctx.Path(TableRelPath(*k, Ident(ctx)));
    const QString base = db.chopped(3);  // without ".db"
    if (!RemoveOrShow(ctx, base + QStringLiteral(".val"), QStringLiteral("  ")) ||
        !RemoveOrShow(ctx, db, QStringLiteral(" ")) ||
        !RemoveOrShow(ctx, db + QStringLiteral("-journal"), QStringLiteral(" ")))
      return false;
  }
  return true;
}

// False covers three cases alike: the table did not open, no row carries the identifier, or Delete
// itself failed. The callback returns true at the first match, which ends the walk, so a second
// row with the same identifier would stay.
bool DelCorRegRow(shell::AppContext& ctx) {
  OpenTabMesk(ctx);
  KindTables& k = Tables(ctx).Of(kind::Mesk);
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return false;
  bool deleted = false;
  WalkRows(ctx, kind::Mesk, [&] {
    if (MeskField(ctx, mesk::kIdentif) != Ident(ctx)) return false;
    deleted = k.T.Delete();
    return true;
  });
  return deleted;
}

bool EraseStep(shell::AppContext& ctx) {
  int& step = ctx.Part<BDmeskRecord>().ErCorStep;
  // After step 16 the counter becomes 17, so the window learns of the end one tick later, from
  // this line.
  if (step >= kEraseLastStep) return false;
  const bool next = RunStep(ctx, step);
  // The gauge moves after a failed step too, while the step number does not. Step 0 sets the gauge
  // to 0, so it shows 1 once that step has run.
  ++ctx.Part<EraseCorState>().Gauge_EraseDataCor;
  if (next) ++step;
  return next;
}

}  // namespace database
