#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace polling {

// The directory editor TEditorAdrM: the corrector addresses (kind 0) or the telephone
// directory (kind 1), lines "<entry> // <comment>".
struct DirectoryEditor {
  quint8 EditAMKind = 1;
  QString path;         // the file the editor opened
  QStringList items;    // the non-empty lines, then one empty item for a new entry
  int selected = 0;
  QString entry, comment;  // the two fields
};

struct DirItem {
  QString entry, comment;
};
// The entry before the first "//" (trimmed), the comment after it without leading blanks; a
// line without "//" is all entry.
DirItem SplitDirItem(const QString& item);
QString JoinDirItem(const QString& entry, const QString& comment);

// Start: the file of the kind and language (created with its default lines when missing) loaded.
void OpenDirectoryEditor(shell::AppContext& ctx, quint8 kind);
void SelectDirItem(shell::AppContext& ctx, int index);
// A key released in a field: the selected item rewritten, a new empty item when the last one filled.
void EditDirFields(shell::AppContext& ctx, const QString& entry, const QString& comment);
// "Сохранить": every non-empty item written in list order.
void SaveDirectory(shell::AppContext& ctx);
// "Удалить": asked first; on Yes the file without the selected item, reloaded.
void DeleteDirItem(shell::AppContext& ctx);

}  // namespace polling
