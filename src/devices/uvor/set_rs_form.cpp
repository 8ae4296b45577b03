/*
 * Reads the device's port page, shows it for editing and writes the chosen settings back, with a
 * wait window in front during each exchange. SetRSForm sends the request and opens WrRdUvor; an
 * accepted reply starts tStepCom there, which starts tRdRS or tWrRS here and closes the wait. A
 * failed request is noticed by the bar's timer, which reports it and calls RequestFailed.
 * WrRdModeQZM joins the two classes: nonzero means a wait is on, and its value says whether it is
 * a read or a write.
 */
#include "set_rs_form.h"

#include "link/new_sender.h"
#include "port_page.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_window_kit.h"

namespace devices {
namespace {

using R = SetRSRecord;
using W = WrRdUvorRecord;

constexpr int kVersMs = 50;
constexpr int kRdMs = 100;
constexpr int kWrMs = 50;
constexpr int kBarMs = 150;
constexpr int kPortPage = 5;
constexpr int kPagePrefix = 2;
// A usable reply holds at least 2 + 528 = 530 bytes: the prefix, then the page.
constexpr int kPageSize = 528;
constexpr int kModeRead = 2;
constexpr int kModeWrite = 3;
constexpr int kKeyF10 = 121;
constexpr int kKeySpace = 32;

enum Row : int {
  kRowCaption = 0, kRowSeA = 1, kRowCor = 2, kRowWrite = 3, kRowSeAOn = 4, kRowCorOn = 5, kRowReading = 7,
  kRowWriting = 8, kRowExit = 9,
};
constexpr int kRowExchangeError = 7;  // of CapTabKronT

// Each row is three strings, Ukrainian, Russian and English, so row 1 starts at the fourth string.
constexpr std::u16string_view kPortMsgs[] = {
    u"Контроль версії uVor", u"Контроль версии uVor", u"uVor version check",
    u"ПОШКОДЖЕНА СТОРІНКА ПОРТІВ - запис неможливий", u"ПОВРЕЖДЕНА СТРАНИЦА ПОРТОВ - запись невозможна", u"PORT PAGE DAMAGED - writing is not possible",
    u"Зупинка  - клавіша   \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"", u"Stop  - key   \"F10\" or \"Space\"",
};
const shell::Lang3Table PortMsgs{kPortMsgs};

}  // namespace

SetRSRecord::SetRSRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fSetRS"), QStringLiteral("lContrVers"), QStringLiteral("pBaza"),
                     QStringLiteral("Label1"), QStringLiteral("chRS_Cor"), QStringLiteral("cbRS_Cor"),
                     QStringLiteral("Label2"), QStringLiteral("chRS_SeA"), QStringLiteral("cbRS_SeA"),
                     QStringLiteral("N2"), QStringLiteral("mExit")},
                    {}, parent) {
  // The list position is itself the speed code: ShowPortPage sets it from the page byte and Write
  // passes it to BuildPortCfg, so the order of the items matters.
  for (Id combo : {cbRS_Cor, cbRS_SeA}) {
    SetItems(combo, PortSpeedItems());
    SetItemIndex(combo, 0);
  }
}

SetRSForm::SetRSForm(shell::AppContext& ctx) : ctx_(ctx) {
  tVers_uVor.onTimeout = [this] { VersTimer(); };
  tRdRS.onTimeout = [this] { RdRSTimer(); };
  tWrRS.onTimeout = [this] { WrRSTimer(); };
}

void SetRSForm::Open() {
  // While this is set, TakeReply keeps page replies away from the Kron and task read hooks.
  ctx_.Part<QzmState>().SetRSOpen = 1;
  // Forgetting the page of an earlier opening keeps Write and RequestFailed from using it before a
  // new one has been read.
  shownPage_.clear();
  rec_.SetVisible(R::pBaza, false);
  rec_.SetVisible(R::lContrVers, true);
  rec_.SetEnabled(R::N2, false);
  tVers_uVor.Start(kVersMs);
}

