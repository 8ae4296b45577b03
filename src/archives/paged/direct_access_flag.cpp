/*
 * Carries the state of one check box over from run to run in a small text file, read by
 * LoadDirectAccessFlag and written by SaveDirectAccessFlag.
 */
#include "direct_access_flag.h"

#include <QFile>
#include <QSaveFile>

#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace archives {

namespace {
const char* const kFlagFile = "Work\\fBreak.000";
}

void LoadDirectAccessFlag(shell::AppContext& ctx) {
  RsNewCRecord& rec = ctx.Part<RsNewCRecord>();
  QFile file(ctx.Path(kFlagFile));
  if (!file.open(QIODevice::ReadOnly)) {
    rec.SetChecked(RsNewCRecord::chDirectAccess, ctx.shell.ProgEdition != 3);
    return;
  }
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = shell::RemoveSpaces(QString::fromLatin1(raw).remove('\r'));
    // The empty piece that split leaves after the final line end is skipped here; otherwise it
    // would switch the box off.
    if (!line.isEmpty()) rec.SetChecked(RsNewCRecord::chDirectAccess, line == "1");
  }
}

void SaveDirectAccessFlag(shell::AppContext& ctx) {
  // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier setting
  // in place.
  QSaveFile file(ctx.Path(kFlagFile));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(ctx.Part<RsNewCRecord>().Checked(RsNewCRecord::chDirectAccess) ? "1\r\n" : "0\r\n");
  file.commit();
}

}  // namespace archives
