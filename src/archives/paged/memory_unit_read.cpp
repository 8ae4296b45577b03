/*
 * Reads the pages of the DRN unit over a serial port, one small step per call of StepRdDrnPages. A
 * step sends a page request and returns; DrnReceive collects the answer and DrnAnswerTimer repeats
 * the request when none comes. They meet in the flags and buffers of NewLink, which later steps
 * poll, while MemoryUnitState owns the port, the timer and the step number. Port trouble is noted
 * in LinkErrNewP and ends the read through state 30.
 */
#include "memory_unit_read.h"

#include "arc_area_tab.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "frame_log.h"
#include "ident_binding.h"
#include "last_poll_file.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "link/new_link_hooks.h"
#include "link/status_texts.h"
#include "page528.h"
#include "page_file.h"
#include "page_hooks.h"
#include "page_request.h"
#include "page_steps.h"
#include "platform/qt_serial_component.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

using SR = shell::SettingsRecord;

constexpr int kAreasMarked = 8;

QString DrnPortName(shell::AppContext& ctx) { return ctx.Part<SR>().Text(SR::pDrnV_nRS); }

// The name from the settings is applied only while the port is closed, so an open port goes on
// under the name it was opened with.
bool PortExists(shell::AppContext& ctx) {
  platform::SerialComponent& port = ctx.Part<MemoryUnitState>().Port();
  if (!port.IsOpen()) port.SetPortName(DrnPortName(ctx));
  return port.PortPresent();
}


bool AskPage(shell::AppContext& ctx, quint16 page) { return SendDrnFrame(ctx, true, PageRequestAddress(ctx, page)); }

}  // namespace

MemoryUnitState::MemoryUnitState(shell::AppContext& ctx) : ctx_(ctx) {
  tRSV_ToutDRN.onTimeout = [&ctx] { DrnAnswerTimer(ctx); };
}

// Defined here, where SerialComponent is a complete type, as the unique_ptr needs that to delete
// the port.
MemoryUnitState::~MemoryUnitState() = default;

// The port is made on first use, so one handed to SetPort earlier is used instead.
platform::SerialComponent& MemoryUnitState::Port() {
  if (!port_) {
    port_ = std::make_unique<platform::QtSerialComponent>(platform::SerialRole::Extended, ctx_.Paths().DirProg());
    Wire();
  }
  return *port_;
}

void MemoryUnitState::SetPort(std::unique_ptr<platform::SerialComponent> port) {
  port_ = std::move(port);
  Wire();
}

// The port is also the context object of the connection, which therefore ends with it when SetPort
// replaces the port.
void MemoryUnitState::Wire() {
  QObject::connect(port_.get(), &platform::SerialComponent::Received, port_.get(),
                   [this](const QByteArray& chunk) { DrnReceive(ctx_, chunk); });
}

void ClearPortErrors(shell::AppContext& ctx) { ctx.Part<devlink::NewLink>().LinkErrNewP.fill(0); }

// Does nothing while a port error is noted, so errors must be cleared first, as InitDrnPort does.
// Blocks for 300 ms before opening.
void OpenDrnFastPort(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  if (AnyPortError(ctx)) return;
  if (!PortExists(ctx)) {
    nl.LinkErrNewP[0] = 1;
    return;
  }
  platform::SerialComponent& port = ctx.Part<MemoryUnitState>().Port();
  if (port.IsOpen()) return;
  shell::DelayMs(300);
  if (!port.SetBaudRate(kDrnBaud)) port.SetBaudRate(kDrnFallbackBaud);
  if (!port.Open()) nl.LinkErrNewP[0] = 1;
}

void CloseDrnFastPort(shell::AppContext& ctx) {
  if (!PortExists(ctx)) {
    ctx.Part<devlink::NewLink>().LinkErrNewP[0] = 1;
    return;
  }
  platform::SerialComponent& port = ctx.Part<MemoryUnitState>().Port();
  if (!AnyPortError(ctx) && port.IsOpen()) port.Close();
}

// Closes and reopens the port, which clears a stuck link and takes up a changed port name. The two
// pauses block the caller for about 800 ms (500 here, 300 in OpenDrnFastPort).
void InitDrnPort(shell::AppContext& ctx) {
  ClearPortErrors(ctx);
  if (!PortExists(ctx)) {
    ctx.Part<devlink::NewLink>().LinkErrNewP[0] = 1;
    return;
  }
  CloseDrnFastPort(ctx);
  shell::DelayMs(500);
  if (AnyPortError(ctx)) return;
  ctx.Part<MemoryUnitState>().Port().SetPortName(DrnPortName(ctx));
  OpenDrnFastPort(ctx);
}

bool SendDrnFrame(shell::AppContext& ctx, bool startTimer, const QByteArray& frame) {
  auto& nl = ctx.Part<devlink::NewLink>();
  auto& mu = ctx.Part<MemoryUnitState>();
  // A repeat passes false and so keeps the count; resetting it there would let the repeats go on
  // without end.
  if (startTimer) nl.RetryNewP = 0;
  nl.ReplyOkNewP = 0;
  nl.ShortAnsNewP = 0;
  nl.EmptyPageNewP = 0;
  // Flags and buffers are emptied before sending so that remains of an earlier answer can't pass
  // for the new one.
  nl.RxBufNewP.clear();
  nl.RxBlock.clear();
  nl.ModeNewP = devlink::kModeNewCor;
  nl.LastFrameNewP = devlink::AddCrc16Inv(frame);
  if (!PortExists(ctx)) {
    mu.Port().Close();
    nl.LinkErrNewP[1] = 1;
    return false;
  }
  DebugLogFrame(ctx.Part<RsNewCRecord>(), ctx.clock().Now(), 0, nl.LastFrameNewP);
  if (!mu.Port().IsOpen() || !mu.Port().Write(nl.LastFrameNewP)) {
    nl.LinkErrNewP[0] = 1;
    return false;
  }
  ++nl.ExchProgPos;
  if (startTimer) mu.tRSV_ToutDRN.Start(kDrnToutMs);
  return true;
}

