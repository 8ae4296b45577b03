/*
 * Drives the form that adds, changes and deletes gases. PrepareEdGas has to come before EdGasInit,
 * which reads the mode it stores. LoadGasForm fills the edits and keeps the same values in
 * GasEdCopy, and WrChangedGas later compares the edits with that copy to write only what differs.
 * The edits' colours carry the result of the range checks: CheckGasEdit sets them and
 * GasEditsValid reads them before a gas is added or changed.
 */
#include "gas_editor.h"

#include "cor_config.h"
#include "field_access.h"
#include "gas_editor_record.h"
#include "kinds.h"
#include "params/range_check.h"
#include "queries.h"
#include "registry.h"
#include "shell/app_context.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {

using R = EdGasRecord;
constexpr int kGasSlot = 10;
// Longer input is cut to this length before it is compared, searched for or stored.
constexpr int kGasTextMax = 32;
constexpr quint8 kOpGas = 4;

// The edits in GasEdCopy order, with their gas fields.
constexpr std::pair<int, int> kGasEdits[] = {{R::LabeledEdit_NameGas, gas::gNameGas},
                                             {R::LabeledEdit_DenGas, gas::gDen},
                                             {R::LabeledEdit_COgas, gas::gCO2},
                                             {R::LabeledEdit_Ngas, gas::gN2}};

R& Rec(shell::AppContext& ctx) { return ctx.Part<R>(); }
GasEditState& State(shell::AppContext& ctx) { return ctx.Part<GasEditState>(); }
QString CurGasField(shell::AppContext& ctx, int field) { return GetFieldBD(ctx, kGasSlot, field); }
QString EditText(shell::AppContext& ctx, int i) { return Rec(ctx).Text(kGasEdits[i].first).left(kGasTextMax); }

void Refuse(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }
void RefuseValues(shell::AppContext& ctx) { Refuse(ctx, QStringLiteral(u"проверь набор параметров!!!")); }

// A name the gas table already holds is refused.
bool NameFree(shell::AppContext& ctx, const QString& name) {
  if (!SelGasByName(ctx, name)) return true;
  Refuse(ctx, QStringLiteral(u"в БД газ - \"%1\" уже есть!!!").arg(name));
  return false;
}

bool NameGiven(shell::AppContext& ctx) { return !EditText(ctx, 0).trimmed().isEmpty(); }

}  // namespace

void PrepareEdGas(shell::AppContext& ctx, quint8 mode) {
  GasEditState& s = State(ctx);
  s.GasEdMode = mode;
  // The name is captured for mode 1 only; in other modes GasEdName keeps what it held.
  if (mode == 1) s.GasEdName = CurGasField(ctx, gas::gNameGas);
}

void EdGasInit(shell::AppContext& ctx) {
  R& r = Rec(ctx);
  r.Reset();
  const bool edit = State(ctx).GasEdMode == 1;
  // Outside mode 1 there is no chosen gas to act on, so deleting and changing are disabled.
  r.SetEnabled(R::BitBtn_DelGas, edit);
  r.SetEnabled(R::BitBtn_ChGas, edit);
  LoadGasForm(ctx);
}

void LoadGasForm(shell::AppContext& ctx) {
  R& r = Rec(ctx);
  GasEditState& s = State(ctx);
  for (int i = 0; i < 4; ++i) {
    const auto [edit, field] = kGasEdits[i];
    s.GasEdCopy[i] = CurGasField(ctx, field);
    r.SetText(edit, s.GasEdCopy[i]);
    // Freshly loaded values count as valid until CheckGasEdit runs on them, and colours left from
    // the previous record are cleared.
    r.SetColour(edit, shell::ColourRole::Normal);
  }
  r.SetText(R::DBText_NameGas, s.GasEdCopy[0]);
}

void FormToGasCopy(shell::AppContext& ctx) {
  for (int i = 0; i < 4; ++i) State(ctx).GasEdCopy[i] = EditText(ctx, i);
}

