/*
 * Runs one read of paged memory for the progress window, driven by four timers. Start looks up the
 * plan of the mode, sets the banner and gauge and starts tBar and tRun; RunOperation then makes
 * the whole read in one timer event. BarTick copies the page, seconds and gauge position out of
 * the shared context state into the record. The ways out meet in Finish, whose finished_ flag also
 * serves the running read as its stop check. The caption functions ahead of the class are lookups
 * in three-language tables.
 */
#include "wr_rd_eep.h"

#include "exchange_window_hooks.h"
#include "exchange_state.h"
#include "data_set_selection.h"
#include "device_lists.h"
#include "link/new_link.h"
#include "page_file.h"
#include "paged_state.h"
#include "read_operations.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"

namespace archives {
namespace {

// Three texts to a row: Ukrainian, Russian, English. The row number is the mode given to
// ShowModeCaption, so a new mode needs its row at the matching place.
constexpr std::u16string_view kReadModeCaps[] = {
    /* 0 */ u"вибіркового читання приладу -", u"выборочного чтения прибора - ", u"selective reading device -",
    /* 1 */ u"режим читання ДРН приладу - ", u"режим чтения ДРН прибора - ", u"device DRN reading mode - ",
    /* 2 */ u"завантажений файл приладу - ", u"загружен файл прибора - ", u"device file loaded - ",
    /* 3 */ u"читання по RS приладу - ", u"чтения по RS прибора - ", u"reading by RS device - ",
    /* 4 */ u"читання по RS програмованих параметрів - ", u"чтение по RS программируемых параметров - ", u"reading via RS programmable parameters - ",
};

// The order is that of WrRdEEpRecord::Id; change the two together, or an id would address another
// control's name.
QStringList WrRdEEpNames() {
  return {QStringLiteral("lBaner"),       QStringLiteral("lSelectArc"), QStringLiteral("G_StRdDRN"),
          QStringLiteral("lStepStr"),     QStringLiteral("lStop"),      QStringLiteral("SpeedButton1"),
          QStringLiteral("lDirectAccess")};
}

}  // namespace

const shell::Lang3Table ExchCaps = shell::CapTabWrRdEEp;
const shell::Lang3Table ReadModeCaps{kReadModeCaps};

WrRdEEpRecord::WrRdEEpRecord(QObject* parent) : ControlRecord(WrRdEEpNames(), {}, parent) {
  SetColour(lSelectArc, shell::ColourRole::Ok);
  SetColour(lStop, shell::ColourRole::Warning);
  SetCaption(SpeedButton1, QStringLiteral("Стоп"));
}

QString ReadKindCaption(int arcKind, int lang) {
  // The code is not the table row. Codes 0 and 1 share row 2, codes 2 to 6 take the code plus one,
  // and 9 to 12 the code less one, so 10 gives row 9. Codes 7 and 8 have no row.
  static const QHash<int, int> kRows = {{0, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 5},   {5, 6},
                                        {6, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}};
  const int row = kRows.value(arcKind, -1);
  return QStringLiteral("чтение \"") + (row < 0 ? QString() : ExchCaps.Text(row, lang)) + u'"';
}

QString ProgressLine(int mode, int page, int seconds, int repeats, int lang) {
  QString line = ExchCaps.Text(19, lang) + QString::number(page) + ExchCaps.Text(20, lang) + QString::number(seconds);
  if (mode != kReadPageFile) line += QStringLiteral(" /  err.") + QString::number(repeats);
  return line;
}

void ShowModeCaption(shell::AppContext& ctx, int mode) {
  auto& rec = ctx.Part<RsNewCRecord>();
  rec.SetVisible(RsNewCRecord::lTelemetry, true);
  // With an empty device list there is nothing to select or name, so only the visibility of
  // lTelemetry has changed.
  if (rec.Items(RsNewCRecord::lbCorrDRN).isEmpty()) return;
  SelectDeviceByLine(rec, DeviceListLine(ctx));
  const QString name = LineName(rec.ItemText(RsNewCRecord::lbCorrDRN));
  rec.SetText(RsNewCRecord::lNameCorr, name);
  const int lang = ctx.shell.LangUI;
  rec.SetText(RsNewCRecord::lTelemetry, ExchCaps.Text(1, lang) + ReadModeCaps.Text(mode, lang) + QStringLiteral("\" ") + name);
}

// The timers are set up here but none is started. CurPageNo is zeroed so that the first tick does
// not show the page where the read before ended.
WrRdEEpRun::WrRdEEpRun(shell::AppContext& ctx, int mode, QObject* parent) : QObject(parent), ctx_(ctx), mode_(mode) {
  tInit.setInterval(50);
  tInit.setSingleShot(true);
  tRun.setInterval(50);
  tRun.setSingleShot(true);
  tBar.setInterval(1000);
  tStop.setInterval(2);
  tStop.setSingleShot(true);
  connect(&tInit, &QTimer::timeout, this, &WrRdEEpRun::Start);
  connect(&tRun, &QTimer::timeout, this, &WrRdEEpRun::RunOperation);
  connect(&tBar, &QTimer::timeout, this, &WrRdEEpRun::BarTick);
  connect(&tStop, &QTimer::timeout, this, &WrRdEEpRun::Finish);
  ctx_.Part<PageFileState>().FileStep = 0;
  ctx_.Part<devlink::NewLink>().CurPageNo = 0;
}

void WrRdEEpRun::Start() {
  tInit.stop();
  const int lang = ctx_.shell.LangUI;
  rec_.SetText(WrRdEEpRecord::lStop, ExchCaps.Text(0, lang));
  shell::Call(ctx_.Part<ExchWindowHooks>().ApplyAccessLevel, 0);
  ctx_.Part<ReadWindowState>().WrRdSeconds = 0;
  // A mode without a plan ends here, before tBar and tRun are started, so no read is attempted.
  const ReadModePlan* plan = ReadModePlanOf(mode_);
  if (!plan) {
    Finish();
    return;
  }
  StartReadMode(ctx_, mode_);
  rec_.SetText(WrRdEEpRecord::lBaner, ExchCaps.Text(plan->banner, lang));
  rec_.GaugeMax = plan->gaugeMax;
  if (mode_ == kReadProgParams) shell::Call(ctx_.Part<ExchWindowHooks>().ResetCorForm);
  tBar.start();
  tRun.start();
}

void WrRdEEpRun::BarTick() {
  auto& w = ctx_.Part<ReadWindowState>();
  // Ticks are counted as seconds, which holds only while tBar keeps its interval of 1000 ms.
  ++w.WrRdSeconds;
  if (mode_ == kReadSelective) rec_.SetText(WrRdEEpRecord::lSelectArc, ReadKindCaption(ctx_.Part<PagedState>().ArcKindNewC, ctx_.shell.LangUI));
  // A page file counts its pages in LoadPageNo, a read from the device in CurPageNo.
  const int page = mode_ == kReadPageFile ? ctx_.Part<PageFileState>().LoadPageNo : ctx_.Part<devlink::NewLink>().CurPageNo;
  rec_.SetText(WrRdEEpRecord::lStepStr, ProgressLine(mode_, page, w.WrRdSeconds, ctx_.Part<ExchState>().ReadRepeats, ctx_.shell.LangUI));
  // The selective read moves the gauge by ExchProgPos, since its maximum is a number of selected
  // pages and not a page number.
  rec_.SetValue(WrRdEEpRecord::G_StRdDRN, mode_ == kReadSelective ? double(ctx_.Part<devlink::NewLink>().ExchProgPos) : double(page));
  rec_.SetText(WrRdEEpRecord::lDirectAccess, w.DirectAccessText);
}

void WrRdEEpRun::RunOperation() {
  tRun.stop();
  if (mode_ == kReadPageFile || mode_ == kReadSelective) rec_.SetText(WrRdEEpRecord::lSelectArc, QString());
  if (mode_ == kReadSelective) {
    ctx_.Part<devlink::NewLink>().ExchProgPos = 0;
    // Replaces the gaugeMax that Start took from the plan: the length of a selective read depends
    // on what is selected.
    rec_.GaugeMax = int(TotalSelPages(ctx_, 0));
    rec_.SetValue(WrRdEEpRecord::G_StRdDRN, 0);
  }
  // The lambda lets the read see that Finish has already run, for instance through tStop. The
  // Finish below then does nothing.
  RunReadMode(ctx_, mode_, [this] { return finished_; });
  Finish();
}

bool WrRdEEpRun::KeyStop(int key) {
  // 121 and 32 are the Windows virtual-key codes of F10 and Space; any other key is passed on as
  // 0.
  return ReadKeyDown(ctx_, key == Qt::Key_F10 ? 121 : key == Qt::Key_Space ? 32 : 0);
}

void WrRdEEpRun::StopButton() {
  StopReadButton(ctx_);
  // Finish comes through the timer, so the button's handler has returned before Finished is
  // emitted.
  tStop.start();
}

void WrRdEEpRun::Finish() {
  // Both tStop and the end of RunOperation can arrive here in one read; the flag keeps Finished to
  // a single emission.
  if (finished_) return;
  finished_ = true;
  tBar.stop();
  tRun.stop();
  emit Finished();
}

void WrRdEEpRun::Close() {
  tBar.stop();
  CloseReadWindow(ctx_);
}

}  // namespace archives
