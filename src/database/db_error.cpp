/*
 * Turns a failed operation into the text the person reads and shows it, matching exact extended
 * codes before the broader primary ones.
 */
#include "db_error.h"

#include <sqlite3.h>

#include "shell/app_context.h"

namespace database {

QString DbErrorText(const DbError& e) {
  if (e.code == 0) return QStringLiteral(u"Ошибка!: ") + e.message;
  switch (e.code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return QStringLiteral(u"Нарушение ключа: повтор значения ключевого поля");
    default: break;
  }
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
  // which is SQLITE_BUSY.
  switch (e.code & 0xFF) {
    case SQLITE_LOCKED: return QStringLiteral(u"Запись заблокирована другим пользователем");
    case SQLITE_BUSY: return QStringLiteral(u"Таблица заблокирована другим пользователем");
    default: break;
  }
  return e.message + QStringLiteral(u" (код ошибки %1)").arg(e.code);
}

void DBErrorHandler(shell::AppContext& ctx, const DbError& e) {
  ctx.ui().Message(DbErrorText(e), shell::UiPort::Icon::Error);
}

}  // namespace database
