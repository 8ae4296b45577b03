// The address and telephone directory editor: splitting, editing, saving and deleting.
#include <gtest/gtest.h>

#include "polling/directory_editor.h"
#include "polling_fixture.h"

namespace {

using pollingtest::PollingTest;

class DirectoryEditorTest : public PollingTest {
 protected:
  // The editor's state lives in the context, and the free functions called by the tests change it
  // there. Reading it again through this accessor after a call therefore shows the result of that
  // call.
  polling::DirectoryEditor& e() { return ctx().Part<polling::DirectoryEditor>(); }
};

// The text is cut at "//". The entry is trimmed on both sides, but the comment loses only its
// leading spaces: "  12  //   два  слова " gives "12" and "два  слова " with the inner double
// space and the last space kept. Without "//" the whole text is the entry.
TEST(SplitDirItem, EntryAndComment) {
  struct Case {
    const char* item;
    const char* entry;
    const char* comment;
  } cases[] = {{"5551234 // ГРП-1", "5551234", "ГРП-1"},
               {"  12  //   два  слова ", "12", "два  слова "},
               {"корректор N1", "корректор N1", ""},
               {"//справочник телефонов", "", "справочник телефонов"},
               {"", "", ""}};
  for (const Case& c : cases) {
    const auto d = polling::SplitDirItem(QString::fromUtf8(c.item));
    EXPECT_EQ(d.entry, QString::fromUtf8(c.entry)) << c.item;
    EXPECT_EQ(d.comment, QString::fromUtf8(c.comment)) << c.item;
  }
}

TEST_F(DirectoryEditorTest, TypingIntoTheLastItemAddsAnEmptyOne) {
  WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("5551234 // ГРП-1"), QString()});
  polling::OpenDirectoryEditor(ctx(), 1);
  // The list ends in one empty item for typing a new entry. The file's own blank last line already
  // serves as that item, so no second one is added.
  EXPECT_EQ(e().items, (QStringList{QStringLiteral("5551234 // ГРП-1"), QString()}));
  EXPECT_EQ(e().entry, QStringLiteral("5551234"));
  polling::SelectDirItem(ctx(), 1);
  // Item 1 is the empty last one. The edit joins the fields with " // ", drops the comment's
  // leading spaces and appends a fresh empty item, so the list grows from two to three.
  polling::EditDirFields(ctx(), QStringLiteral("777"), QStringLiteral("   склад"));
  EXPECT_EQ(e().items, (QStringList{QStringLiteral("5551234 // ГРП-1"), QStringLiteral("777 // склад"), QString()}));
  polling::SaveDirectory(ctx());
  // The empty item at the end belongs to the editor and must not reach the file.
  EXPECT_EQ(Lines(QStringLiteral("Work/FlInPh.000")), (QStringList{QStringLiteral("5551234 // ГРП-1"), QStringLiteral("777 // склад")}));
}

// A line that has no "//" must not gain one when its fields are joined again for the save.
TEST_F(DirectoryEditorTest, LineWithoutCommentSurvivesASave) {
  WriteLines(QStringLiteral("Work/FlAdrCr.000"), {QStringLiteral("корректор N1")});
  polling::OpenDirectoryEditor(ctx(), 0);
  polling::SaveDirectory(ctx());
  EXPECT_EQ(Lines(QStringLiteral("Work/FlAdrCr.000")), QStringList{QStringLiteral("корректор N1")});
}

TEST_F(DirectoryEditorTest, DeletingTheOnlyEntryLeavesAnEmptyFile) {
  WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("5551234 // ГРП-1")});
  polling::OpenDirectoryEditor(ctx(), 1);
  // A refused question must leave the list as it was: the entry and the empty item, two in all.
  home.ui().confirmAnswer = false;
  polling::DeleteDirItem(ctx());
  // The question shows the fields joined by a bare "//", unlike the stored line, which has spaces
  // around it.
  EXPECT_EQ(home.ui().questions.value(0), QStringLiteral("Строку  \"5551234//ГРП-1\" Удалить?"));
  EXPECT_EQ(e().items.size(), 2);
  home.ui().confirmAnswer = true;
  polling::DeleteDirItem(ctx());
  // DeleteDirItem writes the file itself; no SaveDirectory call comes before this check.
  EXPECT_TRUE(Lines(QStringLiteral("Work/FlInPh.000")).isEmpty());
  EXPECT_EQ(e().items, QStringList{QString()});
  // An empty file that exists is opened as it is. The default lines are for a missing file, so
  // deleted entries are not replaced by them.
  polling::OpenDirectoryEditor(ctx(), 1);
  EXPECT_EQ(e().items, QStringList{QString()});
}

TEST_F(DirectoryEditorTest, DeletionSelectsTheItemBefore) {
  WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("1 // a"), QStringLiteral("2 // b"), QStringLiteral("3 // c")});
  polling::OpenDirectoryEditor(ctx(), 1);
  polling::SelectDirItem(ctx(), 2);
  polling::DeleteDirItem(ctx());
  // Deleting item 2 moves the selection to item 1 and refills the entry field from it, so a
  // following edit applies to "2 // b".
  EXPECT_EQ(e().selected, 1);
  EXPECT_EQ(e().entry, QStringLiteral("2"));
  EXPECT_EQ(Lines(QStringLiteral("Work/FlInPh.000")), (QStringList{QStringLiteral("1 // a"), QStringLiteral("2 // b")}));
}

TEST_F(DirectoryEditorTest, MissingFilesAreCreatedByKindAndLanguage) {
  struct Case {
    quint8 kind;
    int lang;
    const char* file;
    QStringList lines;
  } cases[] = {{1, 2, "Work/FlInPh.000", {QStringLiteral("//справочник телефонов")}},
               {0, 2, "Work/FlAdrCr.000", {QStringLiteral("адреса корректров в системе"), QStringLiteral("корректор N1")}},
               {0, 3, "Work/uaFlAdrCr.000", {QStringLiteral("addresses of correctors in the system"), QStringLiteral("corrector N1")}}};
  for (const Case& c : cases) {
    // The language must be set before opening, since it picks both the file name and its first
    // lines: kind 0 with language 3 creates uaFlAdrCr.000. The rows name different files, so one
    // home can serve them all.
    ctx().shell.LangUI = quint8(c.lang);
    polling::OpenDirectoryEditor(ctx(), c.kind);
    EXPECT_EQ(Lines(QString::fromLatin1(c.file)), c.lines) << c.file;
    EXPECT_EQ(e().items.size(), c.lines.size() + 1);
  }
}

TEST_F(DirectoryEditorTest, AllItemsEmptyWritesAnEmptyFile) {
  WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("1 // a")});
  polling::OpenDirectoryEditor(ctx(), 1);
  // The list is set directly because the aim is a save with nothing but blanks. The file must then
  // be emptied, not removed, or the next opening would create the default lines again.
  e().items = {QString(), QString()};
  polling::SaveDirectory(ctx());
  EXPECT_TRUE(Lines(QStringLiteral("Work/FlInPh.000")).isEmpty());
  EXPECT_TRUE(home.Exists(QStringLiteral("Work/FlInPh.000")));
}

}  // namespace
