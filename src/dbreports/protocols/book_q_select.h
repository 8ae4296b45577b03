#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The corrector's read-book rows on Q_BookQ in record-number order, the read-book table open:
// every row but the placeholder, with "Дата" ticked those written from the pickers' begin to
// their end, both included. SelBookQPoll keeps only the poll kind of "тип опроса" when it is
// ticked with a text; SelBookQConn only the "модем БД" polls. The texts are bound values.
// True when a row was selected; false for an empty identifier.
bool SelBookQPoll(shell::AppContext& ctx, const QString& ident);
bool SelBookQConn(shell::AppContext& ctx, const QString& ident);

}  // namespace dbreports
