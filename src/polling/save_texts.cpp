/*
 * Builds the overwrite question and the saved message by putting the file name between fixed texts
 * chosen by LangUI.
 */
#include "save_texts.h"

#include "shell/app_context.h"

namespace polling {

QString OverwriteQuestion(shell::AppContext& ctx, const QString& name) {
  switch (ctx.shell.LangUI) {
    case 1: return QStringLiteral(u"Файл \"") + name + QStringLiteral(u"\"вже існує перезаписати?");
    case 3: return QStringLiteral("File \"") + name + QStringLiteral("\"already exists, overwrite?");
    default: return QStringLiteral(u"Файл \"") + name + QStringLiteral(u"\"уже существует, перезаписать?");
  }
}

QString RecordedMessage(shell::AppContext& ctx, const QString& name) {
  // Only 3 selects the English text; 1, which has its own question above, shares the default
  // message here.
  return ctx.shell.LangUI == 3 ? QStringLiteral("File \"") + name + QStringLiteral("\" RECORDED")
                               : QStringLiteral(u"Файл \"") + name + QStringLiteral(u"\" ЗАПИСАН");
}

}  // namespace polling
