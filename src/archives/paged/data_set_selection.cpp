/*
 * Keeps the choice of data sets as a string of "0" and "1", one character per code, and walks
 * through the chosen sets during an exchange. BuildSelFlags makes the string from the window or
 * the polling task, WriteSelFlags puts it into SelFlagsNC and the file, and ReadSelFlags with
 * ApplySelFlags takes it back to the boxes. NextSelArcKind and TotalSelPages look only at
 * SelFlagsNC, so it must be filled before they run.
 */
#include "data_set_selection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "arc_area_tab.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "archives/common/lang_text.h"
#include "archives/common/last_poll_state.h"
#include "link/classic_link.h"
#include "paged_state.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {

namespace {

const QString kSelFile = QStringLiteral("Current\\sel_NC.000");

QChar Flag(bool on) { return on ? u'1' : u'0'; }

// The polling task's archive flag entries by code; -1 for the codes it never selects.
constexpr int kPollEntry[kSelCodes] = {-2, -1, 2, 3, 4, 5, 8, -1, -1, 6, -1, 9, -1, -1};

// Code 5 is passed over unless block reading is on, even when its flag is set.
bool KindAllowed(const ExchState& ex, int n) { return n != 5 || ex.BlockReadOn == 1; }

}  // namespace

QString BuildSelFlags(shell::AppContext& ctx) {
  QString flags(kSelCodes, u'0');
  if (ctx.Part<ExchState>().PollWinOpen == 1) {
    const auto& present = ctx.Part<devlink::ClassicLink>().ArcPresentCor;
    for (int n = 0; n < kSelCodes; ++n)
      flags[n] = kPollEntry[n] == -2 ? u'1' : Flag(kPollEntry[n] >= 0 && present[size_t(kPollEntry[n])] != 0);
    return flags;
  }
  const auto& rec = ctx.Part<RsNewCRecord>();
  const auto& boxes = RsNewCRecord::SelBoxes();
  for (int n = 0; n < kSelCodes; ++n) flags[n] = Flag(rec.Checked(boxes[size_t(n)]));
  return flags;
}

bool AnySelFlag(shell::AppContext& ctx) { return BuildSelFlags(ctx).contains(u'1'); }

void SetSelCheck(shell::AppContext& ctx, int code, bool value) {
  if (code < 0 || code >= kSelCodes) return;
  if (ctx.shell.ProgEdition == 6 && (code == 4 || code == 6)) value = false;
  ctx.Part<RsNewCRecord>().SetChecked(RsNewCRecord::SelBoxes()[size_t(code)], value);
}

void ApplySelFlags(shell::AppContext& ctx) {
  const QString& flags = ctx.Part<ExchState>().SelFlagsNC;
  // Codes past the end of a short string are cleared, so no box keeps an older tick.
  for (int n = 0; n < kSelCodes; ++n) SetSelCheck(ctx, n, n < flags.size() && flags[n] == u'1');
}

void ValidateSelFlags(ExchState& ex) {
  if (ex.SelFlagsNC.size() != kSelCodes) ex.SelFlagsNC = QString(kSelCodes, u'0');
}

void ReadSelFlags(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  QFile file(ctx.Path(kSelFile));
  if (file.open(QIODevice::ReadOnly)) {
    while (!file.atEnd()) {
      QString line = QString::fromLatin1(file.readLine());
      line.remove(u' ').remove(u'\t').remove(u'\r').remove(u'\n');
      ex.SelFlagsNC = line;
    }
  }
  // A missing file leaves SelFlagsNC as it was. Either way a string of the wrong length becomes
  // all "0", so later code can count on one character per code.
  ValidateSelFlags(ex);
}

bool WriteSelFlags(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  // SelFlagsNC takes the new choice before the file is written and keeps it when the writing
  // fails.
  ex.SelFlagsNC = BuildSelFlags(ctx);
  const QString path = ctx.Path(kSelFile);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(ex.SelFlagsNC.toLatin1() + "\r\n") == kSelCodes + 2)
    return true;
  const int lang = ctx.shell.LangUI;
  ctx.ui().Message(LangText(lang, "Помилка запису файлу ", "Ошибка записи файла ", "Cannot write the file ") + path,
                   shell::UiPort::Icon::Error);
  return false;
}

bool NextSelArcKind(shell::AppContext& ctx) {
  auto& ex = ctx.Part<ExchState>();
  auto& ps = ctx.Part<PagedState>();
  auto& lp = ctx.Part<LastPollState>();
  // The search starts at ArcKindNewC itself, so the caller must move it past a finished set or the
  // same set is returned again.
  for (int n = ps.ArcKindNewC; n < kSelCodes; ++n) {
    if (!KindAllowed(ex, n) || ex.SelFlagsNC.size() <= n || ex.SelFlagsNC[n] != u'1') continue;
    // A code without an area has no pointers and no poll state to keep.
    const int row = FindArcRow(n);
    if (row < 0) continue;
    if (lp.device[size_t(n)].time == 0) {
      PrepReadPointer(ctx, n);
      // FinishKind gets no code as an argument, so ArcKindNewC has to name this set before the
      // call.
      ps.ArcKindNewC = quint8(n);
      FinishKind(ctx, false, false, 7);
      continue;
    }
    ps.ArcKindNewC = quint8(n);
    ps.ArcRowNewC = quint8(row);
    return true;
  }
  ps.ArcKindNewC = kNoArcKind;
  return false;
}

quint32 TotalSelPages(shell::AppContext& ctx, int first) {
  const QString& flags = ctx.Part<ExchState>().SelFlagsNC;
  quint32 total = 0;
  for (int n = qMax(first, 0); n < kSelCodes && n < flags.size(); ++n) {
    const int row = FindArcRow(n);
    // FindArcRow counts rows from 0 and ArcAreaCell from 1, hence row + 1. A selected code without
    // an area adds nothing.
    if (flags[n] == u'1' && row >= 0) total += ArcAreaCell(row + 1, kAreaPages);
  }
  return total;
}

}  // namespace archives
