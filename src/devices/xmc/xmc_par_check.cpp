/*
 * Checks parameter entries and reports bad ones in message boxes. CheckParSet_XMC runs a table of
 * fields and limits through InRange, and IntervalKeyUp_XMC puts a single text through the same
 * test. Neither changes the record.
 */
#include "xmc_par_check.h"

#include <optional>

#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "tavo_tmc_texts.h"

namespace devices {
namespace {

using R = TavoTMCRecord;

std::optional<qint64> WholeNumber(const QString& text) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(v) : std::nullopt;
}

// A number too large for 64 bits counts as no number, like "abc". With otherTextIsZero such a text
// is tested as 0 and so passes 0..1; a blank one fails either way.
bool InRange(const QString& text, qint64 lo, qint64 hi, bool otherTextIsZero) {
  if (text.trimmed().isEmpty()) return false;
  const std::optional<qint64> v = WholeNumber(text);
  const qint64 n = v ? *v : 0;
  return (v || otherTextIsZero) && n >= lo && n <= hi;
}

}  // namespace

bool CheckParSet_XMC(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  const struct {
    R::Id field;
    int nameRow;
    qint64 lo, hi;
    bool otherTextIsZero;
  } kFields[] = {
      {R::seCorTime, kRowFieldCorTime, -9, 9, false},     {R::cbWinterSummer, kRowFieldWinterSummer, 0, 1, true},
      {R::seOperUexx, kRowFieldOperUexx, 0, 6, false},    {R::seOperUbat, kRowFieldOperUbat, 0, 6, false},
      {R::seTmExx, kRowFieldTmExx, 0, 6, false},          {R::seTmEbat, kRowFieldTmEbat, 0, 6, false},
      {R::lePass, kRowFieldPass, 0, 0xFFFFFFFFLL, false},
  };
  bool anyError = false;
  for (const auto& f : kFields) {
    // The loop goes on after a failure, so two bad fields give two boxes.
    if (InRange(rec.Text(f.field), f.lo, f.hi, f.otherTextIsZero)) continue;
    anyError = true;
    ctx.ui().Message(TavoTMCText(kRowEntryError, lang) + u'"' + TavoTMCText(f.nameRow, lang) + u'"',
                     shell::UiPort::Icon::Error);
  }
  return anyError;
}

bool IntervalKeyUp_XMC(shell::AppContext& ctx, const QString& text, int key) {
  // The key is tested first, so Esc and Enter get through even with a bad text in the field.
  if (key == 27 || key == 13 || InRange(text, 0, 6, false)) return false;
  ctx.ui().Message(TavoTMCText(kRowIntervalSet, ctx.shell.LangUI), shell::UiPort::Icon::Error);
  return true;
}

}  // namespace devices
