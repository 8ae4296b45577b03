/*
 * Runs the uVor tool-bar window: a short timer after opening sets the hints and enabled buttons,
 * and Click sends each button to its window, hook or engine mode. The flow-computer and CSD/GPRS
 * buttons only start a check. Their windows come later, when StartKronT or StartCsdGprs is called
 * after the check has passed. Settings, language and poll flags are shared with other windows
 * through the context, and Close ends in the hook that closes the main window.
 */
#include "uvor_toolbar.h"

#include "archives/paged/exchange_port_ready.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/paged_state.h"
#include "csd_gprs_form.h"
#include "csd_gprs_link.h"
#include "csd_gprs_state.h"
#include "diag_flags_form.h"
#include "kron_form.h"
#include "link/serial_facade.h"
#include "link/settings_layout.h"
#include "params/model_profile.h"
#include "shell/poll_flags.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/language.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_window_kit.h"

namespace devices {
namespace {

using R = UvorToolbarRecord;
using SR = shell::SettingsRecord;

constexpr int kInitMs = 50;
constexpr int kStartMs = 100;

}  // namespace

UvorToolbarRecord::UvorToolbarRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fUVOR"), QStringLiteral("TB_CallUp"), QStringLiteral("TB_ClosePhone"),
                     QStringLiteral("TB_EditPhone"), QStringLiteral("tbModem"), QStringLiteral("tbCSD_GPRS"),
                     QStringLiteral("TB_Kron"), QStringLiteral("TB_InitRS"), QStringLiteral("TB_Help"),
                     QStringLiteral("TB_PO"), QStringLiteral("TB_Exit")},
                    {}, parent) {
  SetCaption(fUVOR, QStringLiteral("uVOR"));
  const std::pair<Id, const char16_t*> buttons[] = {
      {TB_CallUp, u"МОДЕМ"}, {TB_ClosePhone, u"СБРОС МОД"}, {TB_EditPhone, u"РТ"},   {tbModem, u"КОНТРОЛЬ"},
      {tbCSD_GPRS, u"CSD/GPRS"}, {TB_Kron, u"КРОНАВЕ"},     {TB_InitRS, u"УСТАНОВКИ"}, {TB_Help, u"ПО"},
      {TB_PO, u"О ПРОГРАММЕ"}, {TB_Exit, u"ВЫХОД"}};
  for (const auto& [id, caption] : buttons) SetCaption(id, QString::fromUtf16(caption));
}

UvorToolbar::UvorToolbar(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  // The timer is stopped before the window is shown, so no tick is left to open it a second time
  // while it is up.
  tStartKronT.onTimeout = [this] {
    tStartKronT.Stop();
    ShowKronT(ctx_);
  };
  tStartCSD_GPRS.onTimeout = [this] {
    tStartCSD_GPRS.Stop();
    ShowCSD_GPRS(ctx_);
  };
}

void UvorToolbar::Open() {
  open_ = true;
  tInit.Start(kInitMs);
}

void UvorToolbar::InitTimer() {
  tInit.Stop();
  ctx_.Part<params::ModelProfile>().NewCorFlag = 1;
  auto& settings = ctx_.Part<SR>();
  // The stop-modem box is both unticked and hidden, so a tick left from earlier use cannot stay in
  // force unseen. InitRS does the same before the settings window is shown.
  settings.SetChecked(SR::chStopMod, false);
  settings.SetVisible(SR::chStopMod, false);
  const int lang = ctx_.shell.LangUI;
  // The rows follow the hint table, not the enum: TB_Kron and tbCSD_GPRS stand before TB_InitRS in
  // the enum but take the last rows, 8 and 9.
  const std::pair<R::Id, int> hints[] = {{R::TB_CallUp, 0}, {R::TB_ClosePhone, 1}, {R::TB_EditPhone, 2},
                                         {R::tbModem, 3},   {R::TB_InitRS, 4},     {R::TB_Help, 5},
                                         {R::TB_PO, 6},     {R::TB_Exit, 7},       {R::TB_Kron, 8},
                                         {R::tbCSD_GPRS, 9}};
  for (const auto& [id, row] : hints) rec_.SetHint(id, HintTabUVOR.Text(row, lang));
  // The modem box is read here, once for each opening, and the three modem buttons keep that state
  // afterwards.
  const bool modem = ModemBoxTicked(ctx_);
  for (R::Id b : {R::TB_CallUp, R::TB_ClosePhone, R::TB_EditPhone}) rec_.SetEnabled(b, modem);
}

