/*
 * Writes and reads rows of the corrector registry and the gas table, both reached through the
 * shared TableSet. A writer first runs the kind's open routine, which points the table at its
 * file, then opens the table, edits, posts and closes it with CloseTabBD; the field setters then
 * list the kind again. The marker text in kComment ties a registry row to a page file:
 * PageFileNameN makes it, MarkerPageStem takes it apart, and LoadNewCorPages follows it, switching
 * the ModelProfile to the newer type on the way.
 */
#include "registry.h"

#include "archives/paged/last_poll_file.h"
#include "archives/paged/device_lists.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "field_access.h"
#include "kinds.h"
#include "link_cfg.h"
#include "open_routines.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "queries.h"
#include "registry_lists.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {

// IsNewTypeCorSel tests only the leading "N", while MarkerPageStem needs the whole prefix and
// suffix. Rows already stored carry these texts, so a change here would leave their page files
// unreachable.
const QString kMarkerPrefix = QStringLiteral("N_pb_");
const QString kMarkerSuffix = QStringLiteral(".prb");

QString Zero() { return QStringLiteral("0"); }

// The older type gets "0", which does not begin with "N", so IsNewTypeCorSel tells the two apart
// by this field alone.
QString NewTypeComment(shell::AppContext& ctx) {
  return ctx.Part<params::ModelProfile>().NewCorFlag == 1 ? PageFileNameN(ctx) : Zero();
}

// Field fieldNo := value in the first row whose key field holds the key, walking the kind's
// table; then the kind's list runs again.
void SetKeyedField(shell::AppContext& ctx, quint32 bit, int keyField, const QString& key, const QString& value,
                   int fieldNo) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(bit);
  // Field 1 (kNum, gNum) and numbers above the kind's limit are refused: nothing is edited and the
  // table is only closed.
  if (fieldNo >= 2 && fieldNo <= k.info.limit) {
    k.Dat.Bind(&k.T);
    if (k.T.Open()) {
      WalkRows(ctx, bit, [&] {
        // False goes on to the next row; true after the Post ends the walk, so later rows with the
        // same key keep their values.
        if (k.T.Text(keyField) != key) return false;
        k.T.Edit();
        k.T.SetValue(fieldNo, value);
        k.T.Post();
        return true;
      });
    }
  }
  ts.CloseTabBD(bit);
}

}  // namespace

void OpenTabMesk(shell::AppContext& ctx) {
  OpenTableAt(ctx, {kind::Mesk, {}}, [&ctx](int field) { return MeskPlaceholder(ctx, field); });
}

void OpenTabGas(shell::AppContext& ctx) {
  OpenTableAt(ctx, {kind::Gas, {}}, [&ctx](int field) { return GasPlaceholder(ctx, field); });
}

void CreateTabMesk(shell::AppContext& ctx) {
  CreateTableAt(ctx, kind::Mesk, [&ctx](int field) { return MeskPlaceholder(ctx, field); });
}

void CreateTabGas(shell::AppContext& ctx) {
  CreateTableAt(ctx, kind::Gas, [&ctx](int field) { return GasPlaceholder(ctx, field); });
}

// The identifier falls to the default "0", a value AddCorMesk refuses, so no registered corrector
// can be taken for the placeholder row.
QVariant MeskPlaceholder(shell::AppContext& ctx, int field) {
  switch (field) {
    case mesk::kDateTime: return shell::NowDateTime(ctx);
    case mesk::kComment: return NewTypeComment(ctx);
    case mesk::kDateTimeRS: return shell::EpochDateTime();
    default: return Zero();
  }
}

QVariant GasPlaceholder(shell::AppContext& ctx, int field) {
  return field == gas::gDateTime ? QVariant(shell::NowDateTime(ctx)) : QVariant(Zero());
}

// On true the table is left open with the new record unposted: the caller sets the fields, posts
// and closes.
bool InsertRecMesk(shell::AppContext& ctx) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::Mesk);
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return false;
  ts.NavLast(kind::Mesk);
  k.T.Insert();
  return true;
}

