/*
 * Asks the context's DatabaseEngine slot, or Qt SQL when that slot is empty, whether SQLite can be
 * used, and shows an error message only when it cannot.
 */
#include "database_engine.h"

#include <QSqlDatabase>

#include "shell/app_context.h"

namespace platform {

bool BDEInstalled(shell::AppContext& ctx) {
  const auto& available = ctx.Part<DatabaseEngine>().DriverAvailable;
  if (available ? available() : QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) return true;
  ctx.ui().Message(QStringLiteral(u"Для работы с базой данных не установлен драйвер SQLite (пакет "
                                  u"\"libqt6sql6-sqlite\")!!!"),
                   shell::UiPort::Icon::Error);
  return false;
}

}  // namespace platform
