#include "alarm_mask.h"

#include "alarm_items.h"
#include "alarm_legends.h"
#include "cor_report_hooks.h"
#include "report_state.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"

namespace reports {
namespace {

using M = MaskAlRecord;
constexpr int kMaskChars = 16;

QStringList ControlNames() {
#define TAVO_MASK_AL_NAME(name) QStringLiteral(#name),
  return {TAVO_MASK_AL_CONTROLS(TAVO_MASK_AL_NAME)};
#undef TAVO_MASK_AL_NAME
}

QString Bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

void Leave(shell::AppContext& ctx) {
  shell::Call(ctx.Part<CorReportHooks>().ResumeAlarmGr);
  emit ctx.Part<M>().CloseRequested();
}

}  // namespace

MaskAlRecord::MaskAlRecord() : ControlRecord(ControlNames()) {
  SetCaption(TfMaskAl, QStringLiteral("Маска внештатных ситуаций"));
  SetCaption(lMask, QStringLiteral("Маска внештатных ситуаций"));
  SetCaption(chNHS, QStringLiteral("Маска внештатных ситуаций"));
  SetCaption(cbAllCorr, QStringLiteral("печатать полный список корректоров"));
  SetCaption(chPrnNHS, QStringLiteral("печатать номера внештатных ситуаций в таблице"));
  SetCaption(sbNextAlGr, QStringLiteral("ПРОДОЛЖИТЬ"));
  SetCaption(sbExit, QStringLiteral("ОТМЕНА"));
  SetEnabled(tInit, true);
}

void LoadAlarmMask(shell::AppContext& ctx) {
  AlarmMask& m = ctx.Part<AlarmMask>();
  m.AlarmMaskWord = 0xBFFF;
  m.MaskAllCorr = m.MaskPrnNum = 1;
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kMaskFile)));
  if (!lines) return;
  for (int i = 0; i < lines->size() && i < 3; ++i) {
    const QString line = shell::RemoveSpaces((*lines)[i]);
    if (i == 0 && line == QLatin1String("0")) m.MaskAllCorr = 0;
    if (i == 1 && line == QLatin1String("0")) m.MaskPrnNum = 0;
    if (i != 2) continue;
    m.AlarmMaskWord = 0;
    if (line.size() != kMaskChars) continue;
    for (int k = 1; k <= kMaskChars; ++k)
      if (k != kDaySummaryItem && line[k - 1] == QLatin1Char('1')) m.AlarmMaskWord |= quint16(1u << (k - 1));
  }
}

void ShowAlarmMask(shell::AppContext& ctx) {
  const AlarmMask& m = ctx.Part<AlarmMask>();
  M& rec = ctx.Part<M>();
  rec.SetChecked(M::cbAllCorr, m.MaskAllCorr != 0);
  rec.SetChecked(M::chPrnNHS, m.MaskPrnNum != 0);
  int item = 0;
  for (int bit = 0; bit < kMaskChars; ++bit) {
    if (bit == kDaySummaryItem - 1) continue;
    rec.NHS.SetChecked(item++, (m.AlarmMaskWord & (1u << bit)) != 0);
  }
}

bool SaveAlarmMask(shell::AppContext& ctx) {
  const M& rec = ctx.Part<M>();
  QString bits;
  int item = 0;
  for (int k = 1; k <= kMaskChars; ++k) bits += k == kDaySummaryItem ? QStringLiteral("0") : Bit(rec.NHS.Checked(item++));
  const QString path = ctx.Path(QString::fromLatin1(kMaskFile));
  if (shell::WriteTextLines(path, {Bit(rec.Checked(M::cbAllCorr)), Bit(rec.Checked(M::chPrnNHS)), bits})) return true;
  ctx.ui().Message(FileCreateError(ctx, path), shell::UiPort::Icon::Error);
  return false;
}

void MaskAlInit(shell::AppContext& ctx) {
  M& rec = ctx.Part<M>();
  rec.SetEnabled(M::tInit, false);
  LoadAlarmMask(ctx);
  rec.NHS.SetItems(FillAlarmMaskList(ctx));
  ShowAlarmMask(ctx);
}

void MaskAlContinue(shell::AppContext& ctx) {
  SaveAlarmMask(ctx);
  LoadAlarmMask(ctx);
  Leave(ctx);
}

void MaskAlCancel(shell::AppContext& ctx) {
  ctx.Part<ReportState>().RepStopFlag = 1;
  Leave(ctx);
}

bool ShowMaskAl(shell::AppContext& ctx) {
  const auto& period = ctx.Part<MaskAlHooks>().GetRepPeriodBD;
  if (period && !period()) {
    ctx.ui().Message(QStringLiteral("Ошибка выбранного периода!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  ctx.Part<ReportState>().RepStopFlag = 0;
  ctx.Part<AlarmMask>().GrRepFlag = 1;
  ctx.ui().OpenWindow(QStringLiteral("TfMaskAl"), 0);
  return true;
}

}  // namespace reports
