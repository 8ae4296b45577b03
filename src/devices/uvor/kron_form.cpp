/*
 * Drives the flow-computer window as a chain of requests and replies. Opening it shows the waiting
 * panel, a short timer then sends the identification request, an accepted version text leads to
 * the page read, and the page reply fills the fields and shows the settings. A write follows the
 * same pattern with its own reply method. Requests and replies pass through the shared QzmState,
 * while a polling timer looks there for a failed exchange. Closing the window stops both timers
 * and closes the engine.
 */
#include "kron_form.h"

#include "engine_steps.h"
#include "kron_cfg.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "set_rs_form.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/text_clean.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_window_kit.h"

namespace devices {
namespace {

using R = KronTRecord;
using Icon = shell::UiPort::Icon;

constexpr int kInitMs = 50;
constexpr int kWatchMs = 500;
constexpr int kKronPage = 192;
constexpr int kMinAddress = 1, kMaxAddress = 254;

// Rows of CapTabKronT, used for the control captions as well as for the messages.
enum Row : int {
  kRowWait = 0, kRowRead = 1, kRowWrite = 2, kRowAddress = 3, kRowCode = 4, kRowPassword = 5, kRowExit = 6,
  kRowExchange = 7, kRowVersion = 8, kRowComPort = 9, kRowWritten = 10, kRowCaption = 11,
};

constexpr std::u16string_view kKronMsgs[] = {
    u"Введіть код ідентифікації", u"Введите код идентификации", u"Enter the identification code",
};
const shell::Lang3Table KronMsgs{kKronMsgs};

const QByteArray kKronFirmware = QByteArrayLiteral("uVoU-52");

// Fits the state-based check to the IdentCheck signature that StepCheckAndHide takes.
bool KronJudge(shell::AppContext& ctx) { return CheckKronIdent(ctx.Part<QzmState>()); }

}  // namespace

// The names follow the order of the Id enum one for one; keep the two lists in step when adding a
// control.
KronTRecord::KronTRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fKronT"), QStringLiteral("pBaza"), QStringLiteral("lArdWQP"),
                     QStringLiteral("seArdWQP"), QStringLiteral("leCodeIdentif"), QStringLiteral("lePassWord"),
                     QStringLiteral("bRdPar"), QStringLiteral("bWrPar"), QStringLiteral("pWait"),
                     QStringLiteral("RS2321"), QStringLiteral("N1")},
                    {}, parent) {
  SetText(seArdWQP, QString::number(kMinAddress));
}

KronTForm::KronTForm(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tContrRS.onTimeout = [this] { ContrRSTimer(); };
}

void KronTForm::Open() {
  open_ = true;
  rec_.SetVisible(R::pBaza, false);
  rec_.SetVisible(R::pWait, true);
  // The captions and the first request wait for InitTimer, so Open returns before any exchange
  // starts.
  tInit.Start(kInitMs);
}

void KronTForm::InitTimer() {
  tInit.Stop();
  auto& s = ctx_.Part<QzmState>();
  s.KronOpen = 1;
  const int lang = ctx_.shell.LangUI;
  const std::pair<int, int> captions[] = {{R::fKronT, kRowCaption}, {R::pWait, kRowWait},         {R::bRdPar, kRowRead},
                                          {R::bWrPar, kRowWrite},   {R::lArdWQP, kRowAddress},    {R::leCodeIdentif, kRowCode},
                                          {R::lePassWord, kRowPassword}, {R::N1, kRowExit}};
  for (const auto& [id, row] : captions) rec_.SetCaption(id, CapTabKronT.Text(row, lang));
  rec_.SetCaption(R::RS2321, QStringLiteral("RS-232"));
  s.VersionRxQZM = 0;
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdIdent);
  tContrRS.Start(kWatchMs);
}

void KronTForm::VersUvor() {
  // A reply that comes after the window was closed is ignored; the other two reply methods have
  // the same guard.
  if (!open_) return;
  const auto& s = ctx_.Part<QzmState>();
  // The test is on the start of the text, so whatever follows "uVoU-52" does not matter. On
  // success the watch timer is left running, since Read starts it anew for its own request.
  if (!s.VersionTextQZM.startsWith(kKronFirmware)) {
    End(CapTabKronT.Text(kRowVersion, ctx_.shell.LangUI));
    return;
  }
  Read();
}

void KronTForm::Read() {
  auto& s = ctx_.Part<QzmState>();
  // The page number must be in the state before the request is sent, because the 204 payload is
  // built from it.
  s.PageRdQZM = kKronPage;
  TakeHoldSec(ctx_);
  ShowKronWait(false);
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdPageRead);
  tContrRS.Start(kWatchMs);
}

void KronTForm::RdEEx() {
  if (!open_) return;
  tContrRS.Stop();
  ShowKronPage();
  ShowKronWait(true);
}