void SetRSForm::VersTimer() {
  tVers_uVor.Stop();
  auto& s = ctx_.Part<QzmState>();
  s.VersionRxQZM = 0;
  const int lang = ctx_.shell.LangUI;
  const std::pair<int, int> captions[] = {{R::fSetRS, kRowCaption}, {R::Label2, kRowSeA},     {R::Label1, kRowCor},
                                          {R::N2, kRowWrite},       {R::chRS_SeA, kRowSeAOn}, {R::chRS_Cor, kRowCorOn},
                                          {R::mExit, kRowExit}};
  for (const auto& [id, row] : captions) rec_.SetCaption(id, CapTabSetRS.Text(row, lang));
  rec_.SetCaption(R::lContrVers, PortMsgs.Text(0, lang));
  s.PageRdQZM = kPortPage;
  // RxReplyQZM calls the tStepCom hook only when the mode is nonzero, so the mode is set before
  // the request goes out.
  s.WrRdModeQZM = kModeRead;
  // The result can be ignored: a failed send leaves ReplyFailQZM set, and the wait window's bar
  // timer finds it.
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdPageRead);
  ShowWaitQZM(ctx_, CapTabSetRS.Text(kRowReading, lang), kModeRead);
}

void SetRSForm::RdRSTimer() {
  tRdRS.Stop();
  const QByteArray& data = ctx_.Part<QzmState>().RxDataQZM;
  rec_.SetVisible(R::lContrVers, false);
  rec_.SetVisible(R::pBaza, true);
  const QByteArray page = data.mid(kPagePrefix, kPageSize);
  // mid() returns fewer bytes when the reply is short, so the length is tested before the CRC
  // check reads the page.
  if (data.size() < kPagePrefix + kPageSize || !PortPageCrcOk(page)) {
    ClearPortView();
    ctx_.ui().Message(PortMsgs.Text(1, ctx_.shell.LangUI), shell::UiPort::Icon::Error);
    return;
  }
  ShowPortPage(page);
}

void SetRSForm::ShowPortPage(const QByteArray& page) {
  const int speeds = int(PortSpeedItems().size());
  const auto speed = [&](R::Id combo, int at) {
    // A byte that fails PortByteOk or lies past the list leaves the current choice alone. The
    // quint8 cast makes 0xFF read as 255, which the limit rejects, where a signed char would give
    // -1 and pass.
    if (PortByteOk(page, at) && quint8(page[at]) < speeds) rec_.SetItemIndex(combo, quint8(page[at]));
  };
  const auto on = [&](R::Id box, int at) { rec_.SetChecked(box, PortByteOk(page, at) && page[at] == 1); };
  speed(R::cbRS_Cor, kAtCorSpeed);
  on(R::chRS_Cor, kAtCorOn);
  speed(R::cbRS_SeA, kAtSeaSpeed);
  // Taken after the box is set, so it is the index really shown; WrRSTimer compares the user's
  // choice with it.
  savedSeA_ = rec_.ItemIndex(R::cbRS_SeA);
  on(R::chRS_SeA, kAtSeaOn);
  // RequestFailed passes shownPage_ itself as the argument; assigning a QByteArray to itself is
  // harmless.
  shownPage_ = page;
  rec_.SetEnabled(R::N2, true);
}

void SetRSForm::ClearPortView() {
  rec_.SetItemIndex(R::cbRS_Cor, 0);
  rec_.SetItemIndex(R::cbRS_SeA, 0);
  rec_.SetEnabled(R::N2, false);
}

void SetRSForm::Write() {
  if (!rec_.Enabled(R::N2) || shownPage_.isEmpty()) return;
  TakeHoldSec(ctx_);
  auto& s = ctx_.Part<QzmState>();
  s.PortCfgQZM = BuildPortCfg(rec_.ItemIndex(R::cbRS_Cor), rec_.Checked(R::chRS_Cor), rec_.ItemIndex(R::cbRS_SeA),
                              rec_.Checked(R::chRS_SeA));
  // Lowered before the send, so that only a reply to this write, through PortsWritten, lets
  // WrRSTimer go on.
  portWritten_ = false;
  s.WrRdModeQZM = kModeWrite;
  ctx_.Part<QzmLink>().SendCmdQZM(kCmdPortCfg);
  ShowWaitQZM(ctx_, CapTabSetRS.Text(kRowWriting, ctx_.shell.LangUI), kModeWrite);
}

