#pragma once
#include <QString>
#include <QVariant>

namespace shell {
class AppContext;
}

namespace database {

// The read-book BookQ\b_<identifier>.db: one row per write of a corrector's data, or per
// telephone poll that ended without one.
void OpenTab_BookQ(shell::AppContext& ctx, const QString& ident);
void CreateTab_BookQ(shell::AppContext& ctx);
QVariant BookQPlaceholder(shell::AppContext& ctx, int field);
// Appends the read-book row of a registered corrector from the write's bookkeeping and the
// poll's values; a DataSrcKind outside 1..7 becomes 8 ("неизвестно") and stays so. Nothing
// for an empty identifier or one the registry does not hold; false then and when nothing
// was stored.
bool WrBookQRec(shell::AppContext& ctx, const QString& ident);

}  // namespace database
