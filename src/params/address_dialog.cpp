/*
 * Keeps the list of corrector addresses and turns a chosen entry into the link's address.
 * LoadAdrList supplies the entries and the text to show, and AcceptAdrText takes the text back
 * through ParseAdrCor. Both judge a text with AdrOfText, so an entry that gets listed is also one
 * that is accepted.
 */
#include "address_dialog.h"

#include <QFileInfo>

#include "correct_record.h"
#include "link/classic_link.h"
#include "params_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace params {

namespace {
constexpr int kMaxAdr = 14;
const char kInitialText[] = "1 // корректор N1";
}  // namespace

QString AdrListPath(shell::AppContext& ctx) {
  const bool ru = ctx.shell.LangUI != 1 && ctx.shell.LangUI != 3;
  return ctx.Path(ru ? QStringLiteral("Work\\FlAdrCr.000") : QStringLiteral("Work\\uaFlAdrCr.000"));
}

QStringList DefaultAdrLines() {
  return {QString::fromUtf8("//адреса корректров в системе"), QString::fromUtf8(kInitialText)};
}

int AdrOfText(const QString& text) {
  QString t = text;
  const int cut = t.indexOf(QStringLiteral("//"));
  if (cut >= 0) t.truncate(cut);
  t = shell::RemoveSpaces(t);
  // For "1 0 // x" the cut and the blank removal leave "10", which gives address 10; "123" is
  // refused here by its length, before any conversion.
  if (t.isEmpty() || t.size() > 2) return 0;
  for (QChar c : t)
    if (c < '0' || c > '9') return 0;
  const int adr = t.toInt();
  return adr >= 1 && adr <= kMaxAdr ? adr : 0;
}

bool ParseAdrCor(shell::AppContext& ctx, const QString& text) {
  const int adr = AdrOfText(text);
  if (adr == 0) return false;
  ctx.Part<devlink::ClassicLink>().AdrCor = quint8(adr);
  shell::Call(ctx.Part<Hooks>().SetAdrCorSaved, adr);
  return true;
}

AdrList LoadAdrList(shell::AppContext& ctx) {
  AdrList out{{}, QString::fromUtf8(kInitialText)};
  const QString path = AdrListPath(ctx);
  if (!QFileInfo::exists(path)) {
    shell::WriteTextLines(path, DefaultAdrLines());
    return out;
  }
  // Listing the entries leaves the link's address alone; only leaving the dialog sets it.
  for (const QString& line : shell::ReadTextLines(path).value_or(QStringList())) {
    if (AdrOfText(line) == 0) continue;
    if (out.items.isEmpty()) out.text = line;
    out.items << line;
  }
  // A remembered text replaces the first valid entry, even when the file no longer lists it.
  const QString& last = ctx.Part<AddressState>().LastAdrText;
  if (!last.isEmpty()) out.text = last;
  return out;
}

bool AcceptAdrText(shell::AppContext& ctx, const QString& text) {
  if (!ParseAdrCor(ctx, text)) {
    ctx.ui().Message(QString::fromUtf8("Адрес корректора определен неверно !!!"), shell::UiPort::Icon::Error);
    return false;
  }
  // Reached only with a valid address, so a refused text leaves the window and LastAdrText
  // untouched.
  ctx.Part<CorrectRecord>().ResetCorForm();
  ctx.Part<AddressState>().LastAdrText = text;
  return true;
}

}  // namespace params
