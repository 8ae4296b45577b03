/*
 * Opens the windows of the database part by class name, passing a mode number and leaving the rest
 * in shared records. OpenWindow returns only after the window has closed, so whatever the window
 * reads must be stored before the call, and anything placed after the call runs on closing.
 */
#include "bdmesk_openers.h"

#include "bdmesk_hooks.h"
#include "bdmesk_state.h"
#include "bdmesk_tabs.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/wr_bd_state.h"

namespace database {
namespace {

BDmeskRecord& Rec(shell::AppContext& ctx) { return ctx.Part<BDmeskRecord>(); }

}  // namespace

bool CanOpenWindow(shell::AppContext& ctx, const QString& name) {
  return ctx.Part<shell::MainHooks>().FormOpeners.contains(name);
}

// The editors' openers keep their mode and what they edit (PrepareEdCorBD, PrepareEdGas).
void ShowEdCorBD(shell::AppContext& ctx, int mode) { ctx.ui().OpenWindow(QStringLiteral("TfEdCorBD"), mode); }

void ShowEdGas(shell::AppContext& ctx, int mode) { ctx.ui().OpenWindow(QStringLiteral("TfEd_Gas"), mode); }

void ShowErCorBD(shell::AppContext& ctx) {
  Rec(ctx).ErCorStep = 0;
  ctx.ui().OpenWindow(QStringLiteral("TfErCorBD"), 0);
}

void ShowWrBD(shell::AppContext& ctx, const QString& text, quint8 operation) {
  ctx.Part<shell::WrBDState>().WrBDText = text;
  ctx.ui().OpenWindow(QStringLiteral("TWr_BD"), operation);
}

// The chart kind is kept even when no corrector is selected; HasSelectedCor then shows its message
// and no window opens.
void ShowMakeGrafMK(shell::AppContext& ctx, int chartKind) {
  Rec(ctx).ChartKind = chartKind;
  if (!HasSelectedCor(ctx)) return;
  ctx.ui().OpenWindow(QStringLiteral("TfMakeGrafMK"), chartKind);
}

void ShowMakeGrafGr(shell::AppContext& ctx, int mode) {
  Rec(ctx).ChartGrMode = mode;
  ctx.ui().OpenWindow(QStringLiteral("TfMakeGrafGr"), mode);
}

void ShowGraf(shell::AppContext& ctx) {
  auto& h = ctx.Part<BDmeskHooks>();
  // Group charts prepare their own data, so the query is skipped for them. Otherwise a missing
  // period slot gives two empty texts, and a missing query slot counts as a query without rows.
  if (Rec(ctx).GroupChartFlag != 1) {
    const auto period = h.GrafPeriod ? h.GrafPeriod(Rec(ctx).ChartKind) : std::pair<QString, QString>();
    if (!h.OpenGrafQuery || !h.OpenGrafQuery(period.first, period.second)) {
      // The query is released here only on the failing path; on success its rows must stay open
      // for the chart window.
      shell::Call(h.CloseGrafTab);
      ctx.ui().Message(QStringLiteral(u"В БД нет данных!"), shell::UiPort::Icon::Error);
      return;
    }
  }
  ctx.ui().OpenWindow(QStringLiteral("TfGraf"), 0);
}

void ShowSelBD_Baz(shell::AppContext& ctx, int kindCode) {
  Rec(ctx).BazKind = kindCode;
  ctx.ui().OpenWindow(QStringLiteral("TfSelBD_Baz"), kindCode);
  // Reached once the window has closed. The lock is lifted by the deferred call after kStopKlavMs,
  // which holds ctx by reference, so ctx must outlive that delay.
  Rec(ctx).KeyLockBD = 1;
  ctx.Defer([&ctx] { Rec(ctx).KeyLockBD = 0; }, kStopKlavMs);  // tStopKlav
}

void ShowPrintBD(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TPrint_ku"), kRepCallerDatabase); }

void ShowHelpBD(shell::AppContext& ctx) {
  ctx.Part<shell::FormModes>().PdfPath = ctx.Path(QStringLiteral("BD.hlp"));
  ctx.ui().OpenWindow(QStringLiteral("TfWaitPDF"), 0);
}

}  // namespace database