bool AddCorMesk(shell::AppContext& ctx) {
  const QString ident = archives::GetCorIdent(ctx);
  // Checked before any table is touched, because the identifier becomes part of the file names of
  // the corrector's own tables.
  if (!IsPathIdent(ident) || ident == Zero()) {
    ctx.ui().Message(QStringLiteral(u"Ошибка! Номер корректора \"%1\" не годится для имени таблиц").arg(ident),
                     shell::UiPort::Icon::Error);
    return false;
  }
  const params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  OpenTabMesk(ctx);
  if (!InsertRecMesk(ctx)) return false;
  TableBD& t = Tables(ctx).Of(kind::Mesk).T;
  t.SetValue(mesk::kIdentif, ident);
  t.SetValue(mesk::kSerialNum, rec.Text(params::StaticText1));
  t.SetValue(mesk::kTypeMesk, ctx.Part<params::ModelProfile>().ModelName);
  t.SetValue(mesk::kDateTime, shell::NowDateTime(ctx));
  t.SetValue(mesk::kNameOrg, rec.Text(params::LabeledEdit29));
  t.SetValue(mesk::kNameTube, rec.Text(params::LabeledEdit28));
  // Written as a whole number; UpdCorOrgFields formats the value the same way, since it compares
  // the texts.
  t.SetValue(mesk::kArdMesk, QString::number(qint64(rec.Value(params::SpinEdit2))));
  const LinkCfg& cfg = ctx.Part<LinkCfgState>().EdLinkCfg;
  // Setting i goes to the i-th field after the first: the sixteen settings fill fields 9
  // (kAddrOrg) to 24 (kFlagRdWrRS), so i = 15 lands on 24.
  for (int i = 0; i < kLinkCfgCount; ++i) t.SetValue(kLinkCfgFirstField + i, cfg[i]);
  t.SetValue(mesk::kResultRS, Zero());
  t.SetValue(mesk::kComment, NewTypeComment(ctx));
  t.SetValue(mesk::kDateTimeRS, shell::EpochDateTime());
  // The result is kept rather than returned at once, so that the table is closed and the list
  // rewritten after a failed Post too. The list is read back from the registry, so it names only
  // what is stored.
  const bool stored = t.Post();
  Tables(ctx).CloseTabBD(kind::Mesk);
  WrSynCorList(ctx);
  return stored;
}

void SetMeskField(shell::AppContext& ctx, const QString& ident, const QString& value, int fieldNo) {
  OpenTabMesk(ctx);
  SetKeyedField(ctx, kind::Mesk, mesk::kIdentif, ident, value, fieldNo);
  SelAllMesk(ctx);
}

bool AddGasRec(shell::AppContext& ctx, const GasValues& g) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::Gas);
  OpenTabGas(ctx);
  k.Dat.Bind(&k.T);
  bool stored = k.T.Open();
  if (stored) {
    ts.NavLast(kind::Gas);
    k.T.Insert();
    k.T.SetValue(gas::gDateTime, shell::NowDateTime(ctx));
    k.T.SetValue(gas::gNameGas, g.name);
    k.T.SetValue(gas::gDen, g.density);
    k.T.SetValue(gas::gCO2, g.co2);
    k.T.SetValue(gas::gN2, g.n2);
    k.T.SetValue(gas::gComment, Zero());
    stored = k.T.Post();
  }
  // Runs after a failed open as well, so each way out leaves the table closed.
  ts.CloseTabBD(kind::Gas);
  return stored;
}

void SetGasField(shell::AppContext& ctx, const QString& gasName, const QString& value, int fieldNo) {
  OpenTabGas(ctx);
  SetKeyedField(ctx, kind::Gas, gas::gNameGas, gasName, value, fieldNo);
  SelAllGas(ctx);
}

QString PageFileNameN(shell::AppContext& ctx) { return kMarkerPrefix + archives::DeviceStem(ctx) + kMarkerSuffix; }

// The stored text is checked before it can become part of a path. "N_pb_12000345.prb" has 17
// characters; less 5 for the prefix and 4 for the suffix, the 8 of "12000345" remain. The prefix
// holds no dot, so prefix and suffix cannot overlap and the length is never negative; "N_pb_.prb"
// gives an empty stem.
QString MarkerPageStem(const QString& comment) {
  if (!comment.startsWith(kMarkerPrefix) || !comment.endsWith(kMarkerSuffix)) return {};
  const QString stem = comment.mid(kMarkerPrefix.size(), comment.size() - kMarkerPrefix.size() - kMarkerSuffix.size());
  return IsPathIdent(stem) && stem != Zero() ? stem : QString();
}

QString MeskField(shell::AppContext& ctx, int pos) { return GetFieldBD(ctx, 1, pos); }
QString DBText_kIdentif(shell::AppContext& ctx) { return MeskField(ctx, mesk::kIdentif); }
QString DBText_Type(shell::AppContext& ctx) { return MeskField(ctx, mesk::kTypeMesk); }
QString DBText_SerN(shell::AppContext& ctx) { return MeskField(ctx, mesk::kSerialNum); }
QString DBText_fNewCor(shell::AppContext& ctx) { return MeskField(ctx, mesk::kComment); }

bool IsNewTypeCorSel(shell::AppContext& ctx) { return DBText_fNewCor(ctx).startsWith(u'N'); }

bool LoadNewCorPages(shell::AppContext& ctx) {
  if (!IsNewTypeCorSel(ctx)) return false;
  const QString stem = MarkerPageStem(DBText_fNewCor(ctx));
  // Nothing has been changed up to here, so a false result leaves the profile and SelCorPagePath
  // as they were.
  if (stem.isEmpty()) return false;
  params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  // From here on NewTypeComment gives the marker instead of "0", so a row registered in this state
  // is marked as the newer type.
  prof.NewCorFlag = 1;
  prof.Set(2, true);  // HeatEnergyFlag
  const QString path = archives::PageFilePath(ctx, stem);
  ctx.Part<RegistryState>().SelCorPagePath = path;
  archives::RdLastQuizByPrb(ctx, path);
  archives::CloseLastQuiz(ctx);
  archives::LoadPrbIdentLoop(ctx, stem);
  return true;
}

}  // namespace database
