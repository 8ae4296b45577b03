#pragma once
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}
namespace database {
struct KindInfo;
}

namespace polling {

// The files of one corrector that a pack carries, by PackIdx: 1 the parameter file
// Param\p_<id>.000, 2..11 the tables nh_, nd_, nm_, nc_, a_, no_, ns_, b_, e_, z_ with the
// extension .db or .val.
inline constexpr int kPackFileCount = 11;

// Relative name below DirProg ("nHour\nh_t000123.db"); empty for an identifier that may not
// name a file or an index out of range.
QString CorDataFileName(const QString& id, int packIdx, bool val);
// The pack folder's copy: the same file name directly in pack\.
QString PackCopyFileName(const QString& id, int packIdx, bool val);
// The kind of the table a .db file of the index holds; nullptr for the parameter file.
const database::KindInfo* CorTableKind(int packIdx);

// pack\id.000: one line, the identifier.
bool WritePackId(shell::AppContext& ctx, const QString& id);
// The last line of pack\id.000 with its blanks removed, when it is an identifier that may
// name a file ("0" excluded); nullopt otherwise.
std::optional<QString> ReadPackId(shell::AppContext& ctx);

}  // namespace polling
