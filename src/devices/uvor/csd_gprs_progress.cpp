/*
 * Drives the reading or writing of the table page as a small step machine behind a progress
 * window. Open starts a one-second clock and a short start delay; StartTimer then resets the step
 * and starts the work timer of the chosen mode, and WorkTimer runs one step per tick until a step
 * returns false. The steps wait by polling flags in QzmState, such as PageReplyQZM and
 * ReplyFailQZM, rather than blocking. Table data is taken from and put into the record of
 * CsdGprsForm.
 */
#include "csd_gprs_progress.h"

#include "csd_gprs_form.h"
#include "csd_gprs_page.h"
#include "csd_gprs_state.h"
#include "qzm_frame.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/ui_port.h"
#include "sim_caps.h"

namespace devices {
namespace {

using R = WrRdCsdGprsRecord;
using Icon = shell::UiPort::Icon;

constexpr int kStartMs = 100;
constexpr int kSecondMs = 1000;
constexpr int kWorkMs = 100;
constexpr int kKeyF10 = 121;
constexpr int kKeySpace = 32;
// Counted in ticks of the one-second clock, which runs independently of the steps, so the real
// wait is between four and five seconds.
constexpr int kWaitAfterRequestTicks = 5;
constexpr int kRowWriting = 15;
constexpr int kRowReading = 16;
constexpr int kRowStopKeys = 17;
constexpr int kRowWritten = 18;
constexpr int kRowExchangeError = 20;

}  // namespace

WrRdCsdGprsRecord::WrRdCsdGprsRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fWrRd_CSD_GPRS"), QStringLiteral("lRegWrk_CSD_GPRS"), QStringLiteral("lTimeStep"),
                     QStringLiteral("ProgBar_CSD_GPRS"), QStringLiteral("lStop")},
                    {}, parent) {}

WrRdCsdGprs::WrRdCsdGprs(shell::AppContext& ctx) : ctx_(ctx) {
  tStart.onTimeout = [this] { StartTimer(); };
  tStep.onTimeout = [this] { StepTimer(); };
  tWr_SCD_GPRS.onTimeout = [this] { WorkTimer(); };
  tRd_SCD_GPRS.onTimeout = [this] { WorkTimer(); };
}

void WrRdCsdGprs::Open(int mode) {
  // An exchange still open is ended first, which also emits Closed for it.
  if (open_) Close();
  open_ = true;
  ctx_.Part<CsdGprsState>().CsdGprsRdWrMode = quint8(mode);
  rec_.SetValue(R::ProgBar_CSD_GPRS, 0);
  rec_.SetText(R::lTimeStep, QString());
  rec_.SetCaption(R::lStop, CapTabCsdGprs.Text(kRowStopKeys, ctx_.shell.LangUI));
  tStep.Start(kSecondMs);
  tStart.Start(kStartMs);
}

devlink::LinkTimer& WrRdCsdGprs::Work() {
  // Any mode other than 1 counts as a read, here and in WorkTimer alike, so the timer and the step
  // function always match.
  return ctx_.Part<CsdGprsState>().CsdGprsRdWrMode == 1 ? tWr_SCD_GPRS : tRd_SCD_GPRS;
}

void WrRdCsdGprs::StartTimer() {
  tStart.Stop();
  auto& st = ctx_.Part<CsdGprsState>();
  st.CsdGprsStep = 0;
  st.CsdGprsSeconds = 0;
  rec_.SetCaption(R::lRegWrk_CSD_GPRS,
                  CapTabCsdGprs.Text(st.CsdGprsRdWrMode == 1 ? kRowWriting : kRowReading, ctx_.shell.LangUI));
  Work().Start(kWorkMs);
}

void WrRdCsdGprs::StepTimer() {
  auto& st = ctx_.Part<CsdGprsState>();
  // Shown before it is counted up, so the first tick displays "00".
  rec_.SetText(R::lTimeStep, QStringLiteral("%1 сек.").arg(st.CsdGprsSeconds, 2, 10, QLatin1Char('0')));
  ++st.CsdGprsSeconds;
  ++st.CsdGprsWaitTicks;
  const double next = rec_.Value(R::ProgBar_CSD_GPRS) + 1;
  // The bar shows only that time passes: after 100 it starts again from 0.
  rec_.SetValue(R::ProgBar_CSD_GPRS, next > R::kBarMax ? 0 : next);
  tStep.Start(kSecondMs);
}

void WrRdCsdGprs::WorkTimer() {
  // Stopped for the length of the step, so a step that shows a message cannot be entered again by
  // its own timer.
  Work().Stop();
  const bool again = ctx_.Part<CsdGprsState>().CsdGprsRdWrMode == 1 ? WriteCsdGprsStep() : ReadCsdGprsStep();
  // The window may have been closed during the step; restarting the timer would then go on with an
  // ended exchange.
  if (!open_) return;
  if (again)
    Work().Start(kWorkMs);
  else
    Close();
}

