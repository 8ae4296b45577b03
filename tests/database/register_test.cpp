/*
 * Checks how the main window's table buttons reach the database through the MainHooks slots, that
 * each kind's folder is a data folder, and how engine error codes become user messages.
 * RegisterDatabase has to run before a slot is called, since it fills them. The closing calls then
 * work on the tables that the button loop has opened.
 */
#include <gtest/gtest.h>

#include "database/db_error.h"
#include "database/db_register.h"
#include "database/kinds.h"
#include "db_fixture.h"
#include "shell/main_hooks.h"
#include "shell/table_buttons.h"

namespace {

namespace kind = database::kind;

// The main window's hidden reload buttons through the slots the database fills: each loads
// its structure file and opens its kind for the corrector "0".
TEST(DatabaseHooks, ReloadButtonsLoadAndOpenTheirKind) {
  dbtest::DbHome home;
  database::RegisterDatabase(home.ctx());
  auto& hooks = home.ctx().Part<shell::MainHooks>();
  for (const shell::TableButton& b : shell::kTableButtons) {
    // The button table repeats the kind's structure file, field count and newer flag, and the load
    // below runs on the button's copy, so the two tables must agree.
    const database::KindInfo* k = database::FindKind(b.kindBit);
    ASSERT_TRUE(k) << b.caption;
    EXPECT_EQ(QString::fromLatin1(b.structFile), QString::fromLatin1(k->structFile)) << b.caption;
    EXPECT_EQ(b.fieldCount, k->limit) << b.caption;
    EXPECT_EQ(b.newKind, k->newer) << b.caption;
    const auto& load = b.newKind ? hooks.LoadStructBDNewC : hooks.LoadStructBD;
    ASSERT_TRUE(load(b.kindBit, b.fieldCount, QString::fromLatin1(b.structFile))) << b.caption;
    hooks.OpenTabKind(b.kindBit, b.corrector ? "0" : "");
    if (database::IsArchiveKind(b.kindBit)) {
      EXPECT_TRUE(home.Exists(database::TableRelPath(*k, "0"))) << b.caption;
    }
  }
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();

  database::KindTables& hour = home.ts().Of(kind::nHour);
  database::KindTables& day = home.ts().Of(kind::Day);
  ASSERT_TRUE(hour.T.Open() && day.T.Open());
  hooks.CloseArcTabsBD();
  EXPECT_FALSE(hour.T.Active());
  EXPECT_TRUE(day.T.Active());
  hooks.CloseTabBD(kind::Day);
  EXPECT_FALSE(day.T.Active());
  // Opened again so that CloseTabMeskAll has an open table to close; otherwise the check after it
  // would hold without the call.
  ASSERT_TRUE(hour.T.Open());
  hooks.CloseTabMeskAll();
  EXPECT_FALSE(hour.T.Active());
}

TEST(DatabaseHooks, EveryTableFolderIsADataFolder) {
  for (const database::KindInfo& k : database::Kinds()) {
    // A kind's folder ends in one character more than the entries of DataFolders, so it is cut
    // before the lookup.
    const QString folder = QString::fromLatin1(k.folder).chopped(1);
    EXPECT_TRUE(shell::DataFolders().contains(folder)) << k.name;
  }
}

TEST(DatabaseErrors, EngineCodesBecomeTheProgramsMessages) {
  struct Case {
    database::DbError e;
    QString text;
  };
  // SQLite keeps the primary code in the low byte: 517 is 5 + 2 * 256, so it reads as locked like
  // 5. The low byte alone cannot choose the text, though: 1555, 2067 and 1299 all reduce to 19,
  // yet 1299 keeps the engine's words and its number. Code 0 gets a prefix and no number.
  const Case cases[] = {
      {{1555, "UNIQUE constraint failed: nHour.hNum"}, QStringLiteral(u"Нарушение ключа: повтор значения ключевого поля")},
      {{2067, "UNIQUE constraint failed: x.y"}, QStringLiteral(u"Нарушение ключа: повтор значения ключевого поля")},
      {{5, "database is locked"}, QStringLiteral(u"Таблица заблокирована другим пользователем")},
      {{517, "database is locked"}, QStringLiteral(u"Таблица заблокирована другим пользователем")},
      {{6, "database table is locked"}, QStringLiteral(u"Запись заблокирована другим пользователем")},
      {{1299, "NOT NULL constraint failed: nDay.dNumWrCor"},
       QStringLiteral(u"NOT NULL constraint failed: nDay.dNumWrCor (код ошибки 1299)")},
      {{26, "file is not a database"}, QStringLiteral(u"file is not a database (код ошибки 26)")},
      {{0, "поле 'x' не найдено"}, QStringLiteral(u"Ошибка!: поле 'x' не найдено")},
  };
  for (const Case& c : cases) EXPECT_EQ(database::DbErrorText(c.e), c.text) << c.e.code;
  testsupport::TempHome home;
  database::DBErrorHandler(home.ctx(), {26, "file is not a database"});
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"file is not a database (код ошибки 26)")});
}

}  // namespace