// An answer may come in several chunks, so they are joined until CheckAnswerBlock accepts the
// whole. Until then the timer keeps running.
void DrnReceive(shell::AppContext& ctx, const QByteArray& chunk) {
  auto& nl = ctx.Part<devlink::NewLink>();
  if (auto& log = ctx.Part<devlink::NewLinkHooks>().LogReceivedChunk) log(chunk);
  nl.RxBufNewP += chunk;
  if (!devlink::CheckAnswerBlock(nl)) return;
  ctx.Part<MemoryUnitState>().tRSV_ToutDRN.Stop();
  nl.ReplyOkNewP = 1;
  nl.RxBufNewP.clear();
}

void DrnAnswerTimer(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  auto& mu = ctx.Part<MemoryUnitState>();
  // The first and second timeouts send the request again, the third gives up: three sends in all.
  if (++nl.RetryNewP >= 3) {
    mu.tRSV_ToutDRN.Stop();
    return;
  }
  ++ctx.Part<ExchState>().ReadRepeats;
  InitDrnPort(ctx);
  // The request is rebuilt from CurPageNo, which must therefore not move until the page is
  // answered.
  SendDrnFrame(ctx, false, PageAddressBytes(nl.CurPageNo));
  mu.tRSV_ToutDRN.Start(kDrnToutMs);
}

void ClearPassedAreas(shell::AppContext& ctx) { ctx.Part<MemoryUnitState>().PassedAreas.fill(0); }

// Area i counts as passed once CurPageNo reaches the first page of the next one: for i = 0 the
// limit is in row 2, the data set in row 1. PassedAreas makes each area act only once. Area 1 only
// sets its mark, and area 7 stands for data sets 3 and 5.
void MarkPassedAreas(shell::AppContext& ctx) {
  auto& passed = ctx.Part<MemoryUnitState>().PassedAreas;
  const quint16 page = ctx.Part<devlink::NewLink>().CurPageNo;
  for (int i = 0; i < kAreasMarked; ++i) {
    if (passed[size_t(i)] || page < ArcAreaCell(i + 2, kAreaFirstPage)) continue;
    passed[size_t(i)] = 1;
    if (i != 1 && i != 7) SetStateStartHere(ctx, ArcAreaCell(i + 1, kAreaDataSet), 5);
    if (i == 7) {
      SetStateStartHere(ctx, 3, 5);
      SetStateStartHere(ctx, 5, 5);
    }
  }
}

void StepRdDrnPages(shell::AppContext& ctx) {
  auto& nl = ctx.Part<devlink::NewLink>();
  qint32& state = ctx.Part<MemoryUnitState>().DrnPageStep;
  FirstPagesPlan plan;
  plan.ask = [&ctx](quint16 page) { return AskPage(ctx, page); };
  plan.emptyState = 90;
  plan.pageFileFailed = [&ctx] {
    FailPageRead(ctx, PageFileFailed(ctx));
    return 91;
  };
  // The shared steps get the first chance at the state; the switch sees only what they leave,
  // which is why state 1 has no case below.
  if (StepFirstPages(ctx, state, plan) || StepDecodeStoredPages(ctx, state)) return;
  switch (state) {
    case 0:
      nl.CurPageNo = 0;
      nl.EmptyPageNewP = 0;
      InitDrnPort(ctx);
      state = AnyPortError(ctx) ? 30 : 1;
      break;
    case 9:
      DecodeStoredParams(ctx);
      PrepLastQuizFile(ctx);
      nl.CurPageNo = ArcAreaCell(1, kAreaFirstPage);
      // Marks left by an earlier read would keep MarkPassedAreas from acting in this one.
      ClearPassedAreas(ctx);
      if (auto& show = ctx.Part<PageHooks>().ShowModeCaption) show(1);
      state = 10;
      break;
    case 10:
      DecodeStoredEic(ctx);
      state = 60;
      break;
    case 60:
      // Comes before the end test, so the areas are also checked with the page number just past
      // kLastDevicePage.
      MarkPassedAreas(ctx);
      if (nl.CurPageNo > kLastDevicePage) {
        CloseNewCFiles(ctx);
        EndPageRead(ctx);
        state = 91;
      } else {
        state = AskPage(ctx, nl.CurPageNo) ? 61 : 30;
      }
      break;
    case 61:
      if (PageAnswered(ctx)) {
        // A short answer is stored as a "NotInf" page, so the page still gets its content and the
        // read goes on.
        if (nl.ShortAnsNewP) nl.RxBlock = MakeNoInfoPage(nl.CurPageNo);
        WriteCurPage(ctx, nl.RxBlock);
        ++nl.CurPageNo;
        state = 60;
      } else if (PageTimedOut(ctx)) {
        state = 30;
      }
      break;
    case 30:
      CloseNewCFiles(ctx);
      FailPageRead(ctx, devlink::WithLinkPlace(ctx, devlink::ComPortErrorText(ctx.shell.LangUI)));
      state = 91;
      break;
    case 90:
      FailPageRead(ctx, QString::fromUtf8("ОШИБКА! Данные корректора не записаны на ДРН"));
      state = 91;
      break;
    // State 91 ends here: further calls change nothing until DrnPageStep is set anew.
    default:
      break;
  }
}

}  // namespace archives
