#pragma once
#include <QString>
#include <QVariant>

namespace shell {
class AppContext;
}

namespace database {

// Fields of the corrector registry Data\Bd_Mesk.DB by their position in its structure file.
namespace mesk {
enum : int {
  kNum = 1, kIdentif, kSerialNum, kTypeMesk, kDateTime, kNameOrg, kNameTube, kArdMesk,
  kAddrOrg,  // the first of the sixteen link settings (link_cfg.h), up to kFlagRdWrRS
  kFlagRdWrRS = 24, kResultRS, kComment, kDateTimeRS
};
}
// Fields of the gas table Data\Bd_Gas.DB.
namespace gas {
enum : int { gNum = 1, gDateTime, gNameGas, gDen, gCO2, gN2, gComment };
}

// What the database window shows of the selected registry row.
struct RegistryState {
  QString SelCorPagePath;  // page file of the selected corrector of the newer type
};

// The open routines of the registry and the gas table: the kind's table points at its one
// file, which is created with its placeholder row when missing; the table stays closed.
void OpenTabMesk(shell::AppContext& ctx);
void OpenTabGas(shell::AppContext& ctx);
void CreateTabMesk(shell::AppContext& ctx);
void CreateTabGas(shell::AppContext& ctx);
// The placeholder rows: identifier (gas name) "0"; the registry's kComment carries the
// new-type marker of a corrector of the newer type in hand.
QVariant MeskPlaceholder(shell::AppContext& ctx, int field);
QVariant GasPlaceholder(shell::AppContext& ctx, int field);

// DatMesk on T_Mesk, opened, on its last record, a new record being inserted; false when the
// registry could not be opened.
bool InsertRecMesk(shell::AppContext& ctx);
// Registers the corrector shown in the parameters window with the configurator's link
// settings EdLinkCfg, then rewrites the list of registered correctors. An identifier that
// may not name a file is refused with a message; false then and when nothing was stored.
bool AddCorMesk(shell::AppContext& ctx);
// Stores the text into field fieldNo (2..27) of the first registry row of the identifier,
// then lists the whole registry again. No row with the identifier: nothing changes.
void SetMeskField(shell::AppContext& ctx, const QString& ident, const QString& value, int fieldNo);

// The gas editor's four texts.
struct GasValues {
  QString name, density, co2, n2;
};
bool AddGasRec(shell::AppContext& ctx, const GasValues& g);
// Stores the text into field fieldNo (2..7) of the first gas row of the name, then lists the
// gases again. The name "0" is the placeholder row's.
void SetGasField(shell::AppContext& ctx, const QString& gasName, const QString& value, int fieldNo);

// The new-type marker of the corrector in hand: "N_pb_" + type code + six-digit serial + ".prb".
QString PageFileNameN(shell::AppContext& ctx);
// The stem of the page file a registry kComment names ("N_pb_<stem>.prb"); empty when the
// text is no marker or its stem may not name a file.
QString MarkerPageStem(const QString& comment);

// A field of the registry row DatMesk shows (GetFieldBD of the registry's slot).
QString MeskField(shell::AppContext& ctx, int pos);
// The registry row the database window shows (DBText_kIdentif, DBText_Type, DBText_SerN,
// DBText_fNewCor): fields of the current record of DatMesk.
QString DBText_kIdentif(shell::AppContext& ctx);
QString DBText_Type(shell::AppContext& ctx);
QString DBText_SerN(shell::AppContext& ctx);
QString DBText_fNewCor(shell::AppContext& ctx);
// The selected registry row is a corrector of the newer type (kComment begins with "N").
bool IsNewTypeCorSel(shell::AppContext& ctx);
// Loads the identification of the selected newer-type corrector from its page file
// (SelCorPagePath) with its last-poll file; false, loading nothing, for a corrector of the
// older type or a marker that names no page file.
bool LoadNewCorPages(shell::AppContext& ctx);

}  // namespace database
