/*
 * Edits one of two directories through a list and two text fields, while the data itself stays in
 * the DirectoryEditor part of the context. Each user action calls a function of the editor's core
 * and, unless it closes the window, reads the part back into the widgets. OpenDirectoryEditor
 * therefore has to run before the first ShowList.
 */
#include "directory_editor_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "archives/common/lang_text.h"
#include "polling/directory_editor.h"
#include "shell/app_context.h"

namespace polling {

TEditorAdrM::TEditorAdrM(shell::AppContext& ctx, quint8 kind, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("EditorAdrM"));
  const int lang = ctx.shell.LangUI;
  using archives::LangText;
  // Only kind 0 gives the corrector address title; any other value gives the phone number one.
  const QString title = kind == 0 ? LangText(lang, "РЕДАКТОР - \"АДРЕС КОРЕКТОРІВ\"", "РЕДАКТОР - \"АДРЕСОВ КОРРЕКТОРОВ\"",
                                             "EDITOR - \"CORRECTOR ADDRESSES\"")
                                  : LangText(lang, "РЕДАКТОР - \"НОМЕР ТЕЛЕФОНУ\"", "РЕДАКТОР - \"НОМЕР ТЕЛЕФОНА\"",
                                             "EDITOR - \"PHONE NUMBER\"");
  setWindowTitle(title);
  auto* grid = new QGridLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(title);
  Label1 = new QLabel(title, this);
  Label2 = new QLabel(LangText(lang, "  КОМЕНТАР", "  КОММЕНТАРИЙ", "  COMMENT"), this);
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Edit1->setAccessibleName(Label1->text());
  Edit2->setAccessibleName(Label2->text().trimmed());
  auto* del = new QPushButton(LangText(lang, "Вилучити", "Удалить", "Delete"), this);
  auto* save = new QPushButton(LangText(lang, "Зберегти", "Сохранить", "Save"), this);
  auto* cancel = new QPushButton(LangText(lang, "Відміна", "Отмена", "Cancel"), this);
  grid->addWidget(ListBox1, 0, 0, 1, 3);
  grid->addWidget(Label1, 1, 0, 1, 3);
  grid->addWidget(Edit1, 2, 0, 1, 3);
  grid->addWidget(Label2, 3, 0, 1, 3);
  grid->addWidget(Edit2, 4, 0, 1, 3);
  grid->addWidget(del, 5, 0);
  grid->addWidget(save, 5, 1);
  grid->addWidget(cancel, 5, 2);
  resize(420, 360);

  OpenDirectoryEditor(ctx, kind);
  ShowList();
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list loses its current item, and there is nothing to select then.
    if (row < 0) return;
    SelectDirItem(ctx_, row);
    ShowFields();
  });
  const auto edited = [this] {
    EditDirFields(ctx_, Edit1->text(), Edit2->text());
    ShowList();
  };
  // textEdited comes only from the user's typing, not from setText, so the refresh in ShowFields
  // does not call EditDirFields again.
  connect(Edit1, &QLineEdit::textEdited, this, edited);
  connect(Edit2, &QLineEdit::textEdited, this, edited);
  connect(save, &QPushButton::clicked, this, [this] {
    SaveDirectory(ctx_);
    accept();
  });
  connect(del, &QPushButton::clicked, this, [this] {
    DeleteDirItem(ctx_);
    ShowList();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditorAdrM::ShowList() {
  const auto& e = ctx_.Part<DirectoryEditor>();
  // Filling the list and setting its row would emit currentRowChanged, and the handler would call
  // SelectDirItem in the middle of the refresh. The blocker holds the signals back until the
  // function returns.
  const QSignalBlocker block(ListBox1);
  // With 4 entries in the part and 5 rows in the list, the rows are built anew. With equal counts,
  // as when typing alters one entry, the texts are replaced in place and the items survive.
  if (ListBox1->count() != e.items.size()) {
    ListBox1->clear();
    ListBox1->addItems(e.items);
  } else {
    for (int i = 0; i < e.items.size(); ++i) ListBox1->item(i)->setText(e.items[i]);
  }
  ListBox1->setCurrentRow(e.selected);
  // The blocked signal cannot refresh the fields, so they are updated here directly.
  ShowFields();
}

void TEditorAdrM::ShowFields() {
  const auto& e = ctx_.Part<DirectoryEditor>();
  // setText puts the cursor at the end, so a field that already shows the right text is left
  // alone; otherwise typing in the middle of a word would throw the cursor to the end after each
  // character.
  if (Edit1->text() != e.entry) Edit1->setText(e.entry);
  if (Edit2->text() != e.comment) Edit2->setText(e.comment);
}

}  // namespace polling
