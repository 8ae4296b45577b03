/*
 * Holds a text directory in memory while it is being edited. Opening picks the path by kind, loads
 * the lines and selects the first item; selecting splits an item into the two fields, and editing
 * a field joins them back into that item. Edits reach the file when the list is saved, or together
 * with a deletion, which writes the list without the selected item and loads it again.
 */
#include "directory_editor.h"

#include "archives/common/lang_text.h"
#include "manual_modem.h"
#include "params/address_dialog.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

using archives::LangText;

DirectoryEditor& E(shell::AppContext& ctx) { return ctx.Part<DirectoryEditor>(); }

QStringList DefaultLines(int kind, int lang) {
  if (kind == 0)
    return {LangText(lang, "адреси коректрів у системі", "адреса корректров в системе", "addresses of correctors in the system"),
            LangText(lang, "коректор N1", "корректор N1", "corrector N1")};
  return {LangText(lang, "//довідник телефонів", "//справочник телефонов", "// directory of phones")};
}

void Load(shell::AppContext& ctx) {
  auto& e = E(ctx);
  auto lines = shell::ReadTextLines(e.path);
  if (!lines) {
    lines = DefaultLines(e.EditAMKind, ctx.shell.LangUI);
    shell::WriteTextLines(e.path, *lines);
  }
  e.items.clear();
  for (const QString& l : *lines)
    if (!l.isEmpty()) e.items << l;
  // The empty item at the end keeps the list from being empty, so the selection has an item to
  // stand on even when the file has no lines.
  e.items << QString();
}

void Write(shell::AppContext& ctx, int skip) {
  auto& e = E(ctx);
  QStringList lines;
  for (int i = 0; i < e.items.size(); ++i)
    if (i != skip && !e.items[i].isEmpty()) lines << e.items[i];
  shell::WriteTextLines(e.path, lines);
}

}  // namespace

DirItem SplitDirItem(const QString& item) {
  // The first "//" splits the line, later ones stay in the comment: "12 // a // b" gives "12" and
  // "a // b". A line that starts with "//" gets an empty entry.
  const qsizetype at = item.indexOf(QStringLiteral("//"));
  if (at < 0) return {item.trimmed(), {}};
  QString comment = item.mid(at + 2);
  while (comment.startsWith(u' ')) comment.remove(0, 1);
  return {item.left(at).trimmed(), comment};
}

QString JoinDirItem(const QString& entry, const QString& comment) {
  QString c = comment;
  while (c.startsWith(u' ')) c.remove(0, 1);
  return entry + QStringLiteral(" // ") + c;
}

void OpenDirectoryEditor(shell::AppContext& ctx, quint8 kind) {
  auto& e = E(ctx);
  e.EditAMKind = kind;
  e.path = kind == 0 ? params::AdrListPath(ctx) : ctx.Path(QString::fromLatin1(kPhoneDirFile));
  Load(ctx);
  SelectDirItem(ctx, 0);
}

void SelectDirItem(shell::AppContext& ctx, int index) {
  auto& e = E(ctx);
  e.selected = qBound(0, index, int(e.items.size()) - 1);
  const DirItem d = SplitDirItem(e.items.value(e.selected));
  e.entry = d.entry;
  e.comment = d.comment;
}

void EditDirFields(shell::AppContext& ctx, const QString& entry, const QString& comment) {
  auto& e = E(ctx);
  e.entry = entry;
  e.comment = comment;
  e.items[e.selected] = JoinDirItem(entry, comment);
  // The joined text contains the separator, so an edit of the last item leaves it non-empty and a
  // fresh empty one has to follow.
  if (!e.items.last().isEmpty()) e.items << QString();
}

void SaveDirectory(shell::AppContext& ctx) { Write(ctx, -1); }

void DeleteDirItem(shell::AppContext& ctx) {
  auto& e = E(ctx);
  const QString shown = e.entry + QStringLiteral("//") + e.comment;
  const int lang = ctx.shell.LangUI;
  const QString ask = lang == 1   ? QStringLiteral("Рядок \"%1\" Вилучити?")
                      : lang == 3 ? QStringLiteral("String \"%1\" Delete?")
                                  : QStringLiteral("Строку  \"%1\" Удалить?");
  if (ctx.ui().Confirm(ask.arg(shown))) {
    const int at = e.selected;
    Write(ctx, at);
    Load(ctx);
    // The items below the deleted one have moved up by one. The selection goes to the item above,
    // 3 to 2, and 0 stays 0.
    e.selected = qMax(0, at - 1);
  }
  SelectDirItem(ctx, e.selected);
}

}  // namespace polling