void KronTForm::ShowKronPage() {
  const auto& s = ctx_.Part<QzmState>();
  // For another device type the fields keep their contents and no message appears; RdEEx still
  // brings up the settings panel afterwards.
  if (s.DevIdQZM.Type != 52 && s.DevIdQZM.Type != 5) return;
  const QByteArray& p = s.RxDataQZM;
  // The size test comes first so that the later reads stay inside the payload: the password ends
  // at 9 + 12 = 21 bytes. The page number is low byte first, so C0 00 is 192.
  if (p.size() < kKronAtPassword + kKronPasswordLen || quint16(quint8(p[0]) | quint8(p[1]) << 8) != kKronPage) {
    ctx_.ui().Message(CapTabKronT.Text(kRowExchange, ctx_.shell.LangUI), Icon::Error);
    return;
  }
  rec_.SetText(R::seArdWQP, QString::number(quint8(p[kKronAtAddress])));
  rec_.SetText(R::leCodeIdentif, shell::DropCtrlChars(shell::FromCp1251(p.mid(kKronAtCode, kKronCodeLen))));
  rec_.SetText(R::lePassWord, shell::DropCtrlChars(shell::FromCp1251(p.mid(kKronAtPassword, kKronPasswordLen))));
}

QString KronTForm::DefaultIdentCode() const {
  const auto lines = shell::ReadTextLines(ctx_.Path(QStringLiteral("Current\\KronCode.000")));
  return lines && !lines->isEmpty() ? lines->first() : QString();
}

void KronTForm::Write() {
  const int lang = ctx_.shell.LangUI;
  const QString code = rec_.Text(R::leCodeIdentif);
  const QString fallback = DefaultIdentCode();
  // An empty code field is accepted as long as the default code exists, so BuildKronCfg is not
  // called with both empty. This and the address check come before the hold and the panel switch,
  // which leaves the window usable after a refusal.
  if (code.isEmpty() && fallback.isEmpty()) {
    ctx_.ui().Message(KronMsgs.Text(0, lang), Icon::Warning);
    return;
  }
  bool ok = false;
  const int address = rec_.Text(R::seArdWQP).trimmed().toInt(&ok);
  // " 17 " is trimmed and accepted as 17, while "0", "255" and a text that is not a number are
  // refused. The range also guarantees that the cast to one byte below loses nothing.
  if (!ok || address < kMinAddress || address > kMaxAddress) {
    ctx_.ui().Message(CapTabKronT.Text(kRowAddress, lang), Icon::Warning);
    return;
  }
  TakeHoldSec(ctx_);
  auto& s = ctx_.Part<QzmState>();
  // The payload is stored before the send because the 175 frame takes it from the state.
  s.KronCfgQZM = BuildKronCfg(quint8(address), code, rec_.Text(R::lePassWord), fallback);
  ShowKronWait(false);
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdKronCfg);
  tContrRS.Start(kWatchMs);
}

void KronTForm::WrPar() {
  if (!open_) return;
  tContrRS.Stop();
  ShowKronWait(true);
  ctx_.ui().Message(CapTabKronT.Text(kRowWritten, ctx_.shell.LangUI), Icon::Warning);
}

void KronTForm::ShowKronWait(bool settings) {
  rec_.SetVisible(R::pBaza, settings);
  rec_.SetVisible(R::pWait, !settings);
}

void KronTForm::ContrRSTimer() {
  tContrRS.Stop();
  // ReplyFailQZM is cleared when a new request is assembled, so a set flag belongs to the latest
  // one. While it is clear the timer is started again, which makes this a poll every 500 ms and
  // not a time limit of its own.
  if (!ctx_.Part<QzmState>().ReplyFailQZM) {
    tContrRS.Start(kWatchMs);
    return;
  }
  End(CapTabKronT.Text(kRowComPort, ctx_.shell.LangUI));
}

void KronTForm::End(const QString& error) {
  // The watch stops before the message, so it cannot fire and report the failure again while the
  // message is up. The state is not cleaned up here: that is the work of Close, which the signal
  // asks for.
  tContrRS.Stop();
  ctx_.ui().Message(error, Icon::Error);
  emit CloseRequested();
}

void KronTForm::PortsClick() {
  TakeHoldSec(ctx_);
  // The watch stays off after the port dialog until the next request starts it.
  tContrRS.Stop();
  ShowSetRS(ctx_);
}

void KronTForm::Close() {
  // Makes a second call harmless to the shared state: KronOpen is cleared and the engine closed
  // once per opening.
  if (!open_) return;
  open_ = false;
  for (devlink::LinkTimer* t : {&tInit, &tContrRS}) t->Stop();
  ctx_.Part<QzmState>().KronOpen = 0;
  ctx_.Part<SetQZMEngine>().Close();
}

void ShowKronT(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfKronT"), 0); }

bool StepKronCheck(shell::AppContext& ctx) {
  return StepCheckAndHide(ctx, ctx.Part<SetQZMEngine>(), KronJudge, CapTabKronT.Text(kRowVersion, ctx.shell.LangUI));
}

}  // namespace devices
