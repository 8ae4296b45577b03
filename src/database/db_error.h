#pragma once
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}

namespace database {

// A failure of a table operation: the engine's (extended) result code and message, or code 0
// for a failure of the table layer itself (a value that does not convert, a field not found).
struct DbError {
  int code = 0;
  QString message;
};
// nullopt when the operation succeeded.
using DbStatus = std::optional<DbError>;

// The message the person reads: a key violation, a record or a table locked by another user
// by their code; any other engine error as its message with its code; a failure of the table
// layer as "Ошибка!: " and its message.
QString DbErrorText(const DbError& e);
// DBErrorHandler: the program-wide handler of database errors, shown through the UiPort.
void DBErrorHandler(shell::AppContext& ctx, const DbError& e);

}  // namespace database
