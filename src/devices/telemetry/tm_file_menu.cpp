/*
 * Runs the editor commands that need a file: each asks for one through the AskFile hook, treats an
 * empty answer as a cancel, and passes the choice to the template code or into the record.
 */
#include "tm_file_menu.h"

#include "params/correct_hooks.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "tm_record.h"
#include "tm_template.h"

namespace devices {

namespace {

// An unset AskFile slot gives an empty string, so the callers treat it like a cancelled dialog.
QString Ask(shell::AppContext& ctx, bool save, const QString& filter, const char* folder) {
  const auto& ask = ctx.Part<params::CorrectHooks>().AskFile;
  return ask ? ask(params::FileAsk{save, filter, ctx.Path(QString::fromLatin1(folder)), QString()}) : QString();
}

QString TemplateFilter(shell::AppContext& ctx) {
  return params::LangText(ctx, "Файл у форматі (*.tmw)", "Файл в формате (*.tmw)", "File in format (*.tmw)") +
         QStringLiteral("|*.tmw");
}

}  // namespace

void SaveTemplateMenu(shell::AppContext& ctx, TmRecord& tm) {
  const QString chosen = Ask(ctx, true, TemplateFilter(ctx), "Current\\");
  if (!chosen.isEmpty()) SaveTemplate(ctx, tm, chosen);
}

void LoadTemplateMenu(shell::AppContext& ctx, TmRecord& tm) {
  const QString chosen = Ask(ctx, false, TemplateFilter(ctx), "Current\\");
  if (!chosen.isEmpty()) LoadTemplate(tm, chosen);
}

void ChooseMeterList(shell::AppContext& ctx, TmRecord& tm) {
  // The answer goes into the field as it came; the list itself is not read here.
  const QString chosen = Ask(ctx, false, QStringLiteral("(*.*)|*.*"), "PLH_CSV\\");
  if (!chosen.isEmpty()) tm.SetText(TmRecord::leFlMeter, chosen);
}

}  // namespace devices
