/*
 * Walks the corrector registry and passes its rows on to the console's check list, to a text file
 * and to the making of missing tables; it also brings a row up to date from the parameters window.
 * A walk needs SelAllMesk before it, and MeskField then reads the row the walk stands on.
 */
#include "registry_lists.h"

#include <QStringList>

#include "kinds.h"
#include "open_routines.h"
#include "params/correct_record.h"
#include "queries.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/check_list_model.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {

// The identifiers are gathered before they are used, so that callers can open other tables without
// disturbing the walk.
QStringList RegisteredIdents(shell::AppContext& ctx) {
  QStringList idents;
  SelAllMesk(ctx);
  WalkRows(ctx, kind::Mesk, [&] {
    idents << MeskField(ctx, mesk::kIdentif);
    return false;
  });
  return idents;
}

// With a six-character serial, and a type and identifier that fit their widths, an item has 11 + 2
// + 6 + 2 + 32 + 15 = 68 characters. A serial of another length shifts the columns after it.
QString CorListItem(shell::AppContext& ctx) {
  return shell::PadRight(u' ', MeskField(ctx, mesk::kTypeMesk), 11) + QStringLiteral(u" №") + MeskField(ctx, mesk::kSerialNum) +
         QStringLiteral("  ") + shell::PadRight(u' ', MeskField(ctx, mesk::kAddrOrg).left(32), 32) +
         shell::PadLeft(u' ', MeskField(ctx, mesk::kIdentif), 15);
}

}  // namespace

void FillCorCheckList(shell::AppContext& ctx) {
  shell::CorCheckList& list = ctx.Part<shell::CorCheckList>();
  list.Clear();
  SelAllMesk(ctx);
  WalkRows(ctx, kind::Mesk, [&] {
    const QString flags = MeskField(ctx, mesk::kFlagRdWrRS);
    // The test for empty comes first, as an empty text has no character 0; such a row is left
    // unticked.
    list.Add(CorListItem(ctx), !flags.isEmpty() && flags[0] != u'0');
    return false;
  });
  // Listed anew on the connection the walk read through.
  Tables(ctx).KeepingConnection(kind::Mesk, {kind::Mesk, {}}, [&ctx] {
    Tables(ctx).CloseTabBD(kind::Mesk);
    return SelAllMesk(ctx);
  });
}

bool WrSynCorList(shell::AppContext& ctx) {
  return shell::WriteTextLines(ctx.Path(QStringLiteral("Current\\SynCor.000")), RegisteredIdents(ctx));
}

void CreateEdEmAll(shell::AppContext& ctx) {
  OpenTabMesk(ctx);
  TableSet& ts = Tables(ctx);
  for (const QString& ident : RegisteredIdents(ctx)) {
    if (!IsPathIdent(ident)) continue;
    // The open routine makes a missing table, so it is called only where the store has no file.
    if (!ts.Store().Exists({kind::Ed, ident})) OpenTab_Ed(ctx, ident);
    if (!ts.Store().Exists({kind::Em, ident})) OpenTab_Em(ctx, ident);
  }
  ts.CloseTabBD(kind::Mesk | kind::Ed | kind::Em);
}

void UpdCorOrgFields(shell::AppContext& ctx, const QString& ident) {
  if (!SelCorBD(ctx, ident)) return;
  const params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  // Every stored value is read before the first change, which lists the whole registry anew.
  const struct {
    int field;
    QString stored, shown;
  } fields[] = {
      {mesk::kNameOrg, MeskField(ctx, mesk::kNameOrg), rec.Text(params::LabeledEdit29)},
      {mesk::kNameTube, MeskField(ctx, mesk::kNameTube), rec.Text(params::LabeledEdit28)},
      {mesk::kArdMesk, MeskField(ctx, mesk::kArdMesk), QString::number(qint64(rec.Value(params::SpinEdit2)))},
  };
  // The comparison is by text, and a field that already matches costs no write and no new listing.
  for (const auto& f : fields)
    if (f.stored != f.shown) SetMeskField(ctx, ident, f.shown, f.field);
}

}  // namespace database
