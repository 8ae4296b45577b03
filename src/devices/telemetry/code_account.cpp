/*
 * Packs three parts into one text of fixed width and takes them out again by position.
 */
#include "code_account.h"

#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace devices {

// Cutting before padding makes the result exactly ten characters for any input.
QString FitPart(const QString& part) { return shell::PadRight(u' ', part.left(kPartLen), kPartLen); }

bool CutPart(shell::AppContext& ctx, QString& part) {
  if (part.size() <= kPartLen) return false;
  part = part.left(kPartLen);
  ctx.ui().Message(params::LangText(ctx, "Помилка введення, максимальна кількість символів -",
                                    "Ошибка ввода, максимальное кол-во символов -",
                                    "Input error, maximum number of characters -") +
                       QStringLiteral(" \"%1\"").arg(kPartLen),
                   shell::UiPort::Icon::Error);
  return true;
}

QString BuildCodeAccountText(const CodeAccountParts& parts) {
  return FitPart(parts.code) + u'/' + FitPart(parts.account) + u'/' + FitPart(parts.meter);
}

CodeAccountParts SplitCodeAccountText(const QString& text) {
  // The parts start at 0, 11 and 22, which steps over the slashes. Padding blanks stay in the
  // parts, and a text that is too short gives empty ones.
  return {text.mid(0, kPartLen), text.mid(kPartLen + 1, kPartLen), text.mid(2 * kPartLen + 2, kPartLen)};
}

}  // namespace devices