void SetRSForm::WrRSTimer() {
  if (!portWritten_) return;
  tWrRS.Stop();
  // The port is set up again just when the SeA speed was changed and no modem is ticked: with
  // savedSeA_ 2, choosing 2 does nothing and choosing 3 calls InitPortNewP.
  if (rec_.ItemIndex(R::cbRS_SeA) != savedSeA_ && !ModemBoxTicked(ctx_)) ctx_.Part<devlink::NewSender>().InitPortNewP();
}

void SetRSForm::RequestFailed(int mode) {
  // After a failed read there is no stored page, so the view stays as it is.
  if (mode == kModeWrite && !shownPage_.isEmpty()) ShowPortPage(shownPage_);
}

void SetRSForm::Close() {
  for (devlink::LinkTimer* t : {&tVers_uVor, &tRdRS, &tWrRS}) t->Stop();
  ctx_.Part<WrRdUvor>().Close();
  ctx_.Part<QzmState>().SetRSOpen = 0;
}

WrRdUvorRecord::WrRdUvorRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fWrRd_uVor"), QStringLiteral("lBaner"), QStringLiteral("prBar"),
                     QStringLiteral("lExit")},
                    {}, parent) {}

WrRdUvor::WrRdUvor(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] {
    tInit.Stop();
    rec_.SetText(W::lBaner, WrRdCaption);
    rec_.SetText(W::lExit, PortMsgs.Text(2, ctx_.shell.LangUI));
    tBar.Start(kBarMs);
  };
  tStepCom.onTimeout = [this] {
    tStepCom.Stop();
    auto& ports = ctx_.Part<SetRSForm>();
    // The mode is read before Close, which resets it to 0 and would leave neither timer chosen.
    const int mode = ctx_.Part<QzmState>().WrRdModeQZM;
    if (mode == kModeRead) ports.tRdRS.Start(kRdMs);
    if (mode == kModeWrite) ports.tWrRS.Start(kWrMs);
    Close();
  };
  tBar.onTimeout = [this] { BarTimer(); };
}

void WrRdUvor::Open(int mode) {
  open_ = true;
  ctx_.Part<QzmState>().WrRdModeQZM = quint8(mode);
  rec_.SetValue(W::prBar, 0);
  tInit.Start(kVersMs);
}

void WrRdUvor::StepCom() {
  // With mode 0 no ports request is waiting, so the reply must not start a hand-over.
  if (ctx_.Part<QzmState>().WrRdModeQZM != 0) tStepCom.Start(kWrMs);
}

void WrRdUvor::BarTimer() {
  rec_.StepValue(W::prBar, W::kBarMax);
  auto& s = ctx_.Part<QzmState>();
  // An accepted reply whose hand-over is pending outranks the failure flag. The first look comes
  // about 50 + 150 = 200 ms after opening, then every 150 ms.
  if (!s.ReplyFailQZM || tStepCom.IsActive()) {
    tBar.Start(kBarMs);
    return;
  }
  // Kept in a local because Close zeroes the mode that RequestFailed needs.
  const int mode = s.WrRdModeQZM;
  ctx_.ui().Message(CapTabKronT.Text(kRowExchangeError, ctx_.shell.LangUI), shell::UiPort::Icon::Error);
  Close();
  ctx_.Part<SetRSForm>().RequestFailed(mode);
}

bool WrRdUvor::KeyDown(int key) {
  if (key != kKeyF10 && key != kKeySpace) return false;
  tStepCom.Stop();
  Close();
  return true;
}

void WrRdUvor::Close() {
  for (devlink::LinkTimer* t : {&tInit, &tStepCom, &tBar}) t->Stop();
  // Timers and mode are reset even when the window is not open, since SetRSForm::Close calls this
  // in either case; only the signal depends on open_.
  ctx_.Part<QzmState>().WrRdModeQZM = 0;
  if (!open_) return;
  open_ = false;
  emit Closed();
}

void ShowWaitQZM(shell::AppContext& ctx, const QString& text, int mode) {
  ctx.Part<WrRdUvor>().WrRdCaption = text;
  // ReplyFailQZM is deliberately left alone here: the request has already been sent, and its
  // failure may already be recorded there.
  ctx.Part<QzmState>().ReplyGotQZM = 0;
  ctx.Part<QzmState>().WrRdModeQZM = quint8(mode);
  ctx.ui().OpenWindow(QStringLiteral("TfWrRd_uVor"), mode);
}

void ShowSetRS(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfSetRS"), 0); }

}  // namespace devices
