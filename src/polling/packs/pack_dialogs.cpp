/*
 * Asks for a file through the AskFile hook and passes the choice on to the pack window or to
 * OpenPrbImage. The pack dialogs leave the path in PackState before they open the window, with
 * mode 0 for a save and 1 for an open. An empty answer ends each dialog without any change to that
 * state.
 */
#include "pack_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cor_pack.h"
#include "database/write_state.h"
#include "database/write_task_flags.h"
#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace polling {
namespace {

const QString kQbdFilter = QStringLiteral(u"Файл в формате (*.qbd)|*.qbd");

QString Ask(shell::AppContext& ctx, const params::FileAsk& ask) {
  // Without a hook the answer is empty, the same as a cancelled dialog.
  const auto& f = ctx.Part<params::CorrectHooks>().AskFile;
  return f ? f(ask) : QString();
}

// Mail_BD\, made when it is missing so that the dialogs start there.
QString MailFolder(shell::AppContext& ctx) {
  const QString folder = ctx.Path(QStringLiteral("Mail_BD\\"));
  QDir().mkpath(folder);
  return folder;
}

QString OverwriteQuestion(shell::AppContext& ctx, const QString& name) {
  switch (ctx.shell.LangUI) {
    case 1: return QStringLiteral(u"Файл \"") + name + QStringLiteral(u"\"вже існує перезаписати?");
    case 3: return QStringLiteral(u"File \"") + name + QStringLiteral(u"\"already exists, overwrite?");
    default: return QStringLiteral(u"Файл \"") + name + QStringLiteral(u"\"уже существует, перезаписать?");
  }
}

}  // namespace

void SaveQbdFile(shell::AppContext& ctx) {
  PackState& s = ctx.Part<PackState>();
  QString name = Ask(ctx, {true, kQbdFilter, MailFolder(ctx), s.CurCorId + QStringLiteral(".qbd")});
  if (name.isEmpty()) return;
  const QFileInfo info(name);
  // Only the last extension is exchanged: "a.b.txt" becomes "a.b.qbd", and "a.qbd" does not get a
  // second one.
  if (!info.suffix().isEmpty()) name.chop(info.suffix().size() + 1);
  name += QStringLiteral(".qbd");
  // Both this check and the overwrite question come after the extension is settled, since they
  // must judge the path that will really be written.
  if (InPackWorkFolder(ctx, name)) {
    ctx.ui().Message(PackWorkFolderText(ctx), shell::UiPort::Icon::Error);
    return;
  }
  if (QFile::exists(name) && !ctx.ui().Confirm(OverwriteQuestion(ctx, name))) return;
  s.PackFileName = name;
  ctx.ui().OpenWindow(QStringLiteral("TfWR_fBD"), 0);
}

void ChooseQbdFile(shell::AppContext& ctx) {
  const QString name = Ask(ctx, {false, kQbdFilter, MailFolder(ctx), {}});
  if (name.isEmpty()) return;
  ctx.Part<PackState>().PackOpenName = name;
  // The source kind and the path are both set before the window is opened.
  ctx.Part<database::WriteState>().DataSrcKind = database::src::PackFile;
  ctx.ui().OpenWindow(QStringLiteral("TfWR_fBD"), 1);
}

void ChoosePrbFile(shell::AppContext& ctx) {
  const QString name =
      Ask(ctx, {false, QStringLiteral(u"Файл в формате (*.prb)|*.prb|*.prb"), ctx.Path(QStringLiteral("EEx_NewC\\")), {}});
  if (!name.isEmpty()) shell::Call(ctx.Part<params::CorrectHooks>().OpenPrbImage, name);
}

}  // namespace polling