bool WrRdCsdGprs::ExchangeFailed() {
  if (!ctx_.Part<QzmState>().ReplyFailQZM) return false;
  ctx_.ui().Message(CapTabCsdGprs.Text(kRowExchangeError, ctx_.shell.LangUI), Icon::Error);
  return true;
}

bool WrRdCsdGprs::WriteCsdGprsStep() {
  auto& st = ctx_.Part<CsdGprsState>();
  auto& s = ctx_.Part<QzmState>();
  auto& link = ctx_.Part<QzmLink>();
  switch (st.CsdGprsStep) {
    case 0:
      s.PageReplyQZM = 0;
      st.CsdGprsWaitTicks = 0;
      // A request that cannot be sent ends the write before the page is touched.
      if (!link.SendCmdQZM(kCmdCsdGprs)) return false;
      st.CsdGprsStep = 1;
      return true;
    case 1: {
      if (st.CsdGprsWaitTicks < kWaitAfterRequestTicks) return true;
      CsdGprsRecord& table = ctx_.Part<CsdGprsForm>().Record();
      const auto timeout = NormalTimeout(table.Text(CsdGprsRecord::leTime_Out));
      // A time-out that is not a whole number ends the write here, with the page not yet sent.
      if (!timeout) {
        shell::ShowConvError(ctx_);
        return false;
      }
      // The field shows what is really written: an entry of 300 turns into 60.
      table.SetText(CsdGprsRecord::leTime_Out, QString::number(*timeout));
      s.PageWrQZM = kCsdPage;
      s.FrameBodyQZM = CsdGprsPage(BuildCsdGprsBlock(table.Grid(), *timeout));
      // Cleared again, so that a reply to the 202 request is not taken for the acknowledgement of
      // the page.
      s.PageReplyQZM = 0;
      link.SendCmdQZM(kCmdPageWrite);
      st.CsdGprsStep = 2;
      return true;
    }
    case 2:
      // Failure is tested before the reply flag; otherwise an exchange given up on would be waited
      // for without end.
      if (ExchangeFailed()) return false;
      if (!s.PageReplyQZM) return true;
      ctx_.ui().Message(CapTabCsdGprs.Text(kRowWritten, ctx_.shell.LangUI), Icon::Info);
      return false;
    default:
      return false;
  }
}

bool WrRdCsdGprs::ReadCsdGprsStep() {
  auto& st = ctx_.Part<CsdGprsState>();
  auto& s = ctx_.Part<QzmState>();
  switch (st.CsdGprsStep) {
    case 0:
      // The flag and both buffers are emptied before the request, so step 1 cannot parse data of
      // an earlier exchange.
      s.PageReplyQZM = 0;
      s.PageRdQZM = kCsdPage;
      s.RxBufQZM.clear();
      s.RxDataQZM.clear();
      s.PageWaitQZM = 1;
      ctx_.Part<QzmLink>().SendCmdQZM(kCmdPageRead);
      st.CsdGprsStep = 1;
      return true;
    case 1: {
      if (ExchangeFailed()) return false;
      if (!s.PageReplyQZM) return true;
      CsdGprsRecord& table = ctx_.Part<CsdGprsForm>().Record();
      // A reply too short for the table leaves the grid and the time-out field unchanged, and the
      // read ends without a message.
      if (const auto timeout = ParseCsdGprsPage(s.RxDataQZM, table.Grid()))
        table.SetText(CsdGprsRecord::leTime_Out, *timeout);
      return false;
    }
    default:
      return false;
  }
}

bool WrRdCsdGprs::KeyDown(int key) {
  if (key != kKeyF10 && key != kKeySpace) return false;
  Close();
  return true;
}

void WrRdCsdGprs::Close() {
  if (!open_) return;
  // Cleared first, so a second call, also one made from a slot of Closed, returns at once and the
  // signal comes once per opening.
  open_ = false;
  for (devlink::LinkTimer* t : {&tStart, &tStep, &tWr_SCD_GPRS, &tRd_SCD_GPRS}) t->Stop();
  // Set by the first read step; reset here because the window can be closed before a reply
  // arrives.
  ctx_.Part<QzmState>().PageWaitQZM = 0;
  emit Closed();
}

void ShowWrRd_CSD_GPRS(shell::AppContext& ctx, int mode) { ctx.ui().OpenWindow(QStringLiteral("TfWrRd_CSD_GPRS"), mode); }

}  // namespace devices