// The index 1 to 3 serves both as the place in kGasEdits and as the parameter number for the range
// check. The name, at index 0, has no range, so its edit is left alone.
void CheckGasEdit(shell::AppContext& ctx, int editId) {
  for (int i = 1; i < 4; ++i) {
    if (kGasEdits[i].first != editId) continue;
    shell::ColourRole role = shell::ColourRole::Normal;
    switch (params::CheckParamRange(ctx, Rec(ctx).Text(editId), i)) {
      case params::RangeResult::BadText: role = shell::ColourRole::Error; break;
      case params::RangeResult::BelowMin: role = shell::ColourRole::Highlight; break;
      case params::RangeResult::AboveMax: role = shell::ColourRole::Warning; break;
      case params::RangeResult::Accepted: break;
    }
    Rec(ctx).SetColour(editId, role);
  }
}

bool GasEditsValid(shell::AppContext& ctx) {
  for (int i = 1; i < 4; ++i)
    if (Rec(ctx).Colour(kGasEdits[i].first) != shell::ColourRole::Normal) return false;
  return true;
}

void WrChangedGas(shell::AppContext& ctx, const QString& name) {
  const GasEditState& s = State(ctx);
  // The name goes last because the row is addressed by its old name. When "A" becomes "B" with a
  // new density, the density is written under "A" first; after the rename no row "A" would be left
  // to receive it.
  for (int i : {1, 2, 3, 0}) {
    const QString now = EditText(ctx, i);
    if (now != s.GasEdCopy[i]) SetGasField(ctx, name, now, kGasEdits[i].second);
  }
}

void DelGasRec(shell::AppContext& ctx) {
  const QString name = State(ctx).GasEdName;
  if (!ctx.ui().Confirm(QStringLiteral(u"Газ - ") + name + QStringLiteral(u"  удалить? "))) return;
  if (name == QStringLiteral("0")) return;  // the placeholder row stays
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::Gas);
  OpenTabGas(ctx);
  // CurGasField reads through the data source, so it must show this table for the names compared
  // below to be those of the rows being walked.
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return;
  WalkRows(ctx, kind::Gas, [&] {
    // Only the first row with this name is deleted, since returning true ends the walk.
    if (CurGasField(ctx, gas::gNameGas) != name) return false;
    k.Nav.BtnClick(NavigatorBD::Btn::Delete);
    return true;
  });
  ts.CloseTabBD(kind::Gas);
}

bool NewGasClick(shell::AppContext& ctx) {
  if (!NameFree(ctx, EditText(ctx, 0))) return false;
  if (!GasEditsValid(ctx) || !NameGiven(ctx)) {
    RefuseValues(ctx);
    return false;
  }
  // AddGasRec takes its values from GasEdCopy, so the copy has to be refreshed from the edits
  // first.
  FormToGasCopy(ctx);
  const auto& c = State(ctx).GasEdCopy;
  AddGasRec(ctx, {c[0], c[1], c[2], c[3]});
  emit Rec(ctx).CloseRequested();
  return true;
}

// Does not call FormToGasCopy: that would overwrite the old values, and WrChangedGas would then
// find nothing changed.
bool ChGasClick(shell::AppContext& ctx) {
  if (!GasEditsValid(ctx) || !NameGiven(ctx)) {
    RefuseValues(ctx);
    return false;
  }
  GasEditState& s = State(ctx);
  // Read again from the current record, since the navigator may have moved to another gas after
  // the form was opened.
  s.GasEdName = CurGasField(ctx, gas::gNameGas);
  // A new name may not be one another row holds.
  const QString name = EditText(ctx, 0);
  // An unchanged name skips the search, which would find the edited row itself and refuse the
  // change.
  if (name != s.GasEdName && !NameFree(ctx, name)) return false;
  const auto& hooks = ctx.Part<CorConfigHooks>();
  // With the hook set, the wait window does the writing as its operation 4; without it the fields
  // are written here at once.
  if (hooks.ShowWrBD) hooks.ShowWrBD(kOpGas, s.GasEdName);
  else WrChangedGas(ctx, s.GasEdName);
  emit Rec(ctx).CloseRequested();
  return true;
}

// The form closes even when the confirmation is declined or nothing was deleted.
void DelGasClick(shell::AppContext& ctx) {
  DelGasRec(ctx);
  emit Rec(ctx).CloseRequested();
}

void GasNavClick(shell::AppContext& ctx, NavigatorBD::Btn button) {
  Tables(ctx).Of(kind::Gas).Nav.BtnClick(button);
  // Reloading replaces the edits, so input not yet written is lost when the record changes.
  LoadGasForm(ctx);
}

void EdGasClosed(shell::AppContext& ctx) { SelAllGas(ctx); }

}  // namespace database
