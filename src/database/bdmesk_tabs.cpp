/*
 * Fills the lists of the database window for the registry row selected at the moment.
 * ShowCorTabsBD sets the caption and the newer-type flag, ListCorTabs empties and refills the
 * lists by that flag, and the Changed signal of BDmeskRecord makes the window draw the result.
 * Callers therefore have to place the registry cursor first.
 */
#include "bdmesk_tabs.h"

#include "bdmesk_state.h"
#include "open_routines.h"
#include "params/model_profile.h"
#include "queries.h"
#include "registry.h"
#include "shell/app_context.h"
#include "table_set.h"

namespace database {
namespace {

// Every kind the window lists for a corrector.
constexpr quint32 kCorListMask = kind::BookQ | kind::nHour | kind::nDay | kind::nMon | kind::nChang | kind::Alarm |
                                 kind::nOper | kind::nSpec | kind::nMeas | kind::Ed | kind::Em | kind::nAlarmD |
                                 kind::nAlarmH;

void ListCorTabs(shell::AppContext& ctx, const QString& ident) {
  // Emptied first, so an identifier that names no table leaves no other corrector's rows.
  Tables(ctx).PrepQueryBD(kCorListMask);
  SelCor_BookQ(ctx, ident);
  SelCor_nHour(ctx, ident);
  SelCor_nDay(ctx, ident);
  SelCor_nMon(ctx, ident);
  ShowAlarmPanelsBD(ctx);
  // Only the alarm lists of the current type are filled. The other type's lists stay as
  // PrepQueryBD left them, so no rows of an earlier corrector remain there.
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) {
    SelCor_nAlarmD(ctx, ident);
    SelCor_nAlarmH(ctx, ident);
  } else {
    SelCor_Alarm(ctx, ident);
  }
  SelCor_nChang(ctx, ident);
  SelCor_nOper(ctx, ident);
  SelCor_nSpec(ctx, ident);
  SelCor_nMeas(ctx, ident);
  SelCor_Ed(ctx, ident);
  SelCor_Em(ctx, ident);
}

}  // namespace

void ShowCorTabsBD(shell::AppContext& ctx) {
  const QString ident = DBText_kIdentif(ctx);
  if (ident.isEmpty()) {
    ShowNoCorTabs(ctx);
    return;
  }
  auto& rec = ctx.Part<BDmeskRecord>();
  rec.Caption = QStringLiteral(u"Таблицы БД   (выбран: ") + DBText_Type(ctx) + QStringLiteral(u" №") +
                DBText_SerN(ctx) + QStringLiteral(")");
  auto& model = ctx.Part<params::ModelProfile>();
  // The flag is cleared first and raised only for a newer type, and this must be settled before
  // ListCorTabs, which chooses the alarm lists and layout by it.
  model.NewCorFlag = 0;
  if (IsNewTypeCorSel(ctx)) {
    model.NewCorFlag = 1;
    model.Set(2, true);  // HeatEnergyFlag
  }
  ListCorTabs(ctx, ident);
  rec.Show();
}

// NewCorFlag is not touched here, so the alarm page keeps the layout of the corrector shown
// before.
void ShowNoCorTabs(shell::AppContext& ctx) {
  auto& rec = ctx.Part<BDmeskRecord>();
  rec.Caption = QStringLiteral(u"Таблицы БД   (выбран: --- № ----)");
  // "00000" is no corrector's identifier and names no file: every list ends empty.
  ListCorTabs(ctx, QStringLiteral("00000"));
  rec.Show();
}

// The registry comes first because ShowCorTabsBD takes the identifier from its current row.
void RefreshAllBD(shell::AppContext& ctx) {
  SelAllMesk(ctx);
  SelAllGas(ctx);
  ShowCorTabsBD(ctx);
}

// Meant as a guard before an action: it shows the error message itself, so a caller only has to
// return on false.
bool HasSelectedCor(shell::AppContext& ctx) {
  if (!DBText_kIdentif(ctx).isEmpty()) return true;
  ctx.ui().Message(QStringLiteral(u"Нет данных!!!"), shell::UiPort::Icon::Error);
  return false;
}

void ShowAlarmPanelsBD(shell::AppContext& ctx) {
  auto& rec = ctx.Part<BDmeskRecord>();
  rec.AlarmNewLayout = ctx.Part<params::ModelProfile>().NewCorFlag == 1;
  rec.Show();
}

void ShowHintBDmesk(shell::AppContext& ctx, bool on) {
  auto& rec = ctx.Part<BDmeskRecord>();
  rec.ShowHint = on;
  rec.Show();
}

// Changes no data; the signal makes the window apply the present TypeBDFlag, which must be set
// beforehand.
void SetTypeSerColumns(shell::AppContext& ctx) { ctx.Part<BDmeskRecord>().Show(); }

}  // namespace database
