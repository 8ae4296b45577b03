#include "database_engine.h"

#include <QSqlDatabase>

#include "shell/app_context.h"

namespace platform {

bool BDEInstalled(shell::AppContext& ctx) {
  if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) return true;
  ctx.ui().Message(QStringLiteral(u"Для работы с базой данных не установлен драйвер \"QSQLITE\"!!!"),
                   shell::UiPort::Icon::Error);
  return false;
}

}  // namespace platform