void UvorToolbar::Click(R::Id button) {
  auto& exch = ctx_.Part<archives::ExchWindowHooks>();
  switch (button) {
    case R::TB_CallUp: CallUp(); break;
    case R::TB_ClosePhone: archives::ClosePhoneClick(ctx_); break;
    case R::TB_EditPhone: shell::Call(exch.ShowEditorAdrM); break;
    case R::tbModem:
      // With the modem box ticked the port check is skipped; without it the flags window opens
      // only if CheckPortReady agrees.
      if (ModemBoxTicked(ctx_) || archives::CheckPortReady(ctx_)) ShowDiagFlags(ctx_);
      break;
    case R::tbCSD_GPRS:
      // The port is closed before the check begins, and the version mark is cleared so that a
      // result of an earlier check does not count for this one.
      devlink::ClosePortCor(ctx_);
      ctx_.Part<CsdGprsState>().CsdGprsVersionOk = 0;
      StartCsdGprsLinkCheck(ctx_);
      break;
    case R::TB_Kron:
      devlink::ClosePortCor(ctx_);
      // Starts the check only; ShowKronT is reached later through StartKronT.
      ShowSetQZM(ctx_, kModeKronCheck);
      break;
    case R::TB_InitRS: InitRS(); break;
    case R::TB_Help:
      // OpenWindow is given just a window name and 0, so the path of the manual has to be in
      // FormModes beforehand.
      ctx_.Part<shell::FormModes>().PdfPath = ctx_.Path(QStringLiteral("Doc\\uVor.pdf"));
      ctx_.ui().OpenWindow(QStringLiteral("TfWaitPDF"), 0);
      break;
    case R::TB_PO: ctx_.ui().OpenWindow(QStringLiteral("TAboutForm"), 0); break;
    default: break;
  }
}

// While the modem is on line this warns and returns with the family flags untouched. Otherwise the
// flags are cleared first, then the modem mode is taken, and the modem form comes last.
void UvorToolbar::CallUp() {
  if (ctx_.Part<polling::PollFlags>().ModemOnLine == 1) {
    ctx_.ui().Message(CapTabUVOR.Text(0, ctx_.shell.LangUI), shell::UiPort::Icon::Warning);
    return;
  }
  ctx_.Part<archives::PagedState>().ClearFamilyFlags();
  auto& exch = ctx_.Part<archives::ExchWindowHooks>();
  shell::Call(exch.TakeModemMode);
  shell::Call(exch.ShowModemForm);
}

void UvorToolbar::InitRS() {
  auto& settings = ctx_.Part<SR>();
  settings.SetChecked(SR::chStopMod, false);
  settings.SetVisible(SR::chStopMod, false);
  // The language is read again and the labels are set before the window is shown, so it appears in
  // the current language.
  shell::ReadLanguage(ctx_);
  devlink::SetLangInRS232(ctx_);
  shell::Call(ctx_.Part<shell::MainHooks>().ShowInRS232);
}

void UvorToolbar::StartKronT() {
  // With the tool bar open the window comes from the timer 100 ms later, so the caller gets
  // control back first. With it closed, the window opens inside this call.
  if (open_) tStartKronT.Start(kStartMs);
  else ShowKronT(ctx_);
}

void UvorToolbar::StartCsdGprs() {
  if (open_) tStartCSD_GPRS.Start(kStartMs);
  else ShowCSD_GPRS(ctx_);
}

void UvorToolbar::Close() {
  // A second call, or one before Open, does nothing, so the main window is closed once per
  // opening. The timers are stopped before the hook runs, so none can open a window during the
  // shutdown.
  if (!open_) return;
  open_ = false;
  for (devlink::LinkTimer* t : {&tInit, &tStartKronT, &tStartCSD_GPRS}) t->Stop();
  shell::Call(ctx_.Part<shell::Hooks>().CloseMainWindow);
}

void ShowUVOR(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfUVOR"), 0); }

}  // namespace devices
